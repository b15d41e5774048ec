// Placeholder until the helper lands it.
#include "core/chance/DrawnRows.h"
