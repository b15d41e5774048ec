// Tests of what the panes and fields refuse: characters their code page cannot hold, and Alt with a letter.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "NamedRows.h"
#include "WindowTestSupport.h"
#include "ui/CodePage.h"
#include "ui/Field.h"
#include "ui/pane/Pane.h"

namespace {

using nuvrek::ui::Charset;
using nuvrek::ui::Field;
using nuvrek::ui::Pane;

// A pane or a field, driven the way a user drives it, and read as bytes.
struct Control {
    std::unique_ptr<QWidget> widget;
    std::function<std::string()> bytes;
    std::function<void()> paste;
};

Control makePane(Charset charset)
{
    auto pane = std::make_unique<Pane>(charset, nullptr);
    Pane* raw = pane.get();
    return {std::move(pane), [raw] { return raw->lines().text(); }, [raw] { raw->paste(); }};
}

Control makeField(Charset charset)
{
    auto field = std::make_unique<Field>(charset, nullptr);
    Field* raw = field.get();
    return {std::move(field), [raw] { return raw->bytes(); }, [raw] { raw->paste(); }};
}

void typeKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(&widget, &release);
}

// Each character as its own key press, as a keyboard layout delivers it; a
// character beyond the 16-bit range comes as one press of its two halves, and
// a line feed as the Enter key.
void typeText(QWidget& widget, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\n')) {
            typeKey(widget, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            continue;
        }
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        typeKey(widget, Qt::Key_unknown, Qt::NoModifier, text.mid(i, length));
        i += length - 1;
    }
}

// What a control holds after `input` is typed, pasted or composed into it.
struct HoldCase {
    const char* name;
    std::function<Control()> make;
    const char* input;  // UTF-8
    std::string held;
};

class RefusesWhatItsCodePageCannotHold : public ::testing::TestWithParam<HoldCase> {};

TEST_P(RefusesWhatItsCodePageCannotHold, WhenTyped)
{
    Control control = GetParam().make();
    typeText(*control.widget, QString::fromUtf8(GetParam().input));
    EXPECT_EQ(control.bytes(), GetParam().held);
}

TEST_P(RefusesWhatItsCodePageCannotHold, WhenPastedTheRestGoesIn)
{
    Control control = GetParam().make();
    QApplication::clipboard()->setText(QString::fromUtf8(GetParam().input));
    control.paste();
    EXPECT_EQ(control.bytes(), GetParam().held);
}

TEST_P(RefusesWhatItsCodePageCannotHold, WhenComposedByAnInputMethod)
{
    Control control = GetParam().make();
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8(GetParam().input));
    QCoreApplication::sendEvent(control.widget.get(), &composed);
    EXPECT_EQ(control.bytes(), GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(Controls, RefusesWhatItsCodePageCannotHold,
                         ::testing::Values(
                             // Cyrillic and CJK are in no Windows-1256 byte; e acute and the euro sign are.
                             HoldCase{"entry_line_arabic", [] { return makeField(Charset::arabic); },
                                      "a\xD0\xB6\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD"
                                      "b",
                                      "a\xE9\x80"
                                      "b"},
                             HoldCase{"verse_and_report_pane_arabic", [] { return makePane(Charset::arabic); },
                                      "a\xD0\xB6\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD"
                                      "b",
                                      "a\xE9\x80"
                                      "b"},
                             // Beh is Arabic; g breve is Windows-1254's F0.
                             HoldCase{"number_pane_turkish", [] { return makePane(Charset::turkish); },
                                      "1\xD8\xA8\xC4\x9F"
                                      "2",
                                      "1\xF0"
                                      "2"},
                             HoldCase{"results_pane_western", [] { return makePane(Charset::standard); },
                                      "1\xD8\xA8\xC3\xA9"
                                      "2",
                                      "1\xE9"
                                      "2"},
                             HoldCase{"divisor_field_western", [] { return makeField(Charset::standard); },
                                      "1\xD0\xB6"
                                      "9",
                                      "19"},
                             // A character outside the 16-bit range: both its halves stay out.
                             HoldCase{"pane_emoji", [] { return makePane(Charset::arabic); },
                                      "a\xF0\x9F\x98\x80"
                                      "b",
                                      "ab"},
                             HoldCase{"field_emoji", [] { return makeField(Charset::arabic); },
                                      "a\xF0\x9F\x98\x80"
                                      "b",
                                      "ab"},
                             // Line breaks pass in a pane.
                             HoldCase{"pane_line_break", [] { return makePane(Charset::arabic); }, "a\xD0\xB6\nb",
                                      "a\r\nb"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Field, PasteInTheMiddleKeepsTheCaretAfterWhatWentIn)
{
    Field field(Charset::arabic, nullptr);
    field.setBytes("ab");
    field.setCursorPosition(1);
    QApplication::clipboard()->setText(QString::fromUtf8("\xD0\xB6x\xE4\xB8\xAD"));
    field.paste();
    EXPECT_EQ(field.bytes(), "axb");
    EXPECT_EQ(field.cursorPosition(), 2);
}

// The menus have no keyboard shortcuts: Alt with a letter types nothing.
struct AltCase {
    const char* name;
    std::function<Control()> make;
    Qt::KeyboardModifiers modifiers;
};

class AltWithALetter : public ::testing::TestWithParam<AltCase> {};

TEST_P(AltWithALetter, TypesNothing)
{
    Control control = GetParam().make();
    typeText(*control.widget, QStringLiteral("a"));
    typeKey(*control.widget, Qt::Key_W, GetParam().modifiers, QStringLiteral("w"));
    typeText(*control.widget, QStringLiteral("b"));
    EXPECT_EQ(control.bytes(), "ab");
}

INSTANTIATE_TEST_SUITE_P(
    Controls, AltWithALetter,
    ::testing::Values(
        AltCase{"pane_alt", [] { return makePane(Charset::arabic); }, Qt::AltModifier},
        AltCase{"pane_alt_shift", [] { return makePane(Charset::arabic); }, Qt::AltModifier | Qt::ShiftModifier},
        AltCase{"field_alt", [] { return makeField(Charset::arabic); }, Qt::AltModifier},
        AltCase{"field_alt_shift", [] { return makeField(Charset::standard); }, Qt::AltModifier | Qt::ShiftModifier}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
