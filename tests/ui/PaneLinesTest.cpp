#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "Arabic.h"
#include "ui/CodePage.h"
#include "ui/Pane.h"
#include "NamedRows.h"
#include "WindowTestSupport.h"
#include "core/errors.h"
#include "core/text/TextLines.h"

namespace {

using nuvrek::Text;
using nuvrek::TextLines;
using nuvrek::ui::arabicCharset;
using nuvrek::ui::defaultCharset;
using nuvrek::ui::Pane;
using nuvrek::ui::turkishCharset;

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
    Pane pane(arabicCharset, nullptr);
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
        ModelCase{"empty_pane", {}},
        ModelCase{"appended_lines", {{Step::Append, bism}, {Step::Append, allah}}},
        ModelCase{"one_empty_line", {{Step::Append, ""}}},
        ModelCase{"empty_lines_between", {{Step::Append, bism}, {Step::Append, ""}, {Step::Append, ""}, {Step::Append, allah}}},
        ModelCase{"append_after_text_without_final_break", {{Step::SetText, bism}, {Step::Append, allah}}},
        ModelCase{"append_after_final_break", {{Step::SetText, bism + "\r\n"}, {Step::Append, allah}}},
        ModelCase{"breaks_inside_an_appended_line", {{Step::Append, "a\r\nb\nc\rd"}, {Step::Append, "e"}}},
        ModelCase{"mixed_breaks_in_a_text", {{Step::SetText, "a\r\nb\nc\rd\n\re"}}},
        ModelCase{"text_of_one_break", {{Step::SetText, "\r\n"}}},
        ModelCase{"text_of_breaks_only", {{Step::SetText, "\r\n\n\r"}}},
        ModelCase{"clear_then_append", {{Step::SetText, bism + "\r\n" + allah}, {Step::Clear, ""}, {Step::Append, allah}}},
        ModelCase{"cleared", {{Step::Append, bism}, {Step::Clear, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PaneLines, LongLineReadsAsItsFirst4096Bytes)
{
    Pane pane(arabicCharset, nullptr);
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
    Pane pane(arabicCharset, nullptr);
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
    int charset;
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
                         ::testing::Values(CodePageCase{"arabic_windows_1256", arabicCharset},
                                           CodePageCase{"turkish_windows_1254", turkishCharset},
                                           CodePageCase{"default_windows_1252", defaultCharset}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PaneLines, SelectedTextHasCrLfBetweenLines)
{
    Pane pane(arabicCharset, nullptr);
    pane.lines().setText(bism + "\r\n" + allah + "\r\n");
    EXPECT_EQ(pane.lines().selectedText(), "");

    QTextCursor cursor = pane.textCursor();
    cursor.setPosition(1);
    cursor.setPosition(6, QTextCursor::KeepAnchor);  // from inside bism to inside allah
    pane.setTextCursor(cursor);
    EXPECT_EQ(pane.lines().selectedText(), bism.substr(1) + "\r\n" + allah.substr(0, 2));
}

TEST(PaneLines, CharacterSetChangesHowBytesShowNotTheBytes)
{
    Pane pane(arabicCharset, nullptr);
    const std::string bytes = "\xC7\xF0\xFD";
    pane.lines().setText(bytes);
    const QString shownAsArabic = pane.toPlainText();

    pane.setCharset(turkishCharset);
    EXPECT_EQ(pane.lines().text(), bytes);
    EXPECT_NE(pane.toPlainText(), shownAsArabic);
    EXPECT_EQ(pane.toPlainText(), QString::fromUtf8("\xC3\x87\xC4\x9F\xC4\xB1"));  // Ç ğ ı
}

TEST(PaneLines, CharacterOutsideTheCodePageReachesTheCoreAsOneByte)
{
    Pane pane(arabicCharset, nullptr);
    pane.insertPlainText(QString(QChar(0x4E00)) + QString::fromUtf8("\xD8\xA7"));  // a CJK ideograph, then alef
    EXPECT_EQ(pane.lines().text(), "\x1A" + arabic::alef);

    // The failed conversion leaves the code page's converter working.
    pane.lines().setText(arabic::bism);
    EXPECT_EQ(pane.lines().text(), arabic::bism);
}

TEST(Pane, ArabicLineIsLeftToRightAndStartsAtTheLeft)
{
    Pane pane(arabicCharset, nullptr);
    pane.setFont(QFont(QStringLiteral("Arial"), 16));
    pane.resize(500, 120);
    pane.lines().setText("1:1 " + bism);
    pane.lines().append(allah);
    pane.show();
    uitest::processEvents();

    for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next())
        EXPECT_EQ(block.textDirection(), Qt::LeftToRight) << block.blockNumber();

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

TEST(Pane, ShiftEnterStartsANewLine)
{
    Pane pane(arabicCharset, nullptr);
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
    Pane pane(arabicCharset, nullptr);
    QApplication::clipboard()->setText(QStringLiteral("a") + QChar(QChar::LineSeparator) + QStringLiteral("b"));
    pane.paste();
    EXPECT_EQ(pane.lines().text(), "a\r\nb");
}

TEST(Pane, NeverWrapsAndShowsBothScrollBars)
{
    Pane pane(arabicCharset, nullptr);
    EXPECT_EQ(pane.lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(pane.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(pane.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_FALSE(pane.isReadOnly());
}

}  // namespace
