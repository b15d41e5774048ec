// Writing and reading study records with nlohmann-json; the fields this program does not know are kept.
#include "tables/StudyRecord.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "codec/Utf8Edge.h"
#include "core/text/HexDigits.h"
#include "core/text/Text.h"

namespace nuvrek::tables {
namespace {

using Json = nlohmann::ordered_json;

// What marks a JSON file as a study record.
constexpr std::string_view recordKind = "nuvrek study record";

// The fields this program writes, in the order it writes them.
constexpr std::array<std::string_view, 11> knownFields = {
    "record",     "format",    "program",    "date",   "report", "arguments",
    "convention", "selection", "verse_file", "output", "chance",
};

// decodeUtf8 gives the length of the sequence at `at`, and 0 where none decodes. Any such place
// makes the whole text not UTF-8, while an empty text counts as UTF-8.
bool isUtf8(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t point = 0;
        const std::size_t length = codec::decodeUtf8(bytes, at, point);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

// Each byte takes two digits, the high one first: "4a" gives 4*16+10 = 74. An odd length is
// refused first, so hex[at + 1] is always within the text.
std::string bytesOfHex(std::string_view hex)
{
    if (hex.size() % 2 != 0)
        throw StudyRecordError("the selection's hex digits are not whole bytes");
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        const int high = hexDigitValue(hex[at]);
        const int low = hexDigitValue(hex[at + 1]);
        if (high < 0 || low < 0)
            throw StudyRecordError("the selection's hex digits are not hex digits");
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// A field of `object` that must be there, of the kind `check` accepts.
const Json& field(const Json& object, const char* name, bool (Json::*check)() const noexcept, const char* kind)
{
    // check is a member of Json, such as is_string, called through the pointer on the value found.
    // The name and kind go into the message.
    const auto found = object.find(name);
    if (found == object.end())
        throw StudyRecordError(std::string("no \"") + name + "\"");
    if (!((*found).*check)())
        throw StudyRecordError(std::string("\"") + name + "\" is not " + kind);
    return *found;
}

std::string text(const Json& object, const char* name)
{
    return field(object, name, &Json::is_string, "a text").get<std::string>();
}

std::uint64_t number(const Json& object, const char* name)
{
    // is_number_unsigned holds only for a whole number that is not negative: 3 is read, while -1
    // and 3.5 are refused.
    return field(object, name, &Json::is_number_unsigned, "a whole number").get<std::uint64_t>();
}

std::vector<std::string> texts(const Json& object, const char* name)
{
    std::vector<std::string> list;
    // Every item must be a text; a list holding one number is refused whole.
    for (const Json& item : field(object, name, &Json::is_array, "a list")) {
        if (!item.is_string())
            throw StudyRecordError(std::string("\"") + name + "\" holds something that is not a text");
        list.push_back(item.get<std::string>());
    }
    return list;
}

}  // namespace

RecordedBytes recordBytes(const std::string& bytes, bool utf8)
{
    // With utf8, bytes that decode are kept as text, and any that do not are written as lowercase
    // hex, which bytesOfHex reads back.
    if (utf8)
        return isUtf8(bytes) ? RecordedBytes{"utf-8", bytes} : RecordedBytes{"hex", lowercaseHex(bytes)};
    // Every Windows-1256 byte has a character and comes back from it.
    return {"windows-1256", codec::windows1256ToUtf8(bytes)};
}

std::string recordedBytes(const RecordedBytes& recorded)
{
    // The encoding names must match exactly as recordBytes spells them; any other spelling reaches
    // the final throw.
    if (recorded.encoding == "hex")
        return bytesOfHex(recorded.text);
    if (recorded.encoding == "utf-8") {
        if (!isUtf8(recorded.text))
            throw StudyRecordError("the selection is not UTF-8");
        return recorded.text;
    }
    if (recorded.encoding == "windows-1256") {
        try {
            // A conversion failure is raised again as a StudyRecordError, so callers of
            // parseStudyRecord catch a single kind of error.
            return codec::utf8ToWindows1256(recorded.text, "the selection");
        } catch (const codec::ConversionError& error) {
            throw StudyRecordError(error.what());
        }
    }
    throw StudyRecordError("the selection's encoding is none of windows-1256, utf-8 and hex");
}

std::string writeStudyRecord(const StudyRecord& record)
{
    Json json = Json::object();
    // The known fields are set first, in the order of knownFields, and ordered_json writes them in
    // that order.
    json["record"] = recordKind;
    json["format"] = studyRecordFormat;
    json["program"] = record.program;
    json["date"] = record.date;
    json["report"] = record.report;
    json["arguments"] = record.arguments;
    Json convention = Json::object();
    for (const auto& [choice, setting] : record.convention)
        convention[choice] = setting;
    json["convention"] = convention;
    json["selection"] = {{"encoding", record.selection.encoding}, {"text", record.selection.text}};
    // verse_file is always written, as null when there is no verse file, because parseStudyRecord
    // requires the key either way.
    if (record.verseFile)
        json["verse_file"] = {{"name", record.verseFile->name},
                              {"sha256", record.verseFile->sha256},
                              {"counted_sha256", record.verseFile->countedSha256}};
    else
        json["verse_file"] = nullptr;
    json["output"] = {{"sha256", record.output.sha256},
                      {"bytes", record.output.bytes},
                      {"lines", record.output.lines},
                      {"excerpt", record.output.excerpt}};
    json["chance"] = record.chance;
    // Unknown fields kept from a record read earlier follow the known ones. parseStudyRecord
    // leaves the known ones out of otherFields.
    const Json others = Json::parse(record.otherFields);
    for (const auto& [key, value] : others.items())
        json[key] = value;

    // One field a line, so that a record reads well and diffs well.
    std::string out = "{";
    bool first = true;
    // Each top-level field is dumped whole on its own line, and only the outer object is spread
    // over lines. The replace handler keeps a non-UTF-8 argument from throwing.
    for (const auto& [key, value] : json.items()) {
        out += first ? "\n" : ",\n";
        first = false;
        out += Json(key).dump() + ": " + value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    return out + "\n}\n";
}

StudyRecord parseStudyRecord(std::string_view text, const std::string& name)
{
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // error.byte locates where parsing stopped.
        throw StudyRecordError(name + ": not a study record: not JSON at byte " + std::to_string(error.byte));
    }
    // Field errors below are raised without the file's name. They are caught once at the end and
    // given it, as in: r.json: not a study record: no "date".
    try {
        // The kind is checked before the format, so that a JSON file of some other kind is
        // reported as no record rather than as one missing a format.
        if (!json.is_object() || !json.contains("record") || json["record"] != recordKind)
            throw StudyRecordError("no \"record\": \"" + std::string(recordKind) + "\"");
        const std::uint64_t format = number(json, "format");
        // Formats up to studyRecordFormat are read: with format 1 here, a record of format 2 is
        // refused.
        if (format > static_cast<std::uint64_t>(studyRecordFormat))
            throw StudyRecordError("of format " + std::to_string(format) + ", and this program reads format "
                                   + std::to_string(studyRecordFormat));
        StudyRecord record;
        record.program = tables::text(json, "program");
        record.date = tables::text(json, "date");
        record.report = tables::text(json, "report");
        record.arguments = texts(json, "arguments");
        // The choices keep the order they have in the file, because ordered_json parses in
        // document order.
        for (const auto& [choice, setting] : field(json, "convention", &Json::is_object, "an object").items()) {
            if (!setting.is_string())
                throw StudyRecordError("\"convention\" holds a setting that is not a text");
            record.convention.emplace_back(choice, setting.get<std::string>());
        }
        const Json& selection = field(json, "selection", &Json::is_object, "an object");
        record.selection = {tables::text(selection, "encoding"), tables::text(selection, "text")};
        // verse_file must be present but may be null, and null leaves verseFile empty.
        const auto verseFile = json.find("verse_file");
        if (verseFile == json.end())
            throw StudyRecordError("no \"verse_file\"");
        if (!verseFile->is_null()) {
            if (!verseFile->is_object())
                throw StudyRecordError("\"verse_file\" is not an object");
            record.verseFile = RecordedVerseFile{tables::text(*verseFile, "name"), tables::text(*verseFile, "sha256"),
                                                 tables::text(*verseFile, "counted_sha256")};
        }
        const Json& output = field(json, "output", &Json::is_object, "an object");
        record.output = {tables::text(output, "sha256"), number(output, "bytes"), number(output, "lines"),
                         texts(output, "excerpt")};
        record.chance = texts(json, "chance");
        // Only keys outside knownFields are kept, so writeStudyRecord does not write a known field
        // twice.
        Json others = Json::object();
        for (const auto& [key, value] : json.items())
            if (std::find(knownFields.begin(), knownFields.end(), key) == knownFields.end())
                others[key] = value;
        record.otherFields = others.dump();
        return record;
    } catch (const StudyRecordError& error) {
        throw StudyRecordError(name + ": not a study record: " + error.what());
    }
}

std::vector<std::string> excerptLines(std::string_view output, std::size_t count)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Reading stops after `count` lines or at the end of the output, and a last line with no break
    // is still taken.
    while (start < output.size() && lines.size() < count) {
        const LineBreak lineBreak = nextLineBreak(output, start);
        const std::string_view line = output.substr(start, lineBreak.end - start);
        // Each line is judged on its own, so one line that is not UTF-8 does not change how the
        // others are read.
        lines.push_back(isUtf8(line) ? std::string(line) : codec::windows1256ToUtf8(line));
        if (!lineBreak.found())
            break;
        start = lineBreak.next;
    }
    return lines;
}

// Text after the last break counts as a line, but a break at the very end adds none. Both "a\nb\n"
// and "a\nb" give 2, and empty output gives 0.
std::uint64_t lineCount(std::string_view output)
{
    std::uint64_t lines = 0;
    std::size_t start = 0;
    while (start < output.size()) {
        ++lines;
        const LineBreak lineBreak = nextLineBreak(output, start);
        if (!lineBreak.found())
            break;
        start = lineBreak.next;
    }
    return lines;
}

}  // namespace nuvrek::tables
