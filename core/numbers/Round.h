// Round: the nearest whole number, a half going to the even one.
#pragma once

#include <cstdint>

namespace nuvrek {

// The integer nearest to `value`, a half going to the even neighbour (2.5
// gives 2, 3.5 gives 4, -2.5 gives -2). A value that is not a number or lies
// outside the 64-bit range raises EInvalidOp.
std::int64_t Round(double value);

}  // namespace nuvrek
