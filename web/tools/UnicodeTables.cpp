// Writes the character tables of the WebAssembly build as C++: what codec/ asks of ICU, asked of it here for every character.
//
// The page has no ICU; rather than a second source of Unicode facts, it is
// given the answers of the very functions the native reading calls, so that
// both read a verse file alike. Usage: nuvrek-unicode-tables OUTPUT.cpp
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "codec/CharacterForms.h"
#include "codec/CodePage1256.h"
#include "codec/UnicodeNames.h"
#include "codec/VerseEncoding.h"

namespace {

constexpr char32_t lastCodePoint = 0x10FFFF;

std::string hexDigits(char32_t point)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(point));
    return buffer;
}

// A name that is a prefix followed by the character's own code point (the
// ideographs' names) is written once for its whole run.
bool endsInOwnCodePoint(const std::string& name, char32_t point, std::string& prefix)
{
    const std::string digits = "-" + hexDigits(point);
    if (name.size() <= digits.size() || name.compare(name.size() - digits.size(), digits.size(), digits) != 0)
        return false;
    prefix = name.substr(0, name.size() - digits.size() + 1);
    return true;
}

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

void writeCodePage(std::ostream& out)
{
    out << "const std::array<char32_t, 256> windows1256 = {";
    for (const char32_t point : nuvrek::codec::windows1256CodePoints())
        out << "0x" << hexDigits(point) << ",";
    out << "};\n";
}

void writeSpaces(std::ostream& out)
{
    out << "const std::vector<char32_t> spaceSeparators = {";
    for (char32_t point = 0; point <= lastCodePoint; ++point)
        if (nuvrek::codec::isSpaceSeparator(point))
            out << "0x" << hexDigits(point) << ",";
    out << "};\n";
}

// The compatibility forms of the presentation forms, the only characters
// whose form the reading asks for.
void writeForms(std::ostream& out)
{
    out << "const std::vector<std::pair<char32_t, std::u32string_view>> compatibilityForms = {\n";
    for (char32_t point = 0; point <= lastCodePoint; ++point) {
        if (!nuvrek::codec::isArabicPresentationForm(point))
            continue;
        out << "{0x" << hexDigits(point) << ", U\"";
        for (const char32_t part : nuvrek::codec::compatibilityForm(point))
            out << "\\U" << std::string(8 - std::min<std::size_t>(8, hexDigits(part).size()), '0') << hexDigits(part);
        out << "\"},\n";
    }
    out << "};\n";
}

void writeNames(std::ostream& out)
{
    out << "const std::vector<NamedRun> namedRuns = {\n";
    std::string runPrefix;
    char32_t runFirst = 0;
    char32_t runLast = 0;
    auto closeRun = [&] {
        if (!runPrefix.empty())
            out << "{0x" << hexDigits(runFirst) << ", 0x" << hexDigits(runLast) << ", " << quoted(runPrefix) << "},\n";
        runPrefix.clear();
    };
    std::string names;
    for (char32_t point = 0; point <= lastCodePoint; ++point) {
        const std::string name = nuvrek::codec::unicodeName(point);
        std::string prefix;
        if (!name.empty() && endsInOwnCodePoint(name, point, prefix)) {
            if (prefix != runPrefix || point != runLast + 1) {
                closeRun();
                runPrefix = prefix;
                runFirst = point;
            }
            runLast = point;
            continue;
        }
        closeRun();
        if (!name.empty())
            names += hexDigits(point) + " " + name + "\n";
    }
    closeRun();
    out << "};\n";
    // One line a named character, "HEX NAME", in code point order; split in
    // pieces, since a compiler bounds the length of one string literal.
    out << "const char* const nameLines[] = {\n";
    std::size_t at = 0;
    while (at < names.size()) {
        std::size_t end = names.find('\n', std::min(names.size() - 1, at + 60000));
        end = end == std::string::npos ? names.size() : end + 1;
        out << "R\"names(" << names.substr(at, end - at) << ")names\",\n";
        at = end;
    }
    out << "};\n";
    out << "const std::size_t nameLinePieces = std::size(nameLines);\n";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: nuvrek-unicode-tables OUTPUT.cpp\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "// Made by nuvrek-unicode-tables from ICU: the character facts of the verse file reading.\n"
           "#include \"wasm/UnicodeTables.h\"\n\n"
           "namespace nuvrek::web {\n\n";
    writeCodePage(out);
    writeSpaces(out);
    writeForms(out);
    writeNames(out);
    out << "\n}  // namespace nuvrek::web\n";
    out.close();
    return out ? 0 : 1;
}
