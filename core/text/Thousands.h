// A count written for a person to read: its digits in groups of three.
#pragma once

#include <cstdint>
#include <string>

namespace nuvrek {

// 1234567 as "1,234,567"; below 1000 the plain digits.
std::string withThousands(std::uint64_t number);

}  // namespace nuvrek
