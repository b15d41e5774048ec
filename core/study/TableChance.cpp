// Placeholder.
#include "core/study/TableChance.h"
