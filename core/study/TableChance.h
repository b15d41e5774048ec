// The chance questions a table filtered by "multiple of" asks, their answers, and the sentences that tell them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/chance/Dealing.h"
#include "core/chance/ValueCount.h"
#include "core/letters/LetterStats.h"
#include "core/study/Convention.h"
#include "core/study/VerseTable.h"

namespace nuvrek {

// What the whole verse text holds for the nulls, counted under one
// convention: its counted letters and its words, by value.
struct TextPieces {
    // Of every verse text, references left out, indexed like entries 0 to 36:
    // each at the letter the convention counts it as.
    LetterCounts letters{};
    // Of those, the ones a doubling shadda added; plain words, which have no
    // shadda, leave them out.
    LetterCounts doubled{};
    // The value of each counted letter under the convention.
    LetterValues values = defaultConvention().letterValues();
    // Every word of the verse texts, split as the verse table splits them.
    std::vector<chance::ValueCount> words;
};

// The pieces of the text of `table`, counted under `convention`: the one the
// table was built under, so that the nulls draw what its rows are made of.
TextPieces textPieces(const VerseTable& table, const Convention& convention = defaultConvention());

// The counted letters of the text by value, as the letters null draws them:
// without the tatweel and the shadda's doubles for plain words, which leave
// them out.
std::vector<chance::ValueCount> letterPool(const TextPieces& pieces, bool withTatweel);

// The tables a chance is asked of.
enum class ChanceTable { verses, words, chapters };

// A table filtered by "multiple of": what its sentences on chance ask.
struct ChanceQuestion {
    ChanceTable table = ChanceTable::verses;
    std::int64_t divisor = 1;
    // The rows the other filters keep (M), and of them the multiples (k).
    std::int64_t rows = 0;
    std::int64_t multiples = 0;
    // Whether the selection or "value =" narrowed the table's rows to a part
    // of them; then the whole table's rows (N) and multiples (K).
    bool narrowed = false;
    std::int64_t tableRows = 0;
    std::int64_t tableMultiples = 0;
    // The letters null: the counted letters of the whole text by value, and
    // the counted letters of each kept row.
    std::vector<chance::ValueCount> letterPool;
    std::vector<std::int64_t> rowLetters;
    // The words null, for the verse and chapter tables: the words of the
    // whole text by value, and how many each kept row holds.
    std::optional<chance::Dealing> words;
};

// What the questions found. A p is given by its natural logarithm.
struct ChanceAnswers {
    // Against the text's letters at random; empty when not computed (a
    // divisor too large for the rows' residues).
    std::optional<double> expected;
    std::optional<double> logLetters;
    // Of how many shuffles, how many gave at least k multiples; empty
    // until they are done, and always for the words of the word table.
    int shuffles = 0;
    std::optional<std::int64_t> letterShuffles;
    std::optional<std::int64_t> wordShuffles;
    // The rows kept against their table, when something narrowed them.
    std::optional<double> logDrawn;
};

// The answers that come at once: the letters null and the draws from the table.
ChanceAnswers answersAtOnce(const ChanceQuestion& question);

// The rows' lengths (their counted letters) and how many rows have each,
// ascending: all the letters null asks of the rows, whatever the divisor.
std::vector<chance::ValueCount> rowLengths(const std::vector<std::int64_t>& rowLetters);

// The letters null of `question` (its divisor and k) for rows of `lengths`,
// rowLengths(question.rowLetters): `expected` and `logLetters`, both empty
// when the chance is not worked out. A sweep of divisors finds the lengths
// once.
void answerLettersNull(const ChanceQuestion& question, std::span<const chance::ValueCount> lengths,
                       ChanceAnswers& answers);

// The shuffles of the text's letters (or of its words among the verses):
// how many of `shuffles` gave at least k multiples; empty when `keepGoing`
// said to stop, or for the words when the table has no words null.
std::optional<std::int64_t> letterShuffles(const ChanceQuestion& question, int shuffles,
                                           const std::function<bool(int)>& keepGoing = {});
std::optional<std::int64_t> wordShuffles(const ChanceQuestion& question, int shuffles,
                                         const std::function<bool(int)>& keepGoing = {});

// Every answer: the ones at once and, unless `shuffles` is 0, the shuffles.
ChanceAnswers allAnswers(const ChanceQuestion& question, int shuffles);

// The sentences for the answers there are, one a line, without line breaks
// (ASCII: the same bytes in any code page):
// "k of M rows are multiples of D; with this text's letters at random: expected e, P(at least k) = p"
// "S shuffles of this text's letters: b gave at least k multiples; p = q"
// "S shuffles of this text's words among its verses: b gave at least k multiples; p = q"
// "the filters keep M of N rows, K of the N are multiples: P(at least k of M) = p"
std::vector<std::string> chanceSentences(const ChanceQuestion& question, const ChanceAnswers& answers);

}  // namespace nuvrek
