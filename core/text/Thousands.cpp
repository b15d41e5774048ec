// A count written for a person to read: its digits in groups of three.
#include "core/text/Thousands.h"

namespace nuvrek {

std::string withThousands(std::uint64_t number)
{
    const std::string digits = std::to_string(number);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

}  // namespace nuvrek
