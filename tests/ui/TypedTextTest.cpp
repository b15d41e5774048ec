// Tests of what the panes and fields refuse: characters their code page cannot hold, and Alt with a letter.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "NamedRows.h"
#include "WindowTestSupport.h"
#include "ui/CodePage.h"
#include "ui/Field.h"
#include "ui/Unit1.h"
#include "ui/pane/Pane.h"

namespace {

using nuvrek::ui::Charset;
using nuvrek::ui::Field;
using nuvrek::ui::Pane;

// A pane or a field, driven the way a user drives it, and read as bytes.
struct Control {
    // The two functions hold a raw pointer to the widget that this Control owns; moving the
    // Control moves the unique_ptr, not the widget, so they stay valid as long as the Control is
    // alive.
    std::unique_ptr<QWidget> widget;
    std::function<std::string()> bytes;
    std::function<void()> paste;
};

Control makePane(Charset charset)
{
    // Made without a parent; the Control alone owns it.
    auto pane = std::make_unique<Pane>(charset, nullptr);
    Pane* raw = pane.get();
    // The raw pointer is taken before the unique_ptr is moved into the Control.
    return {std::move(pane), [raw] { return raw->lines().text(); }, [raw] { raw->paste(); }};
}

Control makeField(Charset charset)
{
    auto field = std::make_unique<Field>(charset, nullptr);
    Field* raw = field.get();
    return {std::move(field), [raw] { return raw->bytes(); }, [raw] { raw->paste(); }};
}

// Press and release go straight to the widget, not to the focused one; the event's text carries
// the character.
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
            // The Return key carries "\r" as its text, as a keyboard does.
            typeKey(widget, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            continue;
        }
        // For a pair the loop skips the low half: an emoji at i gives a length of 2, i grows by
        // one here, and the loop's ++i moves past it.
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        typeKey(widget, Qt::Key_unknown, Qt::NoModifier, text.mid(i, length));
        i += length - 1;
    }
}

// What a control holds after `input` is typed, pasted or composed into it.
struct HoldCase {
    const char* name;
    // Called once per test, so each test starts from an empty control.
    std::function<Control()> make;
    const char* input;  // UTF-8
    // The bytes expected, in the control's own code page.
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
    // The whole input goes onto the clipboard, and the control pastes it in one step.
    QApplication::clipboard()->setText(QString::fromUtf8(GetParam().input));
    control.paste();
    EXPECT_EQ(control.bytes(), GetParam().held);
}

TEST_P(RefusesWhatItsCodePageCannotHold, WhenComposedByAnInputMethod)
{
    Control control = GetParam().make();
    // Only a commit string, with no preedit text, as an input method sends on completion.
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8(GetParam().input));
    QCoreApplication::sendEvent(control.widget.get(), &composed);
    EXPECT_EQ(control.bytes(), GetParam().held);
}

// Each case runs three ways: typed, pasted and composed.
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

// The caret stands between a and b; only the x in the pasted text can be held, so the caret ends
// after it, at 2, whatever else was pasted.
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
    // Key_W with Alt sits between two letters typed plainly, so anything it inserted would land
    // between a and b.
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

// How a text reaches a control.
enum class Entry { typed, pasted, composed };

// Brings one text in by one of the three routes that the held-bytes tests use, so a case can pick
// its route.
void enter(Control& control, Entry entry, const QString& text)
{
    switch (entry) {
        case Entry::typed:
            typeText(*control.widget, text);
            break;
        case Entry::pasted:
            QApplication::clipboard()->setText(text);
            control.paste();
            break;
        // The braces give the event a scope of its own inside the switch.
        case Entry::composed: {
            QInputMethodEvent composed;
            composed.setCommitString(text);
            QCoreApplication::sendEvent(control.widget.get(), &composed);
            break;
        }
    }
}

// A character refused is named at the caret with the reason, whichever way
// it came; the rest goes in.
struct NoticeCase {
    const char* name;
    std::function<Control()> make;
    Entry entry;
    const char* input;  // UTF-8
    std::string held;
    const char* notice;  // UTF-8; empty when nothing is refused
};

class RefusedCharacter : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(RefusedCharacter, IsNamedAtTheCaret)
{
    const NoticeCase& testCase = GetParam();
    Control control = testCase.make();
    // The tooltip is hidden before entry, so a notice left over from an earlier case cannot pass
    // as this one's.
    control.widget->show();
    control.widget->setFocus();
    QToolTip::hideText();
    enter(control, testCase.entry, QString::fromUtf8(testCase.input));
    EXPECT_EQ(control.bytes(), testCase.held);
    const QString notice = QString::fromUtf8(testCase.notice);
    // The tooltip must be up exactly when a notice is expected, and down when nothing was refused.
    EXPECT_EQ(QToolTip::isVisible(), !notice.isEmpty());
    if (!notice.isEmpty()) {
        // Compared as std::string so that a failure prints readable UTF-8.
        EXPECT_EQ(QToolTip::text().toStdString(), notice.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, RefusedCharacter,
    ::testing::Values(
        NoticeCase{"pane_typed_farsi_yeh", [] { return makePane(Charset::arabic); }, Entry::typed, "\xD8\xA8\xDB\x8C",
                   "\xC8",
                   "U+06CC ARABIC LETTER FARSI YEH (\xDB\x8C) is not in the Windows-1256 code page: it was left out."},
        NoticeCase{"pane_pasted_s_cedilla", [] { return makePane(Charset::arabic); }, Entry::pasted,
                   "a\xC5\x9F"
                   "b",
                   "ab",
                   "U+015F LATIN SMALL LETTER S WITH CEDILLA (\xC5\x9F) is not in the Windows-1256 code page: it was "
                   "left out."},
        NoticeCase{"pane_composed_arabic_indic_digit", [] { return makePane(Charset::arabic); }, Entry::composed,
                   "\xD9\xA3", "",
                   "U+0663 ARABIC-INDIC DIGIT THREE (\xD9\xA3) is not in the Windows-1256 code page: it was left "
                   "out."},
        NoticeCase{"pane_typed_beyond_16_bits", [] { return makePane(Charset::standard); }, Entry::typed,
                   "\xF0\x9F\x98\x80", "",
                   "U+1F600 GRINNING FACE (\xF0\x9F\x98\x80) is not in the Windows-1252 code page: it was left out."},
        NoticeCase{"field_typed_farsi_yeh", [] { return makeField(Charset::arabic); }, Entry::typed, "\xDB\x8C", "",
                   "U+06CC ARABIC LETTER FARSI YEH (\xDB\x8C) is not in the Windows-1256 code page: it was left out."},
        NoticeCase{"field_pasted_cyrillic", [] { return makeField(Charset::standard); }, Entry::pasted,
                   "1\xD0\xB6"
                   "9",
                   "19",
                   "U+0436 CYRILLIC SMALL LETTER ZHE (\xD0\xB6) is not in the Windows-1252 code page: it was left "
                   "out."},
        NoticeCase{"pane_nothing_refused", [] { return makePane(Charset::arabic); }, Entry::pasted, "a\xD8\xA8",
                   "a\xC8", ""},
        NoticeCase{"field_nothing_refused", [] { return makeField(Charset::standard); }, Entry::typed, "19", "19", ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Alt with a letter types nothing, and says nothing either.
TEST(RefusedCharacter, AltWithALetterIsNoticedByNoOne)
{
    // Both makers share one signature, so they iterate as plain function pointers.
    for (const auto& make : {makePane, makeField}) {
        Control control = make(Charset::arabic);
        control.widget->show();
        QToolTip::hideText();
        typeKey(*control.widget, Qt::Key_F, Qt::AltModifier, QStringLiteral("f"));
        EXPECT_FALSE(QToolTip::isVisible());
    }
}

// In a control of numbers, Arabic-Indic and Persian digits are the digits
// 0-9, however they come.
class DigitsOfEveryScript : public ::testing::TestWithParam<Entry> {};

TEST_P(DigitsOfEveryScript, GoInAsTheDigits)
{
    // ١٩ (Arabic-Indic), ۱۴ (Persian), then 7.
    const QString digits = QString::fromUtf8(
        "\xD9\xA1\xD9\xA9\xDB\xB1\xDB\xB4"
        "7");
    // A Turkish pane and a Western field: digits of every script are taken whatever the code page.
    auto pane = std::make_unique<Pane>(Charset::turkish, nullptr);
    pane->setTakesDigitsOfEveryScript(true);
    Pane* paneRaw = pane.get();
    auto field = std::make_unique<Field>(Charset::standard, nullptr);
    field->setTakesDigitsOfEveryScript(true);
    Field* fieldRaw = field.get();
    // Built by hand, since the setter has to be called on the typed Pane and Field, which makePane
    // and makeField hide behind QWidget.
    Control controls[] = {
        {std::move(pane), [paneRaw] { return paneRaw->lines().text(); }, [paneRaw] { paneRaw->paste(); }},
        {std::move(field), [fieldRaw] { return fieldRaw->bytes(); }, [fieldRaw] { fieldRaw->paste(); }}};
    for (Control& control : controls) {
        control.widget->show();
        QToolTip::hideText();
        enter(control, GetParam(), digits);
        // Each digit becomes its ASCII one: 1 and 9, then 1 and 4, then 7, giving "19147".
        EXPECT_EQ(control.bytes(), "19147");
        // Digits taken this way are not refused, so no notice appears.
        EXPECT_FALSE(QToolTip::isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, DigitsOfEveryScript, ::testing::Values(Entry::typed, Entry::pasted, Entry::composed),
                         [](const auto& testCase) {
                             // Gives each instance the name of its route: typed, pasted or
                             // composed.
                             return std::string(testCase.param == Entry::typed    ? "typed"
                                                : testCase.param == Entry::pasted ? "pasted"
                                                                                  : "composed");
                         });

// The window's number pane and divisor field take them; its verse pane does not.
TEST(DigitsOfEveryScript, AreTakenByTheWindowsNumberPaneAndDivisorFieldAlone)
{
    uitest::RecordingSeams record;
    nuvrek::ui::TForm1 form(record.seams());
    const QString nineteen = QString::fromUtf8("\xD9\xA1\xD9\xA9");
    // The caret goes to the pane's start and only the first two bytes are checked, so whatever the
    // pane already holds after them does not matter.
    form.Memo3->setCursorPosition({});
    typeText(*form.Memo3, nineteen);
    EXPECT_EQ(form.Memo3->lines().text().substr(0, 2), "19");
    // Emptied first, so the field's whole content can be compared.
    form.Edit2->setBytes("");
    typeText(*form.Edit2, nineteen);
    EXPECT_EQ(form.Edit2->bytes(), "19");
    // Cleared first; the verse pane refuses these digits, so it stays empty.
    form.Memo1->clear();
    typeText(*form.Memo1, nineteen);
    EXPECT_EQ(form.Memo1->lines().text(), "");
}

}  // namespace
