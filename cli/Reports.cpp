// The table of nuvrek-report's reports, in the order --help lists them.
#include "cli/Reports.h"

#include "cli/StudyReports.h"
#include "codec/Utf8Edge.h"
#include "codec/VerseFileSummaryLines.h"
#include "core/letters/LetterStats.h"
#include "core/letters/LetterValue.h"
#include "core/numbers/Divide.h"
#include "core/numbers/MirrorSeries.h"
#include "core/study/ConventionNames.h"
#include "core/words/WordCount.h"
#include "core/words/WordFrequency.h"

namespace nuvrek::cli {
namespace {

// "Hamza = own": every counting choice and its setting, in the verse-file
// report's own manner.
std::vector<std::string> conventionLines(const Convention& convention)
{
    std::vector<std::string> lines;
    for (const ChoiceSetting& setting : everySetting(convention)) {
        std::string name(setting.choice);
        // Only the first byte is shifted from lowercase to uppercase ASCII, so a choice named
        // "hamza" prints as "Hamza"; the rest of the name and the setting stay as given.
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
        lines.push_back(name + " = " + setting.setting);
    }
    return lines;
}

// A report's bytes written to `out` in the code of the output: under
// --utf8 converted piece by piece, a Windows-1256 byte being one character.
OutputSink inCodeOfOutput(const ReportContext& context, const OutputSink& out)
{
    // Without --utf8 the caller's sink is handed back untouched, so the report's Windows-1256
    // bytes reach stdout as they are.
    if (!context.options.utf8)
        return out;
    // Each piece is converted on its own, which works because every Windows-1256 byte is a whole
    // character and no character can be split between two pieces. The lambda holds `out` by
    // reference, so the returned sink must not outlive the caller's sink.
    return [&out](std::string_view bytes) { out(codec::windows1256ToUtf8(bytes)); };
}

}  // namespace

const std::vector<ReportEntry>& reportTable()
{
    // Built on the first call and kept for the program's life. Both --help and findReport read
    // this one vector, so the order here is the listing order. Names should stay distinct, because
    // findReport returns the first match.
    static const std::vector<ReportEntry> reports = {
        {"nuvrek", "the letter value of the selection, letter by letter",
         [](std::string_view input, const ReportContext&, TextLines& pane) { Nuvrekyaz(input, pane); }},
        {"letters", "the number of letters of the selection and how often each occurs",
         [](std::string_view input, const ReportContext&, TextLines& pane) { Letters(input, pane); }},
        // Written as it is made: the report repeats most of the verses, which
        // a pane would hold a second time.
        {"word-count",
         "the verses and the words of the verse file that contain the selection",
         nullptr,
         nullptr,
         true,
         {},
         [](std::string_view input, const ReportContext& context, const OutputSink& out) {
             // The verse file is loaded only here, through the context, so word-count is the one
             // streamed report in this table that reads it.
             TextLines verses;
             verses.takeText(context.loadVerses());
             // The sink's words leave as they are made, converted under --utf8, so no output pane
             // ever holds the repeated verses.
             writeWords(input, verses, inCodeOfOutput(context, out));
         }},
        {"word-frequency",
         "how often each word and each repeated phrase of the selection occurs",
         nullptr,
         nullptr,
         true,
         {},
         [](std::string_view input, const ReportContext& context, const OutputSink& out) {
             // Reads only the selection; no verse file is loaded for this report.
             writeWordfreq(input, inCodeOfOutput(context, out));
         }},
        {"divide",
         "the number of digits of stdin's number and its remainder by --divisor",
         [](std::string_view input, const ReportContext& context, TextLines& pane) {
             // The divisor is read only because this entry's options declare `.divisor`; for other
             // reports that option is not accepted.
             Divide(context.options.divisor, input, pane);
         },
         nullptr,
         true,
         {.divisor = true}},
        {"pelvun", "the mirror series of stdin's numbers",
         [](std::string_view input, const ReportContext&, TextLines& pane) { PelvunSeries(input, pane); }},
        {"verse-table",
         "the figures of every verse (or chapter) of the verse file, as a table",
         nullptr,
         verseTableReport,
         true,
         {.valueFilter = true, .format = true, .by = true, .byUnits = true, .shuffles = true, .convention = true}},
        {"word-table",
         "the figures of every distinct word of the verse file, as a table",
         nullptr,
         wordTableReport,
         true,
         {.valueFilter = true, .format = true, .shuffles = true, .convention = true}},
        {"divisor-sweep",
         "every divisor of a range tested on a table's rows against chance, the family adjusted",
         nullptr,
         divisorSweepReport,
         true,
         {.valueFilter = true, .format = true, .shuffles = true, .sweep = true, .convention = true}},
        {"sweep",
         "a table's totals under every combination of counting choices, and what moves each",
         nullptr,
         conventionSweepReport,
         true,
         {.valueFilter = true, .format = true, .vary = true, .convention = true}},
        {"letter-table",
         "each counted letter's count in every verse (or chapter, or unit), as a table",
         nullptr,
         letterTableReport,
         true,
         {.valueFilter = true, .format = true, .by = true, .byUnits = true, .convention = true}},
        {"compare",
         "the verses (or chapters) of two verse files paired, and the figures that differ",
         nullptr,
         compareReport,
         false,
         {.format = true, .by = true, .convention = true}},
        {"concordance",
         "every occurrence of the selection in the verses, with the words around it",
         nullptr,
         nullptr,
         true,
         {.format = true, .concordance = true},
         concordanceReport},
        {"verse-file",
         "how the verse file was read, its fingerprints, each character mapped or left out, and the counting choices",
         [](std::string_view, const ReportContext& context, TextLines& pane) {
             // One call gives the text, the summary of how it was read, and both fingerprints. The
             // selection is ignored, and this entry sets readsSelection to false so stdin is not
             // waited for.
             const codec::FingerprintedVerses read = context.versesAndSummary();
             // These lines are placed after the summary's totals: first the whole file's hash,
             // then the hash of the text that is counted.
             std::vector<std::string> afterTotals{"file sha256 " + read.fingerprints.file,
                                                  "counted sha256 " + read.fingerprints.counted};
             for (std::string& line : conventionLines(context.options.convention))
                 afterTotals.push_back(std::move(line));
             // The summary's own lines come first, with afterTotals placed among them after the
             // totals; each line goes into the pane in that order.
             for (const std::string& line : codec::verseFileReportLines(read.verses.summary, std::move(afterTotals)))
                 pane.append(line);
         },
         nullptr,
         false,
         {.convention = true}},
    };
    // A reference to the static is returned, so callers and the pointers from findReport stay
    // valid for the whole run.
    return reports;
}

const ReportEntry* findReport(std::string_view name)
{
    // A linear scan over the table, which is small.
    for (const ReportEntry& entry : reportTable())
        if (entry.name == name)
            return &entry;
    // An unknown name gives nullptr, and the caller decides how to report it.
    return nullptr;
}

}  // namespace nuvrek::cli
