// The set of values, built once at its final size.
#include "core/numbers/ValueSet.h"

namespace nuvrek {

ValueSet::ValueSet(const std::vector<std::int32_t>& values)
{
    values_.reserve(values.size());
    values_.insert(values.begin(), values.end());
}

}  // namespace nuvrek
