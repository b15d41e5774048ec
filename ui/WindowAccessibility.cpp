// The main window's and the Results dialog's controls named for screen readers.
#include "ui/WindowAccessibility.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "ui/Field.h"
#include "ui/OwnerDrawComboBox.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/pane/Pane.h"
#include "ui/study/StudyAccessibility.h"

namespace nuvrek::ui {
namespace {

// The names are marked for the translators where they are given, in the
// main window's own context, and translated here as they are set.
QString windowText(const char* text)
{
    return QCoreApplication::translate("TForm1", text);
}

void name(QWidget& widget, const char* name, const char* description)
{
    widget.setAccessibleName(windowText(name));
    widget.setAccessibleDescription(windowText(description));
}

}  // namespace

void nameForScreenReaders(TForm1& window)
{
    name(*window.Memo1, QT_TRANSLATE_NOOP("TForm1", "Verses"),
         QT_TRANSLATE_NOOP("TForm1", "The verse text, one verse a line"));
    name(*window.Memo2, QT_TRANSLATE_NOOP("TForm1", "Report"),
         QT_TRANSLATE_NOOP("TForm1", "What the last report wrote"));
    name(*window.Memo3, QT_TRANSLATE_NOOP("TForm1", "Number"),
         QT_TRANSLATE_NOOP("TForm1", "The number to divide or to make a series of"));
    name(*window.Memo4, QT_TRANSLATE_NOOP("TForm1", "Results"),
         QT_TRANSLATE_NOOP("TForm1", "What Divide and Pelvun Series wrote"));
    name(*window.Edit1, QT_TRANSLATE_NOOP("TForm1", "Entry line"),
         QT_TRANSLATE_NOOP("TForm1", "Text to count; the letter picker adds its letter here"));
    name(*window.ComboBox1, QT_TRANSLATE_NOOP("TForm1", "Letter picker"),
         QT_TRANSLATE_NOOP("TForm1", "Adds the chosen letter to the end of the entry line"));
    labelForScreenReaders(*window.ComboBox1, window.ComboBox1->accessibleName());
    // The caption says what the field is for, and a screen reader reads it
    // with the field once it is the field's buddy.
    window.Label1->setBuddy(window.Edit2);
    name(*window.Edit2, QT_TRANSLATE_NOOP("TForm1", "Divide to"), QT_TRANSLATE_NOOP("TForm1", "The divisor"));
    installStudyWindowAccessibility();
}

void labelForScreenReaders(OwnerDrawComboBox& box, const QString& name)
{
    auto* label = new QLabel(name, box.parentWidget());
    label->setObjectName(QStringLiteral("screenReaderLabel"));
    label->setBuddy(&box);
    label->hide();
}

void nameForScreenReaders(TOKRightDlg& dialog)
{
    name(*dialog.Memo1, QT_TRANSLATE_NOOP("TForm1", "Results"),
         QT_TRANSLATE_NOOP("TForm1", "What the last command found"));
}

}  // namespace nuvrek::ui
