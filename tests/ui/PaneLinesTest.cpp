// Tests of a pane as a line list: its lines and bytes in each code page, its layout, copy and paste.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "Arabic.h"
#include "NamedRows.h"
#include "WindowTestSupport.h"
#include "core/errors.h"
#include "core/text/TextLines.h"
#include "ui/CodePage.h"
#include "ui/Unit1.h"
#include "ui/pane/Pane.h"

namespace {

using nuvrek::Text;
using nuvrek::TextLines;
using nuvrek::ui::Charset;
using nuvrek::ui::Pane;

// One step done to a line list.
struct Step {
    enum Kind { Clear, Append, SetText } kind;
    std::string bytes;
};

struct ModelCase {
    const char* name;
    std::vector<Step> steps;
};

void run(const std::vector<Step>& steps, nuvrek::LineList& lines, auto setText)
{
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::Clear:
                lines.clear();
                break;
            case Step::Append:
                lines.append(step.bytes);
                break;
            case Step::SetText:
                setText(step.bytes);
                break;
        }
    }
}

// The pane behaves exactly as the in-memory model: the same whole text, the
// same count and the same lines.
void expectSameAsModel(const nuvrek::LineList& pane, const TextLines& model)
{
    EXPECT_EQ(pane.text(), model.text());
    ASSERT_EQ(pane.count(), model.count());
    for (std::int32_t i = 0; i < model.count(); ++i)
        EXPECT_EQ(pane.line(i), model.line(i)) << "line " << i;
}

class PaneMatchesModel : public ::testing::TestWithParam<ModelCase> {};

TEST_P(PaneMatchesModel, SameTextCountAndLines)
{
    Pane pane(Charset::arabic, nullptr);
    TextLines model;
    run(GetParam().steps, pane.lines(), [&](const std::string& bytes) { pane.lines().setText(bytes); });
    run(GetParam().steps, model, [&](const std::string& bytes) { model.setText(bytes); });
    expectSameAsModel(pane.lines(), model);
}

const std::string bism = arabic::bism;
const std::string allah = arabic::allah;

INSTANTIATE_TEST_SUITE_P(
    LineList, PaneMatchesModel,
    ::testing::Values(
        ModelCase{"empty_pane", {}}, ModelCase{"appended_lines", {{Step::Append, bism}, {Step::Append, allah}}},
        ModelCase{"one_empty_line", {{Step::Append, ""}}},
        ModelCase{"empty_lines_between",
                  {{Step::Append, bism}, {Step::Append, ""}, {Step::Append, ""}, {Step::Append, allah}}},
        ModelCase{"append_after_text_without_final_break", {{Step::SetText, bism}, {Step::Append, allah}}},
        ModelCase{"append_after_final_break", {{Step::SetText, bism + "\r\n"}, {Step::Append, allah}}},
        ModelCase{"breaks_inside_an_appended_line", {{Step::Append, "a\r\nb\nc\rd"}, {Step::Append, "e"}}},
        ModelCase{"mixed_breaks_in_a_text", {{Step::SetText, "a\r\nb\nc\rd\n\re"}}},
        ModelCase{"text_of_one_break", {{Step::SetText, "\r\n"}}},
        ModelCase{"text_of_breaks_only", {{Step::SetText, "\r\n\n\r"}}},
        ModelCase{"clear_then_append",
                  {{Step::SetText, bism + "\r\n" + allah}, {Step::Clear, ""}, {Step::Append, allah}}},
        ModelCase{"cleared", {{Step::Append, bism}, {Step::Clear, ""}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PaneLines, LongLineReadsAsItsFirst4096Bytes)
{
    Pane pane(Charset::arabic, nullptr);
    std::string longLine;
    while (longLine.size() < 5000)
        longLine += bism + ' ';
    pane.lines().setText(longLine + "\r\n" + allah);

    EXPECT_EQ(pane.lines().line(0), longLine.substr(0, 4096));
    EXPECT_EQ(pane.lines().line(1), allah);
    EXPECT_EQ(pane.lines().text(), longLine + "\r\n" + allah);
}

TEST(PaneLines, LineOutsideTheCountRaisesListIndexError)
{
    Pane pane(Charset::arabic, nullptr);
    pane.lines().setText("a\r\nb\r\n");
    for (const std::int32_t index : {-1, 2, 3}) {
        SCOPED_TRACE(index);
        try {
            (void)pane.lines().line(index);
            ADD_FAILURE() << "no error";
        } catch (const nuvrek::EStringListError& error) {
            EXPECT_EQ(std::string(error.what()), "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
}

struct CodePageCase {
    const char* name;
    Charset charset;
};

class EveryByte : public ::testing::TestWithParam<CodePageCase> {};

std::string bytes01ToFF()
{
    std::string bytes;
    for (int b = 1; b <= 0xFF; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

// 0A and 0D are line breaks and come back as the model's CR LF; every other
// byte comes back as itself, whichever way it went in.
TEST_P(EveryByte, SurvivesTheRoundTripThroughThePane)
{
    const std::string all = bytes01ToFF();
    const TextLines model(all);
    Pane pane(GetParam().charset, nullptr);

    pane.lines().setText(all);
    expectSameAsModel(pane.lines(), model);

    pane.lines().clear();
    pane.lines().append(all);
    EXPECT_EQ(pane.lines().text(), model.text() + "\r\n");

    pane.selectAll();
    EXPECT_EQ(pane.lines().selectedText(), model.text() + "\r\n");

    for (int b = 1; b <= 0xFF; ++b) {
        if (b == '\r' || b == '\n')
            continue;
        const std::string one(1, static_cast<char>(b));
        pane.lines().setText(one);
        EXPECT_EQ(pane.lines().line(0), one) << "byte " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(CodePages, EveryByte,
                         ::testing::Values(CodePageCase{"arabic_windows_1256", Charset::arabic},
                                           CodePageCase{"turkish_windows_1254", Charset::turkish},
                                           CodePageCase{"default_windows_1252", Charset::standard}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PaneLines, SelectedTextHasCrLfBetweenLines)
{
    Pane pane(Charset::arabic, nullptr);
    pane.lines().setText(bism + "\r\n" + allah + "\r\n");
    EXPECT_EQ(pane.lines().selectedText(), "");

    pane.select(1, 6);  // from inside bism to inside allah
    EXPECT_EQ(pane.lines().selectedText(), bism.substr(1) + "\r\n" + allah.substr(0, 2));
}

TEST(PaneLines, CharacterSetChangesHowBytesShowNotTheBytes)
{
    Pane pane(Charset::arabic, nullptr);
    const std::string bytes = "\xC7\xF0\xFD";
    pane.lines().setText(bytes);
    const QString shownAsArabic = pane.toPlainText();

    pane.setCharset(Charset::turkish);
    EXPECT_EQ(pane.lines().text(), bytes);
    EXPECT_NE(pane.toPlainText(), shownAsArabic);
    EXPECT_EQ(pane.toPlainText(), QString::fromUtf8("\xC3\x87\xC4\x9F\xC4\xB1"));  // Ç ğ ı
}

TEST(PaneLines, CharacterOutsideTheCodePageReachesTheCoreAsOneByte)
{
    Pane pane(Charset::arabic, nullptr);
    pane.appendPlainText(QString(QChar(0x4E00)) + QString::fromUtf8("\xD8\xA7"));  // a CJK ideograph, then alef
    EXPECT_EQ(pane.lines().text(), "\x1A" + arabic::alef);

    // The failed conversion leaves the code page's converter working.
    pane.lines().setText(arabic::bism);
    EXPECT_EQ(pane.lines().text(), arabic::bism);
}

TEST(Pane, ArabicLineStartsAtTheLeft)
{
    Pane pane(Charset::arabic, nullptr);
    pane.setFont(QFont(QStringLiteral("Arial"), 16));
    pane.resize(500, 120);
    pane.lines().setText("1:1 " + bism);
    pane.lines().append(allah);
    pane.show();
    uitest::processEvents();

    // The ink of the short lines lies in the left third of the pane.
    const QImage image = pane.viewport()->grab().toImage();
    int rightmostInk = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                rightmostInk = std::max(rightmostInk, x);
    EXPECT_GT(rightmostInk, 0);
    EXPECT_LT(rightmostInk, image.width() / 3);
}

// However a line got into the pane, it is laid out left to right from the left
// edge: a verse reference before Arabic stays at the left, before the Arabic,
// and the Arabic keeps its own right-to-left order.
struct DirectionCase {
    const char* name;
    void (*fill)(Pane& pane);
};

// Every non-empty line of `pane` is a reference "1:n " and then bism.
void expectReferenceLeftOfTheArabic(const Pane& pane)
{
    const int reference = 4;
    const auto arabicLength = static_cast<qsizetype>(bism.size());
    const nuvrek::ui::PaneText& text = pane.content();
    ASSERT_GE(text.lineCount(), 2);
    for (qsizetype line = 0; line < text.lineCount(); ++line) {
        if (text.line(line).isEmpty())
            continue;
        SCOPED_TRACE(testing::Message() << "line " << line);
        ASSERT_EQ(text.line(line).size(), reference + arabicLength);
        const auto xOf = [&](qsizetype column) { return pane.cursorRect({line, column}).x(); };
        // The reference reads from the left edge onwards.
        EXPECT_LT(xOf(0), 10);
        EXPECT_LT(xOf(0), xOf(1));
        EXPECT_LT(xOf(1), xOf(3));
        // Every edge of an Arabic letter lies right of the reference...
        for (qsizetype i = reference; i <= reference + arabicLength; ++i)
            EXPECT_GE(xOf(i), xOf(3)) << "position " << i;
        // ... and each letter lies left of the one before it: the edge after
        // a letter is its left edge.
        for (qsizetype i = reference + 1; i < reference + arabicLength; ++i)
            EXPECT_GT(xOf(i), xOf(i + 1)) << "position " << i;
    }
}

class EveryLineLeftToRight : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(EveryLineLeftToRight, ReferenceLeftOfTheArabicWhichRunsRightToLeft)
{
    Pane pane(Charset::arabic, nullptr);
    pane.setFont(QFont(QStringLiteral("Arial"), 16));
    pane.resize(500, 160);
    GetParam().fill(pane);
    pane.show();
    uitest::processEvents();
    expectReferenceLeftOfTheArabic(pane);
}

// The verse pane as the window fills it, at start and after the Font command.
TEST(VersePane, ReferenceLeftOfTheArabicAtStartAndAfterAFontChange)
{
    uitest::WorkingFolder folder;
    folder.writeVerseFile("1:1 " + bism + "\r\n1:2 " + bism + "\r\n");
    uitest::RecordingSeams record;
    record.answer = QFont(QStringLiteral("Arial"), 20);
    nuvrek::ui::TForm1 form(record.seams());
    form.show();
    // A window manager frames the window and so resizes it once more.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(50);
    expectReferenceLeftOfTheArabic(*form.Memo1);

    form.Font1->trigger();
    uitest::processEvents();
    expectReferenceLeftOfTheArabic(*form.Memo1);
    EXPECT_TRUE(record.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Filled, EveryLineLeftToRight,
    ::testing::Values(DirectionCase{"set_text",
                                    [](Pane& pane) { pane.lines().setText("1:1 " + bism + "\r\n1:2 " + bism); }},
                      DirectionCase{"appended",
                                    [](Pane& pane) {
                                        pane.lines().append("1:1 " + bism);
                                        pane.lines().append("1:2 " + bism);
                                    }},
                      DirectionCase{"typed_after_enter",
                                    [](Pane& pane) {
                                        pane.lines().setText("1:1 " + bism);
                                        pane.setCursorPosition(pane.content().end());
                                        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                                                        QStringLiteral("\r"));
                                        QCoreApplication::sendEvent(&pane, &enter);
                                        pane.insertPlainText(nuvrek::ui::decodeBytes("1:2 " + bism, Charset::arabic));
                                    }},
                      DirectionCase{"pasted",
                                    [](Pane& pane) {
                                        QApplication::clipboard()->setText(
                                            nuvrek::ui::decodeBytes("1:1 " + bism + "\n1:2 " + bism, Charset::arabic));
                                        pane.paste();
                                    }},
                      DirectionCase{"after_a_new_charset",
                                    [](Pane& pane) {
                                        pane.setCharset(Charset::turkish);
                                        pane.lines().setText("1:1 " + bism + "\r\n1:2 " + bism);
                                        pane.setCharset(Charset::arabic);
                                    }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Pane, ShiftEnterStartsANewLine)
{
    Pane pane(Charset::arabic, nullptr);
    auto key = [&](int code, Qt::KeyboardModifiers modifiers, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
        QCoreApplication::sendEvent(&pane, &press);
    };
    key(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    key(Qt::Key_Return, Qt::ShiftModifier, QStringLiteral("\r"));
    key(Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    EXPECT_EQ(pane.lines().text(), "a\r\nb");
    EXPECT_EQ(pane.lines().count(), 2);
}

TEST(Pane, PastedLineSeparatorStartsANewLine)
{
    Pane pane(Charset::arabic, nullptr);
    QApplication::clipboard()->setText(QStringLiteral("a") + QChar(QChar::LineSeparator) + QStringLiteral("b"));
    pane.paste();
    EXPECT_EQ(pane.lines().text(), "a\r\nb");
}

// Copied, a selection is its text alone, a line feed between its lines, and
// pasted back it gives the same bytes.
TEST(Pane, CopiedSelectionIsPlainTextThatPastesBackTheSameBytes)
{
    Pane pane(Charset::arabic, nullptr);
    pane.lines().setText(bism + "\r\n\r\n" + allah + " 19");
    pane.selectAll();
    pane.copy();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->formats(), QStringList{QStringLiteral("text/plain")});
    EXPECT_EQ(copied->text(), nuvrek::ui::decodeBytes(bism + "\n\n" + allah + " 19", Charset::arabic));

    Pane other(Charset::arabic, nullptr);
    other.paste();
    EXPECT_EQ(other.lines().text(), bism + "\r\n\r\n" + allah + " 19");
}

TEST(Pane, NeverWrapsAndShowsBothScrollBars)
{
    Pane pane(Charset::arabic, nullptr);
    EXPECT_EQ(pane.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(pane.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // A line wider than the pane stays one line and scrolls sideways.
    pane.resize(200, 100);
    pane.lines().setText(std::string(500, 'a'));
    pane.show();
    uitest::processEvents();
    EXPECT_GT(pane.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(pane.verticalScrollBar()->maximum(), 0);
}

// The pane decodes its text line by line, each byte through a table: every
// byte of every code page shows as the code page's decoder shows it, and a
// text of every byte between breaks of each kind makes the lines of the
// text decoded whole.
TEST(PaneLines, DecodedLineByLineAsTheCodePageDecodesTheWholeText)
{
    std::string bytes;
    for (int b = 0; b <= 0xFF; ++b)
        bytes += static_cast<char>(b);
    const std::string text = bytes + "\r\n" + bytes + "\n\r" + bytes + "\r";
    for (const Charset charset : {Charset::arabic, Charset::turkish, Charset::standard}) {
        SCOPED_TRACE(nuvrek::ui::codePageName(charset));
        QStringDecoder decoder(nuvrek::ui::codePageName(charset), QStringConverter::Flag::Stateless);
        const QString whole = decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
        EXPECT_EQ(nuvrek::ui::decodeBytes(text, charset), whole);
        Pane pane(charset, nullptr);
        pane.lines().setText(text);
        EXPECT_EQ(pane.toPlainText(), QString(whole)
                                          .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                          .replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }
}

}  // namespace
