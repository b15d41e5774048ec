// A study record: which question was asked of which text and what came out, as a JSON file anyone can check again.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace nuvrek::tables {

// The format written; a record of a later format is refused rather than
// half understood.
inline constexpr int studyRecordFormat = 1;

// A file that is not a study record, or one of a later format; the message
// says what is wrong.
class StudyRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The selection's bytes: as text where they read as text in the encoding
// the report read them in, as hex digits otherwise.
struct RecordedBytes {
    // "windows-1256", "utf-8" or "hex".
    std::string encoding;
    std::string text;
};

// The bytes as recorded: UTF-8 bytes as they are when `utf8`, else
// Windows-1256 bytes as UTF-8 text when every byte comes back the same,
// else hex.
RecordedBytes recordBytes(const std::string& bytes, bool utf8);
// The bytes back; raises StudyRecordError for text that does not convert.
std::string recordedBytes(const RecordedBytes& recorded);

struct RecordedVerseFile {
    std::string name;
    std::string sha256;
    std::string countedSha256;
};

struct RecordedOutput {
    std::string sha256;
    std::uint64_t bytes = 0;
    std::uint64_t lines = 0;
    // The first lines, as UTF-8 text, for a reader; the digest decides.
    std::vector<std::string> excerpt;
};

struct StudyRecord {
    std::string program;
    // UTC, as 2026-12-17T16:58:38Z.
    std::string date;
    std::string report;
    // Every argument after the report's name, as given.
    std::vector<std::string> arguments;
    // Every counting choice and its setting, in their order.
    std::vector<std::pair<std::string, std::string>> convention;
    RecordedBytes selection;
    // Nothing for a report that reads no verse file.
    std::optional<RecordedVerseFile> verseFile;
    RecordedOutput output;
    std::vector<std::string> chance;
    // The fields of a record read that this program does not know, as a
    // JSON object, written back as they were.
    std::string otherFields = "{}";
};

// The record as JSON, one field a line.
std::string writeStudyRecord(const StudyRecord& record);

// Raises StudyRecordError naming `name` when the text is not JSON, not a
// study record, misses a field, or is of a later format.
StudyRecord parseStudyRecord(std::string_view text, const std::string& name);

// The first `count` lines of `output` (CR LF, LF or CR ending each) as UTF-8
// text: as they are when they are UTF-8, else read as Windows-1256.
std::vector<std::string> excerptLines(std::string_view output, std::size_t count);
// The lines of `output`, the last one counted though it has no line break.
std::uint64_t lineCount(std::string_view output);

}  // namespace nuvrek::tables
