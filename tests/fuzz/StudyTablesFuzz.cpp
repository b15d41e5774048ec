// Fuzzing the study tables: they agree with each other and with plain tests, and every writer writes every row.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string_view>

#include "FuzzCheck.h"
#include "core/study/Convention.h"
#include "core/study/Listings.h"
#include "core/study/TableChance.h"
#include "core/study/WordTable.h"
#include "core/text/TextLines.h"
#include "core/text/VerseFile.h"
#include "core/words/SplitWords.h"
#include "core/words/Substring.h"
#include "tables/CsvWriter.h"
#include "tables/JsonWriter.h"
#include "tables/TsvWriter.h"

using namespace nuvrek;

// The input is a selection, a NUL byte and a verse file. The tables must
// agree with each other and with the plain tests they stand for, and every
// writer must write every row.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view selection = input.substr(0, split);
    const std::string_view file = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    const Text verseText = verseTextFromBytes(file);
    const TextLines lines(verseText);
    for (const WordForm form : {WordForm::asWritten, WordForm::plain}) {
        const StudyTables tables = buildStudyTables(lines, form);
        const VerseTable& verses = tables.verses;
        FUZZ_CHECK(verses.rows.size() == static_cast<std::size_t>(lines.count()));

        std::int64_t words = 0, versesWithWords = 0;
        for (const VerseRow& row : verses.rows) {
            words += row.words;
            versesWithWords += row.words > 0 ? 1 : 0;
            FUZZ_CHECK(row.figures.counted <= row.figures.letters);
        }
        std::int64_t occurrences = 0;
        for (const WordRow& row : tables.words.rows) {
            FUZZ_CHECK(row.verses >= 1 && row.verses <= row.count);
            occurrences += row.count;
        }
        FUZZ_CHECK(std::is_sorted(tables.words.rows.begin(), tables.words.rows.end(),
                                  [](const WordRow& a, const WordRow& b) { return a.count > b.count; }));
        std::vector<std::int32_t> allWords(tables.words.rows.size());
        std::iota(allWords.begin(), allWords.end(), 0);
        if (form == WordForm::asWritten) {
            FUZZ_CHECK(occurrences == words);
            FUZZ_CHECK(versesHoldingAny(tables.words, allWords) == versesWithWords);
        } else {
            FUZZ_CHECK(occurrences <= words);
        }

        // The verses holding the words a selection keeps, counted again
        // straight from the text as the word table's totals row counts them
        // when the table keeps no verses for its words.
        FUZZ_CHECK(versesHoldingAny(verseText, form, WordRowTest(selection, form, ValueFilter{}, defaultConvention()))
                   == versesHoldingAny(tables.words, selectWords(tables.words, selection, form)));

        const VerseSelection selected = selectVerses(verses, selection);
        for (const std::int32_t i : selected.rows) {
            const VerseRow& row = verses.rows[static_cast<std::size_t>(i)];
            FUZZ_CHECK(selection.empty() || containsSubstring(row.line, selection));
            if (!selected.withTokens)
                continue;
            std::int64_t tokens = 0;
            forEachWord(spaceSeparators(), row.text(),
                        [&](std::string_view word) { tokens += containsSubstring(word, selection) ? 1 : 0; });
            FUZZ_CHECK(tokens == selected.tokens[static_cast<std::size_t>(i)]);
        }

        const VerseListing verseListing(verses, selected, selected.rows, Totals::with);
        const WordListing wordListing(tables.words, selectWords(tables.words, selection, form), Totals::with);
        for (const StudyTable* table :
             {static_cast<const StudyTable*>(&verseListing), static_cast<const StudyTable*>(&wordListing)}) {
            const auto lineCount = [](const std::string& text, std::string_view end) {
                std::size_t count = 0;
                for (std::size_t at = text.find(end); at != std::string::npos; at = text.find(end, at + end.size()))
                    ++count;
                return count;
            };
            const std::size_t rows = table->rowCount();
            FUZZ_CHECK(lineCount(tables::writeTsv(*table, tables::TsvText::windows1256), "\n") == rows + 1);
            FUZZ_CHECK(lineCount(tables::writeTsv(*table, tables::TsvText::utf8), "\n") == rows + 1);
            FUZZ_CHECK(!tables::writeCsv(*table).empty());
            FUZZ_CHECK(lineCount(tables::writeJson(*table), "\n") == rows + 2);
        }
    }

    // The default values written out as a user's table count as the default
    // does; every choice at once keeps the letters, counts no more than
    // them, and puts in the chance's pool exactly the letters the rows count.
    const VerseTable standard = buildVerseTable(lines);
    ConventionChoices written;
    written.values = ValueSystem::table;
    written.valueTable = defaultConvention().letterValues();
    ConventionChoices every;
    every.values = ValueSystem::maghribi;
    every.hamza = HamzaRule::seat;
    every.tehMarbuta = TehMarbutaRule::heh;
    every.alefMaksura = AlefMaksuraRule::yeh;
    every.shadda = ShaddaRule::doubled;
    const VerseTable asWrittenOut = buildVerseTable(lines, nullptr, Convention(written));
    const Convention everyChoice(every);
    const VerseTable underEvery = buildVerseTable(lines, nullptr, everyChoice);
    std::int64_t counted = 0;
    for (std::size_t i = 0; i < standard.rows.size(); ++i) {
        FUZZ_CHECK(asWrittenOut.rows[i].figures == standard.rows[i].figures);
        const TextFigures& figures = underEvery.rows[i].figures;
        FUZZ_CHECK(figures.letters == standard.rows[i].figures.letters);
        FUZZ_CHECK(figures.counted >= standard.rows[i].figures.counted && figures.counted <= figures.letters);
        counted += figures.counted;
    }
    std::int64_t pooled = 0;
    for (const chance::ValueCount& letter : letterPool(textPieces(underEvery, everyChoice), true))
        pooled += letter.count;
    FUZZ_CHECK(pooled == counted);
    return 0;
}
