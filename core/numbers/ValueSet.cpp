// The set of values, built once at its final size.
#include "core/numbers/ValueSet.h"

namespace nuvrek {

ValueSet::ValueSet(const std::vector<std::int32_t>& values)
{
    values_.reserve(values.size());
    for (const std::int32_t value : values)
        values_.insert(value);
}

}  // namespace nuvrek
