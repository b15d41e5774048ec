// Placeholder until the helper lands it.
#include "core/chance/IndependentRows.h"
