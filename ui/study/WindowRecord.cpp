// The Study window's study records: a table's view as the command that prints its rows, and that view read back.
#include "ui/study/WindowRecord.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>

#include <vector>

#include "codec/Sha256.h"
#include "core/study/ConventionNames.h"
#include "core/text/WholeNumber.h"
#include "tables/ValuesFile.h"

namespace nuvrek::ui {
namespace {

using Json = nlohmann::ordered_json;

// The lines of the rows a record shows a reader, as the command line's do.
constexpr std::size_t excerptSize = 20;

// Only the Words tab maps to the word table; every other tab is recorded as the verse table.
const char* reportOf(StudyTab tab)
{
    return tab == StudyTab::words ? "word-table" : "verse-table";
}

// The convention as the command line names it: a values file by its path.
std::vector<std::pair<std::string, std::string>> recordedConvention(const Convention& convention,
                                                                    const std::string& valuesFile)
{
    // One pair for each setting everySetting gives, in its order. The values choice holds the
    // file's path in place of its setting only when the convention reads its values from a table,
    // so that a command can read the same file again.
    std::vector<std::pair<std::string, std::string>> settings;
    for (const ChoiceSetting& setting : everySetting(convention)) {
        const bool fromFile =
            setting.choice == choiceName(Choice::values) && convention.choices().values == ValueSystem::table;
        settings.emplace_back(std::string(setting.choice), fromFile ? valuesFile : setting.setting);
    }
    return settings;
}

// The command that prints the rows: the filters the window applies, then
// the choices away from the default.
std::vector<std::string> commandOf(const WindowView& view, const Convention& convention, const std::string& valuesFile,
                                   const std::string& verseFile)
{
    // TSV output, since source.rows, whose fingerprint the record keeps, is the table as --format
    // tsv writes it.
    std::vector<std::string> arguments{reportOf(view.tab), "--verses", verseFile, "--format", "tsv"};
    // The window ignores what is no whole number, and a divisor below 1.
    if (const auto value = parseWholeNumber(view.value))
        arguments.insert(arguments.end(), {"--value", std::to_string(*value)});
    // Leaves out "0", "-3", or text that is no whole number, just as the window ignores them.
    if (const auto divisor = parseWholeNumber(view.multipleOf); divisor && *divisor >= 1)
        arguments.insert(arguments.end(), {"--multiple-of", std::to_string(*divisor)});
    // Plain words belong to the word table only; a Verses view with the box set adds nothing to
    // the command, though the window field still keeps it.
    if (view.tab == StudyTab::words && view.plainWords)
        arguments.emplace_back("--plain");
    // Only choices away from the default go into the command, and a name choiceNamed does not know
    // is left out; the record's convention field, set from recordedConvention directly, still
    // lists every setting.
    for (const auto& [choice, setting] : recordedConvention(convention, valuesFile)) {
        const std::optional<Choice> named = choiceNamed(choice);
        if (named && !isDefaultSetting(convention.choices(), *named))
            arguments.insert(arguments.end(), {"--" + choice, setting});
    }
    return arguments;
}

tables::RecordedOutput recordedRows(const std::string& rows)
{
    // The rows' SHA-256 in hex, their byte count, their line count and their first 20 lines.
    return {codec::sha256Hex(rows), rows.size(), tables::lineCount(rows), tables::excerptLines(rows, excerptSize)};
}

[[noreturn]] void notAWindowRecord(const std::string& name, const std::string& why)
{
    throw tables::StudyRecordError(name + ": not a study record of the Study window: " + why);
}

// The first 12 hex digits, enough to tell two digests apart in a sentence; a shorter string is
// kept whole.
std::string shortDigest(const std::string& digest)
{
    return digest.substr(0, 12);
}

}  // namespace

tables::StudyRecord windowRecord(const WindowView& view, const Convention& convention, const std::string& valuesFile,
                                 const WindowRecordSource& source, const std::string& date)
{
    tables::StudyRecord record;
    // The version macro is joined to the literal by adjacency, so it must expand to a string
    // literal.
    record.program = "nuvrek " NUVREK_VERSION;
    record.date = date;
    record.report = reportOf(view.tab);
    record.arguments = commandOf(view, convention, valuesFile, source.verseFile);
    record.convention = recordedConvention(convention, valuesFile);
    record.selection = tables::recordBytes(view.contains, false);
    record.verseFile = tables::RecordedVerseFile{source.verseFile, source.fileSha256, source.countedSha256};
    record.output = recordedRows(source.rows);
    // What the command cannot carry: the tab by name, "value" and "multiple of" as typed (text
    // that is no whole number included), plain words and the sort. Reading it back then gives the
    // view exactly.
    Json window = {
        {"tab", view.tab == StudyTab::words ? "words" : "verses"},
        {"value", view.value},
        {"multiple_of", view.multipleOf},
        {"plain_words", view.plainWords},
        {"sort_column", view.sortColumn},
        {"sort_order", view.descending ? "descending" : "ascending"},
    };
    // Kept as JSON text under one "window" key, which recordedView parses back.
    record.otherFields = Json{{"window", std::move(window)}}.dump();
    return record;
}

RecordedView recordedView(const tables::StudyRecord& record, const std::string& name)
{
    // The report is checked first, so a record of another command fails before its other fields
    // are read.
    if (record.report != "verse-table" && record.report != "word-table")
        notAWindowRecord(name, "it is of " + record.report + ", not of the verse or the word table");
    const Json others = Json::parse(record.otherFields);
    const auto window = others.find("window");
    if (window == others.end() || !window->is_object())
        notAWindowRecord(name, "it has no window field");
    RecordedView read;
    // A missing key (at) or one of another kind (get) throws a Json::exception, caught below as
    // one message. The StudyRecordError raised for an unknown tab is not one, so it passes through
    // the catch unchanged.
    try {
        const std::string tab = window->at("tab").get<std::string>();
        if (tab != "verses" && tab != "words")
            notAWindowRecord(name, "its tab is " + tab + ", not verses or words");
        read.view.tab = tab == "words" ? StudyTab::words : StudyTab::verses;
        read.view.value = window->at("value").get<std::string>();
        read.view.multipleOf = window->at("multiple_of").get<std::string>();
        read.view.plainWords = window->at("plain_words").get<bool>();
        read.view.sortColumn = window->at("sort_column").get<std::string>();
        // Any sort order other than "descending" reads back as ascending.
        read.view.descending = window->at("sort_order").get<std::string>() == "descending";
    } catch (const Json::exception&) {
        notAWindowRecord(name,
                         "its window field misses tab, value, multiple_of, plain_words, sort_column or "
                         "sort_order, or holds one of another kind");
    }
    read.view.contains = tables::recordedBytes(record.selection);
    // A choice name unknown to choiceNamed fails the record. A setting setChoice accepts is taken.
    // A setting it refuses is allowed only for the values choice, where it is read as a values
    // file's path.
    for (const auto& [choice, setting] : record.convention) {
        const std::optional<Choice> named = choiceNamed(choice);
        if (!named)
            notAWindowRecord(name, "its convention names no choice " + choice);
        if (setChoice(read.convention, *named, setting))
            continue;
        if (*named != Choice::values) {
            std::string why = "its convention sets " + choice;
            why += " to " + setting;
            notAWindowRecord(name, why);
        }
        // A values file is named by its path; its faults name it and its line.
        read.convention.valueTable = tables::readValuesFile(setting);
        read.convention.values = ValueSystem::table;
        // Only the file's own name, without its folders: "tables/mine.csv" gives "mine.csv".
        read.convention.valueTableName = QFileInfo(QString::fromStdString(setting)).fileName().toStdString();
        read.valuesFile = setting;
    }
    return read;
}

QString recordVerdict(const tables::StudyRecord& record, const WindowRecordSource& now)
{
    // QT_TRANSLATE_NOOP only marks each text for extraction and yields it unchanged; said
    // translates it at run time in the same "WindowRecord" context.
    const auto said = [](const char* text) { return QCoreApplication::translate("WindowRecord", text); };
    const auto digest = [](const std::string& sha256) { return QString::fromStdString(shortDigest(sha256)); };
    QString text;
    // Checked in order, the first difference found naming the text: no verse file, then the file's
    // own digest, then the counted text's.
    if (!record.verseFile) {
        text = said(QT_TRANSLATE_NOOP("WindowRecord", "the record names no verse file"));
    } else if (record.verseFile->sha256 != now.fileSha256) {
        // The file found now comes first: "sha256 <now> instead of <recorded>".
        text = said(QT_TRANSLATE_NOOP("WindowRecord", "the verse file differs: sha256 %1 instead of %2"))
                   .arg(digest(now.fileSha256), digest(record.verseFile->sha256));
    } else if (record.verseFile->countedSha256 != now.countedSha256) {
        text = said(QT_TRANSLATE_NOOP("WindowRecord", "the counted text differs: sha256 %1 instead of %2"))
                   .arg(digest(now.countedSha256), digest(record.verseFile->countedSha256));
    } else {
        text = said(QT_TRANSLATE_NOOP("WindowRecord", "same text"));
    }
    const tables::RecordedOutput rows = recordedRows(now.rows);
    // The rows count as the same only when both the digest and the byte count match.
    if (rows.sha256 == record.output.sha256 && rows.bytes == record.output.bytes)
        return said(QT_TRANSLATE_NOOP("WindowRecord", "%1, same rows")).arg(text);
    const std::uint64_t was = record.output.lines;
    // Otherwise the line counts are compared: with 40 lines now against 38 recorded, the verdict
    // ends "40 lines instead of 38".
    if (rows.lines == was)
        return said(QT_TRANSLATE_NOOP("WindowRecord", "%1; the rows differ: %2 lines as before"))
            .arg(text)
            .arg(rows.lines);
    return said(QT_TRANSLATE_NOOP("WindowRecord", "%1; the rows differ: %2 lines instead of %3"))
        .arg(text)
        .arg(rows.lines)
        .arg(was);
}

}  // namespace nuvrek::ui
