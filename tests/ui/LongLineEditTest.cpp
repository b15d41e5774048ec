// Tests of a long line's layout through edits: it stays what a layout of the edited line would be.
#include <QFont>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "ui/pane/BidiLevels.h"
#include "ui/pane/LinePieces.h"
#include "ui/pane/LineShaper.h"
#include "ui/pane/PaneControl.h"
#include "ui/pane/PaneLayoutCache.h"
#include "ui/pane/PieceOrder.h"
#include "ui/pane/PiecewiseLineLayout.h"

namespace {

using nuvrek::ui::CutPiece;
using nuvrek::ui::LineLayout;
using nuvrek::ui::LinePieces;
using nuvrek::ui::LineShaper;
using nuvrek::ui::PieceOrder;
using nuvrek::ui::PiecewiseLineLayout;
using nuvrek::ui::TextPosition;

const QFont arial16(QStringLiteral("Arial"), 16);

// ---- the order of pieces, against the order found step by step ------------

// The places from the left of items of the given levels, found as the
// algorithm reorders characters: the highest levels reversed first, down
// to the lowest odd one.
std::vector<qsizetype> orderStepByStep(const std::vector<std::uint8_t>& levels)
{
    std::vector<qsizetype> order(levels.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<qsizetype>(i);
    const int highest = *std::max_element(levels.begin(), levels.end());
    for (int level = highest; level >= 1; --level) {
        for (std::size_t i = 0; i < order.size();) {
            std::size_t end = i;
            while (end < order.size() && levels[static_cast<std::size_t>(order[end])] >= level)
                ++end;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(end));
            i = end == i ? i + 1 : end;
        }
    }
    return order;
}

// Pieces of random levels and widths, some of none, in many blocks, shown
// in the order found step by step: each piece's left edge, the piece found
// at a point of it, and the walk from the left; again after pieces are
// replaced here and there.
TEST(PieceOrder, PlacesPiecesAsTheStepByStepOrderAcrossBlocksAndThroughReplacements)
{
    std::mt19937 random(19);
    std::vector<CutPiece> all;
    qsizetype column = 0;
    const auto randomPiece = [&](qsizetype start) {
        CutPiece piece;
        piece.start = start;
        piece.level = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 4)(random));
        piece.advance = random() % 5 == 0 ? 0.0 : static_cast<double>(1 + random() % 7);
        return piece;
    };
    for (int i = 0; i < 5000; ++i, column += 2)
        all.push_back(randomPiece(column));
    LinePieces pieces(80);
    pieces.assign(all, column);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        std::vector<std::uint8_t> levels;
        std::vector<double> widths;
        for (const CutPiece& piece : all) {
            levels.push_back(piece.level);
            widths.push_back(piece.advance);
        }
        const std::vector<qsizetype> expected = orderStepByStep(levels);
        const PieceOrder order(pieces);
        ASSERT_EQ(pieces.count(), static_cast<qsizetype>(all.size()));
        double x = 0;
        std::vector<qsizetype> walked;
        for (qsizetype piece = expected.front(); piece >= 0; piece = order.rightOf(piece))
            walked.push_back(piece);
        ASSERT_EQ(walked, expected);
        for (const qsizetype piece : expected) {
            const double width = widths[static_cast<std::size_t>(piece)];
            ASSERT_DOUBLE_EQ(order.leftOf(piece), x) << "piece " << piece;
            if (width > 0) {
                ASSERT_EQ(order.pieceAt(x + width / 2), piece) << "piece " << piece;
            }
            x += width;
        }
        ASSERT_DOUBLE_EQ(pieces.width(), x);

        // A few pieces replaced by others, of other sizes, as an edit does;
        // every fourth time none replaced, others put in.
        const auto first = static_cast<qsizetype>(random() % all.size());
        const qsizetype end =
            round % 4 == 3 ? first
                           : std::min<qsizetype>(first + 1 + static_cast<qsizetype>(random() % 40), pieces.count());
        const qsizetype added = static_cast<qsizetype>(random() % 60);
        const qsizetype lengthChange = 2 * (added - (end - first));
        std::vector<CutPiece> replacing;
        for (qsizetype i = 0; i < added; ++i)
            replacing.push_back(randomPiece(2 * (first + i)));
        pieces.replace(first, end, replacing, lengthChange);
        all.erase(all.begin() + first, all.begin() + end);
        all.insert(all.begin() + first, replacing.begin(), replacing.end());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i].start = 2 * static_cast<qsizetype>(i);
        for (qsizetype i = 0; i < pieces.count(); ++i)
            ASSERT_EQ(pieces.start(i), 2 * i) << "piece " << i;
        ASSERT_EQ(pieces.length(), 2 * pieces.count());
    }
}

// ---- the levels of a stretch and of the whole line -------------------------

// An Arabic number is at level 2 in a left-to-right paragraph, its marks
// with it, whatever else the paragraph holds (ICU alone leaves it at 0 in a
// paragraph of letters and such numbers only, where a stretch laid out alone
// would disagree with the line).
TEST(BidiLevels, PutArabicNumbersAtLevelTwoWhateverElseTheParagraphHolds)
{
    nuvrek::ui::BidiLevels bidi;
    const auto levelsOf = [&](const char16_t* text) {
        const QString paragraph = QString::fromUtf16(text);
        const std::uint8_t* levels = bidi.levelsOf(paragraph);
        std::vector<int> found;
        for (qsizetype i = 0; i < paragraph.size(); ++i)
            found.push_back(levels ? levels[i] : 0);
        return found;
    };
    EXPECT_EQ(levelsOf(u"o\u0663a"), (std::vector<int>{0, 2, 0}));
    EXPECT_EQ(levelsOf(u"o\u0663\u064Ea\U0001D400"), (std::vector<int>{0, 2, 2, 0, 0, 0}));
    EXPECT_EQ(levelsOf(u"o\u0663a \u05D0"), (std::vector<int>{0, 2, 0, 0, 1}));
    EXPECT_EQ(levelsOf(u"\u064Eo\u06F3"), (std::vector<int>{0, 0, 0}));
}

// ---- a long line's layout through edits -----------------------------------

// What the characters of a random line are drawn from.
struct Alphabet {
    const char* name;
    std::vector<QString> tokens;
};

std::vector<QString> tokensOf(std::initializer_list<const char16_t*> tokens)
{
    std::vector<QString> all;
    for (const char16_t* token : tokens)
        all.push_back(QString::fromUtf16(token));
    return all;
}

const std::vector<QString> lettersAndNumbers = tokensOf({
    u"one",
    u"two",
    u"a",
    u"\u0628\u0633\u0645",
    u"\u0627\u0644\u0644\u0647",
    u"\u0628",
    u"\u05D0\u05D1",
    u"19",
    u"114",
    u"\u0663\u0664",
    u" ",
    u"   ",
    u"\t",
    u".",
    u",",
    u":",
    u"+",
    u"-",
    u"#",
    u"%",
    u"\u20AC",
    u"\u064E",
    u"\u0651\u064E",
    u"\u064E\u064E\u064E",
    u"\u00A0",
    u"\U00010800",
    u"\U0001D400",
    u"\U0001F600",
    u"\u200B",
    u"\u0628:2 + ",
    u"\u0647:5 + ",
});

std::vector<QString> with(std::vector<QString> tokens, std::initializer_list<const char16_t*> more)
{
    for (const char16_t* token : more)
        tokens.push_back(QString::fromUtf16(token));
    return tokens;
}

// `tokens` `times` over, with `few` once.
std::vector<QString> withFew(const std::vector<QString>& tokens, int times, std::initializer_list<const char16_t*> few)
{
    std::vector<QString> all;
    for (int i = 0; i < times; ++i)
        all.insert(all.end(), tokens.begin(), tokens.end());
    return with(all, few);
}

class LongLineEdits : public ::testing::TestWithParam<Alphabet> {};

// Whether two layouts have the same pieces at the same places.
testing::AssertionResult samePieces(const PiecewiseLineLayout& followed, const PiecewiseLineLayout& fresh)
{
    const LinePieces& a = followed.pieces();
    const LinePieces& b = fresh.pieces();
    if (a.count() != b.count())
        return testing::AssertionFailure() << a.count() << " pieces, not " << b.count();
    const PieceOrder orderA(a);
    const PieceOrder orderB(b);
    for (qsizetype i = 0; i < a.count(); ++i) {
        if (a.start(i) != b.start(i) || a.level(i) != b.level(i) || a.holds(i) != b.holds(i) || a.x(i) != b.x(i)
            || orderA.leftOf(i) != orderB.leftOf(i))
            return testing::AssertionFailure()
                   << "piece " << i << ": start " << a.start(i) << " level " << int(a.level(i)) << " holds "
                   << int(a.holds(i)) << " x " << a.x(i) << " left " << orderA.leftOf(i) << ", not start " << b.start(i)
                   << " level " << int(b.level(i)) << " holds " << int(b.holds(i)) << " x " << b.x(i) << " left "
                   << orderB.leftOf(i);
    }
    if (a.width() != b.width())
        return testing::AssertionFailure() << "width " << a.width() << ", not " << b.width();
    return testing::AssertionSuccess();
}

// Whether each character is at the level the bidirectional algorithm gives
// it in the whole line.
testing::AssertionResult levelsAreTheLines(const PiecewiseLineLayout& layout, const QString& line)
{
    nuvrek::ui::BidiLevels bidi;
    const std::uint8_t* levels = bidi.levelsOf(line);
    const LinePieces& pieces = layout.pieces();
    if (pieces.length() != line.size())
        return testing::AssertionFailure() << pieces.length() << " characters, not " << line.size();
    for (qsizetype i = 0; i < pieces.count(); ++i)
        for (qsizetype c = pieces.start(i); c < pieces.end(i); ++c)
            if ((levels ? levels[c] : 0) != pieces.level(i))
                return testing::AssertionFailure() << "column " << c << " at level " << int(pieces.level(i)) << ", not "
                                                   << int(levels ? levels[c] : 0);
    return testing::AssertionSuccess();
}

// A column of `line` that is not inside a surrogate pair.
qsizetype columnIn(const QString& line, std::mt19937& random)
{
    auto column = static_cast<qsizetype>(random() % static_cast<std::uint32_t>(line.size() + 1));
    if (column > 0 && column < line.size() && line[column].isLowSurrogate())
        --column;
    return column;
}

QString randomText(const std::vector<QString>& tokens, std::mt19937& random, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += tokens[random() % tokens.size()];
    return text;
}

// Random edits of a line of a few thousand characters, in several blocks of
// pieces: after each, the layout that followed it has the pieces, levels and
// places of a layout of the edited line made anew. Words and runs of marks
// are kept shorter than a piece, where the cuts are the levels' and the
// spaces' alone.
TEST_P(LongLineEdits, LeaveTheLayoutOfTheEditedLine)
{
    const std::vector<QString>& tokens = GetParam().tokens;
    LineShaper shaper(arial16, 1);
    for (unsigned seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        QString line = randomText(tokens, random, 1500);
        PiecewiseLineLayout followed(line, shaper);
        for (int edit = 0; edit < 150; ++edit) {
            const qsizetype column = columnIn(line, random);
            qsizetype end = std::min(line.size(), column + static_cast<qsizetype>(random() % 7));
            if (end < line.size() && line[end].isLowSurrogate())
                ++end;
            const QString inserted = randomText(tokens, random, static_cast<int>(random() % 4));
            followed.editing(column, end - column);
            line.replace(column, end - column, inserted);
            followed.edited(line, column, end - column, inserted.size());
            const PiecewiseLineLayout fresh(line, shaper);
            ASSERT_TRUE(samePieces(followed, fresh)) << "edit " << edit << " at " << column << ": " << (end - column)
                                                     << " taken out, " << inserted.size() << " put in";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Alphabets, LongLineEdits,
    ::testing::Values(
        Alphabet{"letters_numbers_and_marks", lettersAndNumbers},
        Alphabet{"latin_alone", tokensOf({u"one", u"two", u"a", u"19", u" ", u"  ", u"\t", u".", u"+"})},
        // Brackets without embeddings are followed through edits
        // rather than laid out whole: nested, unbalanced,
        // mismatched, around right-to-left or left-to-right
        // text alone, and numbers of both kinds.
        Alphabet{"with_brackets", withFew(lettersAndNumbers, 6,
                                          {u"(", u")", u"[", u"]", u"{", u"}", u"(", u")", u"(\u0628)", u"(1)", u"(a)",
                                           u"[\u05D0 \u0663]", u"\u0664(", u")2"})},
        Alphabet{"brackets_between_few_letters",
                 withFew(tokensOf({u" ", u"  ", u"1", u"\u0663", u"\u064E", u"%", u",", u"12 ", u"\U0001D7CE", u" + "}),
                         8, {u"(", u")", u"[", u"]", u"(", u")", u"a", u"\u0628", u"\u05D0", u"bc", u"\u0628\u064E"})},
        Alphabet{"with_brackets_and_embeddings",
                 with(lettersAndNumbers, {u"(", u")", u"[", u"]", u"\u202B", u"\u202C", u"\u2067", u"\u2069", u"\u200F",
                                          u"\u200E", u"\u061C", u"\u0085"})}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Random edits of a line of tens of thousands of characters holding
// brackets, in many blocks of brackets: small ones, and long stretches
// taken out or put in across blocks. The layout followed is the one made
// anew.
TEST(LongLineEdits, FollowBracketsAcrossTheBlocksOfALongLine)
{
    const std::vector<QString> tokens =
        withFew(lettersAndNumbers, 6,
                {u"(", u")", u"[", u"]", u"(", u")", u"(\u0628)", u"(1)", u"[\u05D0 \u0663]", u"\u0664(", u")2"});
    LineShaper shaper(arial16, 1);
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        QString line = u'(' + randomText(tokens, random, 12000) + u')';
        PiecewiseLineLayout followed(line, shaper);
        for (int edit = 0; edit < 60; ++edit) {
            const bool long_ = edit % 6 == 5;
            const qsizetype column = columnIn(line, random);
            const qsizetype most = long_ ? 9000 : 7;
            qsizetype end = std::min(line.size(), column + static_cast<qsizetype>(random() % most));
            if (end < line.size() && line[end].isLowSurrogate())
                ++end;
            const QString inserted = randomText(tokens, random, static_cast<int>(random() % (long_ ? 3000 : 4)));
            followed.editing(column, end - column);
            line.replace(column, end - column, inserted);
            followed.edited(line, column, end - column, inserted.size());
            const PiecewiseLineLayout fresh(line, shaper);
            ASSERT_TRUE(samePieces(followed, fresh)) << "edit " << edit << " at " << column << ": " << (end - column)
                                                     << " taken out, " << inserted.size() << " put in";
        }
    }
}

// A pair of brackets around a whole line of right-to-left letters and
// numbers, after a letter of either direction: a letter typed inside turns
// the pair, a bracket taken out unpairs it, one put back pairs it again,
// brackets nested deeper than the algorithm pairs come and go, and angle
// brackets with canonical twins stand for the pair. Each time every
// character is at its level in the whole line.
TEST(LongLineEdits, FollowAPairAcrossTheWholeLine)
{
    LineShaper shaper(arial16, 1);
    const QString inside = QString::fromUtf16(u"\u0647:5 + \u0644:30 + \u0663\u0664 ").repeated(1500);
    for (const QString& start : tokensOf({u"a ", u"\u05D0 ", u"\u0628 ", u"1 ", u""})) {
        SCOPED_TRACE(testing::Message() << "after " << start.toStdString());
        QString line = start + u'(' + inside + u')' + QStringLiteral(" \u0628");
        PiecewiseLineLayout followed(line, shaper);
        const auto replace = [&](qsizetype column, qsizetype removed, const QString& inserted) {
            followed.editing(column, removed);
            line.replace(column, removed, inserted);
            followed.edited(line, column, removed, inserted.size());
            return levelsAreTheLines(followed, line);
        };
        const qsizetype opening = start.size();
        const qsizetype middle = opening + inside.size() / 2;
        ASSERT_TRUE(replace(middle, 0, QStringLiteral("x")));
        ASSERT_TRUE(replace(middle, 1, QString()));
        ASSERT_TRUE(replace(middle, 0, QStringLiteral("\u05D0")));
        ASSERT_TRUE(replace(middle, 1, QString()));
        ASSERT_TRUE(replace(opening, 1, QString()));
        ASSERT_TRUE(replace(middle, 0, QStringLiteral("b")));
        ASSERT_TRUE(replace(opening, 0, QStringLiteral("[")));
        ASSERT_TRUE(replace(opening, 1, QStringLiteral("(")));
        ASSERT_TRUE(replace(middle + 1, 1, QString()));
        ASSERT_TRUE(replace(line.size() - 3, 1, QString()));
        ASSERT_TRUE(replace(line.size() - 2, 0, QStringLiteral(")")));
        ASSERT_TRUE(replace(0, 0, QStringLiteral("1")));
        ASSERT_TRUE(replace(0, 1, QString()));
        ASSERT_TRUE(replace(middle, 0, QString(70, u'(')));
        ASSERT_TRUE(replace(middle + 10, 0, QStringLiteral("c")));
        ASSERT_TRUE(replace(middle, 70, QString()));
        ASSERT_TRUE(replace(middle, 0, QStringLiteral("d")));
        ASSERT_TRUE(replace(middle, 1, QString()));
        // Angle brackets that pair with their canonical twins.
        ASSERT_TRUE(replace(opening, 1, QStringLiteral("\u2329")));
        ASSERT_TRUE(replace(line.size() - 3, 1, QStringLiteral("\u3009")));
        ASSERT_TRUE(replace(middle, 0, QStringLiteral("e")));
        ASSERT_TRUE(replace(middle, 1, QString()));
    }
}

// Typed, then taken back, at the end and in the middle of runs of marks of
// every kind of letter, the marks after the edit taking another letter's
// kind or the same: the pieces keep the levels of the line's characters.
// (Runs of marks longer than a piece are cut where the edits leave the cuts,
// not always where a new layout would.)
TEST(LongLineEdits, ThroughRunsOfMarksTakingTheKindOfTheLetterBefore)
{
    LineShaper shaper(arial16, 1);
    const QString marks(3000, QChar(0x064E));
    for (const QString& start : tokensOf({u"", u"a", u"\u0628", u"\u05D0", u"1", u".", u"\u0628 "})) {
        QString line = start + marks + QStringLiteral(" ") + marks;
        PiecewiseLineLayout followed(line, shaper);
        for (const qsizetype column : {line.size(), line.size() / 2, start.size() + 1, qsizetype{0}}) {
            for (const QString& typed : tokensOf({u"a", u"\u0628", u"\u05D0", u"1", u" ", u"\u064E"})) {
                SCOPED_TRACE(testing::Message()
                             << "after " << start.toStdString() << ", at " << column << ": " << typed.toStdString());
                followed.editing(column, 0);
                line.insert(column, typed);
                followed.edited(line, column, 0, typed.size());
                ASSERT_TRUE(levelsAreTheLines(followed, line));
                followed.editing(column, typed.size());
                line.remove(column, typed.size());
                followed.edited(line, column, typed.size(), 0);
                ASSERT_TRUE(levelsAreTheLines(followed, line));
            }
        }
    }
}

// ---- cutting long runs ----------------------------------------------------

// Long words and long runs of marks or spaces are cut, so that no piece is
// long to shape, also after edits that move the cuts: each piece of one
// level, the levels the line's, never between the halves of a surrogate
// pair, and a piece starting with a mark only after a space or inside a run
// of marks longer than a piece.
TEST(LongLineEdits, CutLongRunsIntoPiecesThatStayShort)
{
    LineShaper shaper(arial16, 1);
    const QString word(1000, QLatin1Char('m'));
    const QString marks(1000, QChar(0x064E));
    const QString pairs = QString::fromUtf16(u"\U00010800").repeated(500);
    QString line = word + QStringLiteral(" ") + QString::fromUtf16(u"\u0628") + marks + QString(300, QLatin1Char(' '))
                   + pairs + QString::fromUtf16(u"\u0628\u064E").repeated(100);
    PiecewiseLineLayout followed(line, shaper);
    std::mt19937 random(7);
    for (int edit = 0; edit <= 40; ++edit) {
        const LinePieces& pieces = followed.pieces();
        for (qsizetype i = 0; i < pieces.count(); ++i) {
            const qsizetype start = pieces.start(i);
            const qsizetype length = pieces.end(i) - start;
            ASSERT_LE(length, 2 * PiecewiseLineLayout::maxPiece + 1) << "piece " << i << " at " << start;
            ASSERT_FALSE(line[start].isLowSurrogate()) << "piece " << i << " at " << start;
            if (start > 0 && line[start].isMark() && line[start - 1] != u' ') {
                const QStringView before = QStringView(line).sliced(0, start).right(PiecewiseLineLayout::maxPiece - 1);
                ASSERT_TRUE(before.size() == PiecewiseLineLayout::maxPiece - 1
                            && std::all_of(before.begin(), before.end(), [](QChar c) { return c.isMark(); }))
                    << "piece " << i << " at " << start << " after edit " << edit;
            }
        }
        ASSERT_TRUE(levelsAreTheLines(followed, line)) << "after edit " << edit;
        // Letters typed into the runs, or a stretch of them taken out.
        const qsizetype column = columnIn(line, random);
        qsizetype end = std::min(line.size(), column + static_cast<qsizetype>(random() % 3) * 50);
        if (end < line.size() && line[end].isLowSurrogate())
            ++end;
        const QString inserted = edit % 2 == 0 ? QStringLiteral("x") : QString(70, QChar(0x064E));
        followed.editing(column, end - column);
        line.replace(column, end - column, inserted);
        followed.edited(line, column, end - column, inserted.size());
    }
    // The first piece of the letters with their marks starts with a letter.
    const QString marked = QString::fromUtf16(u"\u0628\u064E").repeated(100);
    const PiecewiseLineLayout layout(marked, shaper);
    const LinePieces& pieces = layout.pieces();
    for (qsizetype i = 0; i < pieces.count(); ++i)
        EXPECT_EQ(pieces.start(i) % 2, 0) << "piece " << i;
}

// ---- the pane's layouts through its edits ---------------------------------

// Keeps a layout cache in step with a control, as the widget does.
class Shown final : public nuvrek::ui::PaneControl::Listener {
public:
    explicit Shown(nuvrek::ui::KeptLayoutBounds bounds = {}) : layouts(control.text(), arial16, bounds) {}

    void textChanging(const nuvrek::ui::TextChange& change) override { layouts.textChanging(change); }
    void textChanged(const nuvrek::ui::TextChange& change) override { layouts.textChanged(change); }
    void caretMoved(nuvrek::ui::Selecting) override {}
    void selectionSet() override {}

    const PiecewiseLineLayout& piecesOf(qsizetype line)
    {
        const auto* pieces = dynamic_cast<const PiecewiseLineLayout*>(&layouts.layoutOf(line));
        EXPECT_NE(pieces, nullptr);
        return *pieces;
    }

    nuvrek::ui::PaneControl control{*this};
    nuvrek::ui::PaneLayoutCache layouts;
};

void press(Shown& shown, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QKeyEvent event(QEvent::KeyPress, key, modifiers);
    ASSERT_TRUE(shown.control.handleEditKey(event) || shown.control.handleMoveKey(event, shown.layouts));
}

// Typing into a long line, taking back, undoing and redoing, and lines
// coming and going before it: the pane keeps the line's layout, which
// follows each edit, and it stays the layout of the line as it stands.
TEST(PaneLayouts, ALongLinesLayoutFollowsTypingUndoAndLinesComingBeforeIt)
{
    Shown shown;
    const QString entries = QString::fromUtf16(u"\u0647:5 + \u0644:30 + ").repeated(1000);
    shown.control.setText(QStringLiteral("first\n") + entries + QStringLiteral("\nlast"));
    LineShaper shaper(arial16);
    // Laid out once, and never again.
    shown.piecesOf(1);
    const std::uint64_t laidOut = shown.layouts.linesLaidOut();
    const auto check = [&](qsizetype line) {
        EXPECT_TRUE(samePieces(shown.piecesOf(line), PiecewiseLineLayout(shown.control.text().line(line), shaper)));
        EXPECT_EQ(shown.layouts.linesLaidOut(), laidOut);
    };

    shown.control.moveCursor({1, entries.size()}, nuvrek::ui::Selecting::move);
    for (const QChar c : QString::fromUtf16(u"ab \u0628\u064E 12"))
        shown.control.type(QString(c));
    check(1);
    shown.control.moveCursor({1, 100}, nuvrek::ui::Selecting::move);
    shown.control.type(QString::fromUtf16(u"\u0633"));
    press(shown, Qt::Key_Backspace);
    press(shown, Qt::Key_Backspace);
    check(1);
    press(shown, Qt::Key_Z, Qt::ControlModifier);
    press(shown, Qt::Key_Z, Qt::ControlModifier);
    check(1);
    press(shown, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    check(1);
    // The two Backspaces were one step, the letter typed before them another.
    EXPECT_EQ(shown.control.text().line(1),
              QString(entries).insert(100, QChar(0x0633)) + QString::fromUtf16(u"ab \u0628\u064E 12"));

    // Lines before it: the layout moves with its line.
    shown.control.moveCursor({0, 0}, nuvrek::ui::Selecting::move);
    shown.control.insert(QStringLiteral("new\nlines\n"));
    check(3);
    // A line break typed inside it: the line is laid out anew.
    shown.control.moveCursor({3, 10}, nuvrek::ui::Selecting::move);
    press(shown, Qt::Key_Return);
    EXPECT_TRUE(samePieces(shown.piecesOf(4), PiecewiseLineLayout(shown.control.text().line(4), shaper)));
    EXPECT_EQ(shown.layouts.linesLaidOut(), laidOut + 1);
}

// Random edits of a text of short lines and lines of thousands of
// characters, line breaks typed and taken out, undone and redone, every
// line looked up after each: each long line's layout kept is the layout of
// the line as it stands; undoing everything gives the first text back, and
// redoing everything the last one edited.
TEST(PaneLayouts, FollowRandomEditsUndoAndRedo)
{
    LineShaper shaper(arial16);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        Shown shown;
        const QString first = QStringLiteral("short\n") + randomText(lettersAndNumbers, random, 2500)
                              + QStringLiteral("\nmiddle\n") + randomText(lettersAndNumbers, random, 2500)
                              + QStringLiteral("\nend");
        shown.control.setText(first);
        const auto randomPosition = [&] {
            const auto line =
                static_cast<qsizetype>(random() % static_cast<std::uint32_t>(shown.control.text().lineCount()));
            return TextPosition{line, columnIn(shown.control.text().line(line), random)};
        };
        for (int step = 0; step < 120; ++step) {
            shown.layouts.newView();
            const qsizetype lines = shown.control.text().lineCount();
            for (qsizetype line = 0; line < lines; ++line) {
                const auto* pieces = dynamic_cast<const PiecewiseLineLayout*>(&shown.layouts.layoutOf(line));
                if (pieces) {
                    ASSERT_TRUE(samePieces(*pieces, PiecewiseLineLayout(shown.control.text().line(line), shaper)))
                        << "line " << line << " after step " << step;
                }
            }
            switch (random() % 6) {
                case 0:
                case 1:
                    shown.control.moveCursor(randomPosition(), nuvrek::ui::Selecting::move);
                    shown.control.type(randomText(lettersAndNumbers, random, 1 + static_cast<int>(random() % 3)));
                    break;
                case 2:
                    shown.control.moveCursor(randomPosition(), nuvrek::ui::Selecting::move);
                    shown.control.insert(random() % 2 == 0 ? QStringLiteral("\n") : QStringLiteral("x\ny\n"));
                    break;
                case 3:
                    shown.control.setSelection(randomPosition(), randomPosition());
                    shown.control.deleteSelection();
                    break;
                case 4:
                    shown.control.undo();
                    break;
                default:
                    shown.control.redo();
                    break;
            }
        }
        while (shown.control.canRedo())
            shown.control.redo();
        const QString last = shown.control.text().plainText();
        while (shown.control.canUndo())
            shown.control.undo();
        EXPECT_EQ(shown.control.text().plainText(), first);
        while (shown.control.canRedo())
            shown.control.redo();
        EXPECT_EQ(shown.control.text().plainText(), last);
    }
}

// A line longer than the cache holds stays laid out while the view holds it,
// however many short lines the view lays out after it; the layouts of lines
// out of view go.
TEST(PaneLayouts, ALineLongerThanTheCacheHoldsStaysWhileInView)
{
    Shown shown({512, 5000});
    QString text = QString(6000, QLatin1Char('m'));
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("\nline %1").arg(i);
    shown.control.setText(text);
    for (int view = 0; view < 3; ++view) {
        shown.layouts.newView();
        for (qsizetype line = 0; line <= 30; ++line)
            shown.layouts.layoutOf(line);
        shown.layouts.layoutOf(0);
        EXPECT_EQ(shown.layouts.linesLaidOut(), 31U) << "view " << view;
    }
    // Out of view, it goes when room is needed.
    shown.layouts.newView();
    shown.layouts.layoutOf(35);
    shown.layouts.layoutOf(0);
    EXPECT_EQ(shown.layouts.linesLaidOut(), 33U);
}

}  // namespace
