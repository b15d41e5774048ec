// Tests of a pane's text as lines, its edits and offsets, and its undo history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "ui/pane/EditHistory.h"
#include "ui/pane/PaneText.h"

namespace {

using nuvrek::ui::EditHistory;
using nuvrek::ui::Joining;
using nuvrek::ui::PaneText;
using nuvrek::ui::TextPosition;

PaneText textOf(const QString& text)
{
    PaneText pane;
    pane.setText(text);
    return pane;
}

std::vector<QString> linesOf(const PaneText& text)
{
    std::vector<QString> lines;
    for (qsizetype i = 0; i < text.lineCount(); ++i)
        lines.push_back(text.line(i));
    return lines;
}

TEST(PaneText, EveryKindOfLineBreakStartsOneNewLine)
{
    const QString text = QStringLiteral("a\r\nb\nc\rd") + QChar(QChar::LineSeparator) + QStringLiteral("e")
                         + QChar(QChar::ParagraphSeparator) + QStringLiteral("f\n\r");
    const std::vector<QString> expected{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs, u"f"_qs, {}, {}};
    EXPECT_EQ(linesOf(textOf(text)), expected);

    PaneText inserted = textOf(u"xy"_qs);
    EXPECT_EQ(inserted.insert({0, 1}, text), (TextPosition{7, 0}));
    EXPECT_EQ(inserted.plainText(), u"xa\nb\nc\nd\ne\nf\n\ny"_qs);
}

TEST(PaneText, EmptyTextIsOneEmptyLine)
{
    const PaneText text;
    EXPECT_EQ(text.lineCount(), 1);
    EXPECT_EQ(text.end(), (TextPosition{0, 0}));
    EXPECT_EQ(text.plainText(), QString());
}

struct EditCase {
    const char* name;
    QString before;
    TextPosition from, to;
    QString inserted;
    QString after;
    TextPosition end;
};

class PaneTextEdits : public ::testing::TestWithParam<EditCase> {};

// An edit is a removal and then an insertion at the same place: what every
// key, paste and undo of a pane comes down to.
TEST_P(PaneTextEdits, RemoveThenInsertGivesTheTextAndItsEnd)
{
    const EditCase& edit = GetParam();
    PaneText text = textOf(edit.before);
    const QString removed = text.text(edit.from, edit.to);
    text.remove(edit.from, edit.to);
    EXPECT_EQ(text.insert(edit.from, edit.inserted), edit.end);
    EXPECT_EQ(text.plainText(), edit.after);
    EXPECT_EQ(PaneText::endAfter(edit.from, edit.inserted), edit.end);

    // Taking the edit back gives the text it started from.
    text.remove(edit.from, edit.end);
    text.insert(edit.from, removed);
    EXPECT_EQ(text.plainText(), edit.before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaneTextEdits,
    ::testing::Values(EditCase{"typed_into_a_line", u"abcd"_qs, {0, 2}, {0, 2}, u"x"_qs, u"abxcd"_qs, {0, 3}},
                      EditCase{
                          "lines_into_a_line", u"abcd"_qs, {0, 2}, {0, 2}, u"1\n2\n3"_qs, u"ab1\n2\n3cd"_qs, {2, 1}},
                      EditCase{"across_lines", u"ab\ncd\nef"_qs, {0, 1}, {2, 1}, u"X"_qs, u"aXf"_qs, {0, 2}},
                      EditCase{"a_line_break_away", u"ab\ncd"_qs, {0, 2}, {1, 0}, {}, u"abcd"_qs, {0, 2}},
                      EditCase{"at_the_end", u"ab\n"_qs, {1, 0}, {1, 0}, u"c\n"_qs, u"ab\nc\n"_qs, {2, 0}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PaneText, RangesMayRunBackwardsAndPositionsOutsideTheTextStandAtItsEnd)
{
    PaneText text = textOf(u"ab\ncd"_qs);
    EXPECT_EQ(text.text({1, 1}, {0, 1}), u"b\nc"_qs);
    text.remove({1, 1}, {0, 1});
    EXPECT_EQ(text.plainText(), u"ad"_qs);
    EXPECT_EQ(text.insert({5, 9}, u"!"_qs), (TextPosition{0, 3}));
    EXPECT_EQ(text.plainText(), u"ad!"_qs);
}

TEST(PaneText, OffsetsCountALineBreakAsOneCharacter)
{
    const PaneText text = textOf(u"ab\n\ncde\n"_qs);
    const QString plain = text.plainText();
    for (qsizetype offset = 0; offset <= plain.size(); ++offset) {
        const TextPosition at = text.positionAt(offset);
        EXPECT_EQ(text.offsetOf(at), offset);
        EXPECT_EQ(text.text({}, at), plain.left(offset)) << offset;
    }
    EXPECT_EQ(text.positionAt(99), text.end());
}

// A run of typing is one step to undo, spaces and all; a line break typed
// is a step of its own, and the typing after it another.
TEST(EditHistory, ARunOfTypingIsOneStepAndALineBreakOneOfItsOwn)
{
    PaneText text;
    EditHistory history;
    TextPosition at;
    for (const QChar c : u"ab cd\nef"_qs) {
        history.record({at, {}, QString(c)}, c == u'\n' ? Joining::alone : Joining::typed);
        at = text.insert(at, QString(c));
    }
    EXPECT_EQ(history.undo(text), (TextPosition{1, 0}));
    EXPECT_EQ(text.plainText(), u"ab cd\n"_qs);
    EXPECT_EQ(history.undo(text), (TextPosition{0, 5}));
    EXPECT_EQ(history.undo(text), (TextPosition{0, 0}));
    EXPECT_EQ(text.plainText(), QString());
    EXPECT_FALSE(history.canUndo());

    EXPECT_EQ(history.redo(text), (TextPosition{0, 5}));
    EXPECT_EQ(history.redo(text), (TextPosition{1, 0}));
    EXPECT_EQ(history.redo(text), (TextPosition{1, 2}));
    EXPECT_EQ(text.plainText(), u"ab cd\nef"_qs);
    EXPECT_FALSE(history.canRedo());
}

// Backspace and Delete each take one character; a run of them next to each
// other comes back at once, wherever the run went.
TEST(EditHistory, ARunOfDeletingIsOneStep)
{
    PaneText text = textOf(u"abcdefgh"_qs);
    EditHistory history;
    const auto take = [&](qsizetype column) {
        const TextPosition at{0, column};
        const TextPosition after{0, column + 1};
        history.record({at, text.text(at, after), {}}, Joining::deletedOne);
        text.remove(at, after);
    };
    take(3);  // Delete before d, then Backspace twice, then Delete again.
    take(2);
    take(1);
    take(1);
    EXPECT_EQ(text.plainText(), u"afgh"_qs);
    // Not next to the run: a step of its own.
    take(3);
    history.undo(text);
    EXPECT_EQ(text.plainText(), u"afgh"_qs);
    history.undo(text);
    EXPECT_EQ(text.plainText(), u"abcdefgh"_qs);
    EXPECT_FALSE(history.canUndo());
}

TEST(EditHistory, ARecordedEditClearsWhatCouldBeRedoneAndAPasteStandsAlone)
{
    PaneText text = textOf(u"one\ntwo"_qs);
    EditHistory history;
    // "one\ntw" replaced by a pasted text, then a letter typed after it.
    history.record({{0, 0}, text.text({0, 0}, {1, 2}), u"x\ny"_qs}, Joining::inserted);
    text.remove({0, 0}, {1, 2});
    TextPosition at = text.insert({0, 0}, u"x\ny"_qs);
    // A letter typed before the paste is no part of it.
    history.record({{0, 0}, {}, u"!"_qs}, Joining::typed);
    at = text.insert({0, 0}, u"!"_qs);
    EXPECT_EQ(text.plainText(), u"!x\nyo"_qs);

    history.undo(text);
    EXPECT_EQ(text.plainText(), u"x\nyo"_qs);
    history.undo(text);
    EXPECT_EQ(text.plainText(), u"one\ntwo"_qs);

    history.redo(text);
    history.record({{0, 0}, {}, u"!"_qs}, Joining::typed);
    text.insert({0, 0}, u"!"_qs);
    EXPECT_FALSE(history.canRedo());
    history.undo(text);
    history.undo(text);
    EXPECT_EQ(text.plainText(), u"one\ntwo"_qs);
}

}  // namespace
