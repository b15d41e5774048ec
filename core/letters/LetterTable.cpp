// The bytes of the letter table's entries, and the index of each counted letter.
#include "core/letters/LetterTable.h"

#include <stdexcept>

namespace nuvrek {
namespace {

// Byte values rise from one entry to the next, so the first countedLetterCount entries are the
// counted letters and the last eight are the marks.
constexpr std::array<char, letterTableSize> entries = {
    '\xC1', '\xC2', '\xC3', '\xC4', '\xC5', '\xC6', '\xC7', '\xC8', '\xC9', '\xCA', '\xCB', '\xCC',
    '\xCD', '\xCE', '\xCF', '\xD0', '\xD1', '\xD2', '\xD3', '\xD4', '\xD5', '\xD6', '\xD8', '\xD9',
    '\xDA', '\xDB', '\xDC', '\xDD', '\xDE', '\xDF', '\xE1', '\xE3', '\xE4', '\xE5', '\xE6', '\xEC',
    '\xED', '\xF0', '\xF1', '\xF2', '\xF3', '\xF5', '\xF6', '\xF8', '\xFA',
};

// Every slot starts at -1 and only the counted entries overwrite theirs. The marks and all other
// bytes therefore map to -1. The entries are distinct, so no slot is written twice.
constexpr std::array<std::int8_t, 256> buildCountedIndex()
{
    std::array<std::int8_t, 256> index{};
    for (auto& slot : index)
        slot = -1;
    for (int i = 0; i < countedLetterCount; ++i)
        index[static_cast<unsigned char>(entries[static_cast<std::size_t>(i)])] = static_cast<std::int8_t>(i);
    return index;
}

// Built at compile time, so a lookup needs no setup at run time.
constexpr std::array<std::int8_t, 256> countedIndex = buildCountedIndex();

}  // namespace

// Checked against all 45 entries, marks included, and anything outside throws std::out_of_range.
// The view points into the static array, so it stays valid for the program's life.
std::string_view letterTableEntry(int index)
{
    if (index < 0 || index >= letterTableSize)
        throw std::out_of_range("letter table index");
    return std::string_view(&entries[static_cast<std::size_t>(index)], 1);
}

// Goes through letterTableEntry, so an index outside 0 to 44 throws here as well.
unsigned char letterTableByte(int index)
{
    return static_cast<unsigned char>(letterTableEntry(index)[0]);
}

// Needs no range check, because every unsigned char indexes one of the 256 slots.
int countedLetterIndex(unsigned char byte)
{
    return countedIndex[byte];
}

}  // namespace nuvrek
