// The character facts of the verse file reading as tables, made from ICU by web/tools/UnicodeTables.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

namespace nuvrek::web {

// Characters whose name is `prefix` followed by their own code point in hex.
struct NamedRun {
    char32_t first;
    char32_t last;
    const char* prefix;
};

extern const std::array<char32_t, 256> windows1256;
// In code point order.
extern const std::vector<char32_t> spaceSeparators;
// In code point order: each Arabic presentation form and its NFKC form.
extern const std::vector<std::pair<char32_t, std::u32string_view>> compatibilityForms;
extern const std::vector<NamedRun> namedRuns;
// Lines "HEX NAME\n" in code point order, in pieces.
extern const char* const nameLines[];
extern const std::size_t nameLinePieces;

}  // namespace nuvrek::web
