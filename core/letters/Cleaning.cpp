// The two cleanings, Temizle and Temizle2, and the bytes each one removes.
#include "core/letters/Cleaning.h"

#include <algorithm>
#include <array>

namespace nuvrek {
namespace {

constexpr std::array<bool, 256> buildRemovable()
{
    std::array<bool, 256> removable{};
    for (const char c : {' ', ':', '\r', '\n'})
        removable[static_cast<unsigned char>(c)] = true;
    for (unsigned char c = '0'; c <= '9'; ++c)
        removable[c] = true;
    return removable;
}

constexpr std::array<bool, 256> removable = buildRemovable();

}  // namespace

bool isLetterLevelRemovable(unsigned char byte)
{
    return removable[byte];
}

Text Temizle(std::string_view text)
{
    Text out(text.size(), '\0');
    char* write = out.data();
    // Branch-free: every byte is written, and the cursor moves past it only
    // when the byte is kept.
    for (const char c : text) {
        *write = c;
        write += !removable[static_cast<unsigned char>(c)];
    }
    out.resize(static_cast<std::size_t>(write - out.data()));
    return out;
}

bool changedByTemizle2(std::string_view text)
{
    // The bytes Temizle2 changes are those Temizle deletes, less the space.
    for (const char c : text)
        if (removable[static_cast<unsigned char>(c)] && c != ' ')
            return true;
    return false;
}

bool holdsDigitOrColon(std::string_view text)
{
    // Digits and the colon are the bytes '0' to ':'. They are counted in
    // blocks of up to 255 bytes in one byte's counter, with compares the
    // compiler does many bytes at a time (as signed bytes: an unsigned
    // range is not one of them); a search that stops at the first one goes
    // byte by byte.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t block = std::min<std::size_t>(text.size() - at, 255);
        unsigned char found = 0;
        for (std::size_t k = 0; k < block; ++k) {
            const auto c = static_cast<signed char>(text[at + k]);
            found = static_cast<unsigned char>(found + ((c >= '0') & (c <= ':')));
        }
        if (found != 0)
            return true;
        at += block;
    }
    return false;
}

Text Temizle2(std::string_view text)
{
    Text out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\r' || c == '\n')
            out += ' ';
        else if (c == ':' || (c >= '0' && c <= '9'))
            continue;
        else
            out += c;
    }
    return out;
}

}  // namespace nuvrek
