// Reading a study's small files whole, and walking their rows.
#include "tables/SmallFiles.h"

#include <algorithm>
#include <fstream>

namespace nuvrek::tables {

SmallFileText readSmallFile(const std::string& path, std::size_t largest)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    // Read a piece at a time up to one byte more than allowed, which tells
    // a file that is too large without reading the rest of it.
    std::string text;
    constexpr std::size_t piece = 1 << 16;
    while (file && text.size() <= largest) {
        const std::size_t at = text.size();
        const std::size_t wanted = std::min(piece, largest + 1 - at);
        text.resize(at + wanted);
        file.read(text.data() + at, static_cast<std::streamsize>(wanted));
        text.resize(at + static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad())
        return {};
    if (text.size() > largest)
        return {std::nullopt, true};
    return {std::move(text), false};
}

void forEachCsvRow(std::string_view text, std::string_view heading,
                   const std::function<void(std::string_view row, std::int64_t lineNumber)>& onRow)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark)
        text.remove_prefix(byteOrderMark.size());
    bool firstRow = true;
    std::int64_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        const bool isHeading = firstRow && line == heading;
        firstRow = false;
        if (!isHeading)
            onRow(line, lineNumber);
    }
}

}  // namespace nuvrek::tables
