// Placeholder until the helper lands it.
#include "core/chance/Adjusted.h"
