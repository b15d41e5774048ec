// The summary of how a verse file was read, as lines.
#include "codec/VerseFileSummaryLines.h"

#include "codec/UnicodeNames.h"
#include "codec/Utf8Edge.h"
#include "core/text/Thousands.h"

namespace nuvrek::codec {

std::string characterName(char32_t point)
{
    // The name follows the hex code point after a space only when unicodeName returns one, so an
    // unnamed point shows as its code point alone.
    std::string text = hexCodePoint(point);
    const std::string name = unicodeName(point);
    if (!name.empty())
        text += " " + name;
    return text;
}

std::string characterName(const std::u32string& points)
{
    std::string text;
    // Each point is named on its own and joined by " + ", so a letter with its mark reads as two
    // names.
    for (const char32_t point : points) {
        if (!text.empty())
            text += " + ";
        text += characterName(point);
    }
    return text;
}

namespace {

std::string describeBytes(std::string_view bytes)
{
    std::string text;
    for (const char byte : bytes) {
        if (!text.empty())
            text += " + ";
        // Each output byte is turned back into its code point, so a mapping's target is named the
        // same way as its source.
        text += characterName(codePointOfWindows1256Byte(static_cast<unsigned char>(byte)));
    }
    return text;
}

// "1 line", "6,236 lines".
std::string counted(std::uint64_t number, std::string_view one, std::string_view many)
{
    // Only exactly 1 takes the singular; 0 reads "0 lines".
    return withThousands(number) + " " + std::string(number == 1 ? one : many);
}

std::string encodingName(const VerseFileSummary& summary)
{
    if (summary.encoding == VerseEncoding::Windows1256)
        return "Windows-1256";
    // A byte-order mark always makes detectVerseEncoding choose UTF-8, so only the UTF-8 names
    // mention it.
    return summary.byteOrderMark ? "UTF-8, with a byte-order mark" : "UTF-8";
}

// The change lines, the first `most` of them.
std::vector<std::string> firstChangeLines(const VerseFileSummary& summary, std::size_t most)
{
    std::vector<std::string> lines;
    for (const CharacterChange& change : summary.changes) {
        // Lines past `most` are never built. With `most` 3 and five changes, only three lines come
        // back and the invalid-bytes line is dropped.
        if (lines.size() == most)
            return lines;
        const std::string times = " x " + withThousands(change.count);
        if (change.leftOut())
            lines.push_back("left out: " + characterName(change.from) + times);
        else
            lines.push_back("mapped: " + characterName(change.from) + " -> " + describeBytes(change.to) + times);
    }
    // The invalid bytes take one line, and only when there is still room under `most`.
    if (summary.invalidBytes > 0 && lines.size() < most)
        lines.push_back("left out: " + counted(summary.invalidBytes, "byte", "bytes") + " that are not UTF-8");
    return lines;
}

}  // namespace

std::vector<std::string> changeLines(const VerseFileSummary& summary)
{
    // One more than the change count leaves room for every change line and the invalid-bytes line.
    return firstChangeLines(summary, summary.changes.size() + 1);
}

std::vector<std::string> startUpSummaryLines(std::string_view fileName, const VerseFileSummary& summary)
{
    return startUpSummaryLines(fileName, summary, summary.changes.size() + 1);
}

std::vector<std::string> startUpSummaryLines(std::string_view fileName, const VerseFileSummary& summary,
                                             std::size_t mostChanges)
{
    std::vector<std::string> lines{std::string(fileName) + " read as " + encodingName(summary) + ": "
                                   + counted(summary.lines, "line", "lines")};
    std::vector<std::string> changes = firstChangeLines(summary, mostChanges);
    // The invalid bytes are one line after the characters.
    const std::size_t every = summary.changes.size() + (summary.invalidBytes > 0 ? 1 : 0);
    // `changes` never holds more than `every` lines, so this cannot go below zero. For example,
    // with 10 changes, some invalid bytes and `mostChanges` 4, `every` is 11 and `left` is 7, so
    // the line reads "7 more characters". The invalid-bytes line is counted as one of them.
    const std::size_t left = every - changes.size();
    for (std::string& line : changes)
        lines.push_back(std::move(line));
    if (left > 0)
        lines.push_back(withThousands(left) + " more " + (left == 1 ? "character" : "characters")
                        + ", see nuvrek-report verse-file");
    return lines;
}

std::vector<std::string> verseFileReportLines(const VerseFileSummary& summary, std::vector<std::string> afterTotals)
{
    std::string encoding = "Encoding = " + encodingName(summary);
    if (summary.firstInvalidByte)
        encoding += " (not UTF-8 from byte " + withThousands(*summary.firstInvalidByte + 1) + ")";
    std::vector<std::string> lines{
        encoding,
        "Lines = " + withThousands(summary.lines),
        "Bytes read = " + withThousands(summary.bytesRead),
        "Bytes loaded = " + withThousands(summary.bytesLoaded),
        "Characters mapped = " + withThousands(summary.mappedCount()),
        "Characters left out = " + withThousands(summary.leftOutCount()),
    };
    // The caller's lines go between the totals and the change lines.
    for (std::string& line : afterTotals)
        lines.push_back(std::move(line));
    for (std::string& line : changeLines(summary))
        lines.push_back(std::move(line));
    for (const CharacterChange& kept : summary.keptLookAlikes)
        lines.push_back("kept: " + characterName(kept.from) + " x " + withThousands(kept.count));
    return lines;
}

std::string verseFileNotice(std::string_view fileName, const VerseFileSummary& summary, bool declaredUtf8)
{
    const std::string name(fileName);
    // A UTF-8 reading always gets a notice, even "0 characters left out". The mapped count appears
    // only when it is nonzero.
    if (summary.encoding == VerseEncoding::Utf8) {
        std::string notice =
            name + ": read as UTF-8; " + counted(summary.leftOutCount(), "character", "characters") + " left out";
        if (summary.mappedCount() > 0)
            notice += ", " + withThousands(summary.mappedCount()) + " mapped";
        return notice + ", see nuvrek-report verse-file";
    }
    // A valid file declared as UTF-8 is read as UTF-8, so this case only names the first invalid
    // byte of a declared file.
    if (declaredUtf8 && summary.firstInvalidByte)
        return name + ": not UTF-8 from byte " + withThousands(*summary.firstInvalidByte + 1)
               + ", read as Windows-1256";
    return {};
}

}  // namespace nuvrek::codec
