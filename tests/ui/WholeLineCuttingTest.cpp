// Tests of cutting a whole long line block by block, its levels found a stretch at a time: the pieces of cutting it at once.
#include <QFont>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "ui/pane/BidiLevels.h"
#include "ui/pane/LinePieces.h"
#include "ui/pane/LineShaper.h"
#include "ui/pane/PieceCutter.h"
#include "ui/pane/PiecewiseLineLayout.h"
#include "ui/pane/WholeLineCutting.h"

namespace {

using nuvrek::ui::CutPiece;
using nuvrek::ui::cutWholeLine;
using nuvrek::ui::LinePieces;
using nuvrek::ui::LineShaper;

const QFont arial16(QStringLiteral("Arial"), 16);

// The pieces as the line was cut before: the levels of the whole line from
// the bidirectional algorithm, all the pieces cut in one list, then put in
// blocks.
LinePieces cutAtOnce(const QString& line, int shapedPieces)
{
    LineShaper shaper(arial16, 1, shapedPieces);
    nuvrek::ui::BidiLevels bidi;
    std::vector<CutPiece> pieces;
    int budget = shaper.shapedPiecesPerLine();
    nuvrek::ui::cutPieces(line, 0, line.size(), bidi.levelsOf(line), shaper, budget, pieces);
    LinePieces all(shaper.tabStop());
    all.assign(pieces, line.size());
    return all;
}

LinePieces cutByStretches(const QString& line, int shapedPieces, qsizetype stretch)
{
    LineShaper shaper(arial16, 1, shapedPieces);
    LinePieces pieces(shaper.tabStop());
    cutWholeLine(line, shaper, pieces, stretch);
    return pieces;
}

testing::AssertionResult samePieces(const LinePieces& a, const LinePieces& b)
{
    if (a.count() != b.count() || a.length() != b.length())
        return testing::AssertionFailure()
               << a.count() << " pieces of " << a.length() << " characters, not " << b.count() << " of " << b.length();
    for (qsizetype i = 0; i < a.count(); ++i)
        if (a.start(i) != b.start(i) || a.level(i) != b.level(i) || a.holds(i) != b.holds(i) || a.x(i) != b.x(i))
            return testing::AssertionFailure()
                   << "piece " << i << ": start " << a.start(i) << " level " << int(a.level(i)) << " holds "
                   << int(a.holds(i)) << " x " << a.x(i) << ", not start " << b.start(i) << " level " << int(b.level(i))
                   << " holds " << int(b.holds(i)) << " x " << b.x(i);
    if (a.width() != b.width())
        return testing::AssertionFailure() << "width " << a.width() << ", not " << b.width();
    return testing::AssertionSuccess();
}

struct LineKind {
    const char* name;
    std::vector<std::u16string> tokens;
};

void PrintTo(const LineKind& kind, std::ostream* out)
{
    *out << kind.name;
}

QString randomLine(const std::vector<std::u16string>& tokens, unsigned seed, int count)
{
    std::mt19937 random(seed);
    QString line;
    for (int i = 0; i < count; ++i) {
        const std::u16string& token = tokens[random() % tokens.size()];
        line.append(QStringView(token.data(), static_cast<qsizetype>(token.size())));
    }
    return line;
}

const std::u16string marks(300, u'\u064E');
const std::u16string spaces(300, u' ');

const std::vector<std::u16string> arabicWords{
    u"\u0628\u0633\u0645", u"\u0627\u0644\u0644\u0647", u"\u0628", u" ", u" ", u"  ", u"1:2", u"\u0663\u0664", u".",
};

class CutByStretches : public ::testing::TestWithParam<LineKind> {};

// Lines of thousands of pieces, in many blocks, cut with stretches of every
// size down to one character (a stretch then ends at every strong letter),
// and with few of the pieces shaped: the same pieces at the same places,
// levels and widths as the line cut at once.
TEST_P(CutByStretches, GiveThePiecesOfTheLineCutAtOnce)
{
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const QString line = randomLine(GetParam().tokens, seed, 3000);
        for (const int shapedPieces : {LineShaper::defaultShapedPiecesPerLine, 40}) {
            const LinePieces atOnce = cutAtOnce(line, shapedPieces);
            ASSERT_GT(atOnce.count(), 1024);
            for (const qsizetype stretch :
                 {qsizetype{1}, qsizetype{7}, qsizetype{100}, qsizetype{4096}, nuvrek::ui::wholeLineStretch}) {
                SCOPED_TRACE(testing::Message()
                             << "seed " << seed << ", stretch " << stretch << ", " << shapedPieces << " pieces shaped");
                ASSERT_TRUE(samePieces(cutByStretches(line, shapedPieces, stretch), atOnce));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    LineKinds, CutByStretches,
    ::testing::Values(
        LineKind{"arabic_words_and_numbers", arabicWords},
        LineKind{"latin_alone", {u"one", u"two", u"a", u"19", u" ", u"  ", u"\t", u".", u"+"}},
        LineKind{"hebrew_latin_and_arabic_numbers",
                 {u"\u05D0\u05D1", u"one", u"\u0663\u0664", u"19", u" ", u"-", u"%", u"\u20AC", u"\u00A0", u"\t"}},
        LineKind{"runs_of_marks_and_spaces_longer_than_a_piece",
                 {u"\u0628", u"a", u"\u05D0", u"1", u" ", marks, spaces, u"\u0628" + marks, u"\u0651\u064E"}},
        LineKind{"surrogate_pairs",
                 {u"\U00010800", u"\U0001D400", u"\U0001F600", u"\U00010800\U00010800", u"\u0628", u"a", u" ",
                  u"\u064E", u"19"}},
        LineKind{"brackets_and_embeddings",
                 {u"\u0628\u0633\u0645", u"one", u"19", u" ", u"(", u")", u"[", u"]", u"\u202B", u"\u202C", u"\u2067",
                  u"\u2069", u"\u200F", u"\u061C", u"\u0085"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A line without a strong letter after its first stretch is laid out in
// one stretch to its end; one of a single character, and an empty one, too.
TEST(CutByStretches, OfLinesWithoutStrongLettersOrCharacters)
{
    const QString neutrals = QStringLiteral("\u0628") + QString(5000, QChar(u' ')) + QStringLiteral("1.2:3")
                             + QString(5000, QChar(0x064E)) + QStringLiteral(" \u0663");
    for (const QString& line : {neutrals, QStringLiteral("\u0628"), QString()}) {
        SCOPED_TRACE(line.size());
        EXPECT_TRUE(samePieces(cutByStretches(line, LineShaper::defaultShapedPiecesPerLine, 3),
                               cutAtOnce(line, LineShaper::defaultShapedPiecesPerLine)));
    }
}

// Whether each piece kept has the start, level and holds it was cut with,
// and the x of the advances before it.
testing::AssertionResult keptAsCut(const LinePieces& kept, const std::vector<CutPiece>& pieces, double tabStop)
{
    if (kept.count() != static_cast<qsizetype>(pieces.size()))
        return testing::AssertionFailure() << kept.count() << " pieces, not " << pieces.size();
    double x = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto piece = static_cast<qsizetype>(i);
        if (kept.start(piece) != pieces[i].start || kept.level(piece) != pieces[i].level
            || kept.holds(piece) != pieces[i].holds || kept.x(piece) != x
            || kept.pieceAtColumn(pieces[i].start) != piece)
            return testing::AssertionFailure()
                   << "piece " << i << ": start " << kept.start(piece) << " level " << int(kept.level(piece))
                   << " holds " << int(kept.holds(piece)) << " x " << kept.x(piece) << ", not " << pieces[i].start
                   << " " << int(pieces[i].level) << " " << int(pieces[i].holds) << " " << x;
        x = pieces[i].advance < 0 ? nuvrek::ui::nextTabStop(x, tabStop) : x + pieces[i].advance;
    }
    if (kept.width() != x)
        return testing::AssertionFailure() << "width " << kept.width() << ", not " << x;
    return testing::AssertionSuccess();
}

// Blocks keep the pieces in fewer bytes where they can (starts in 16 bits,
// advances in 64ths of a pixel) and x before every few pieces: each piece
// still has the start, level, holds and x it was cut with, to the last bit,
// with advances of every kind (64ths, tabs, finer, past 1024 pixels), blocks
// longer than 16 bits reach, and after a piece takes a finer width.
TEST(LinePiecesKept, AsTheyWereCut)
{
    constexpr double tabStop = 80;
    std::vector<CutPiece> pieces;
    std::mt19937 random(5);
    qsizetype start = 0;
    for (int i = 0; i < 5000; ++i) {
        const std::uint32_t kind = random() % 8;
        double advance = static_cast<double>(random() % 2000) / 64;
        if (kind == 0)
            advance = -1;
        else if (kind == 1 && i > 2500)
            advance += 1.0 / 1024;
        else if (kind == 2 && i > 4000)
            advance += 1500;
        pieces.push_back(
            {start, advance, static_cast<std::uint8_t>(random() % 3), static_cast<std::uint8_t>(random() % 16)});
        // Pieces of up to 300 characters past the middle: blocks of more
        // than 65,535.
        start += 1 + static_cast<qsizetype>(random() % (i > 2500 ? 300 : 20));
    }
    LinePieces kept(tabStop);
    kept.assign(pieces, start);
    EXPECT_TRUE(keptAsCut(kept, pieces, tabStop));
    for (const std::size_t piece : {std::size_t{10}, std::size_t{3000}, std::size_t{4999}}) {
        if (pieces[piece].advance < 0)
            continue;
        pieces[piece].advance = 3 + 1.0 / 1024;
        kept.setShapedAdvance(static_cast<qsizetype>(piece), pieces[piece].advance);
        EXPECT_TRUE(keptAsCut(kept, pieces, tabStop));
    }
}

}  // namespace
