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

QString windowText(const char* text)
{
    return QCoreApplication::translate("nuvrek::ui::TForm1", text);
}

void name(QWidget& widget, const char* name, const char* description)
{
    widget.setAccessibleName(windowText(name));
    widget.setAccessibleDescription(windowText(description));
}

}  // namespace

void nameForScreenReaders(TForm1& window)
{
    name(*window.Memo1, "Verses", "The verse text, one verse a line");
    name(*window.Memo2, "Report", "What the last report wrote");
    name(*window.Memo3, "Number", "The number to divide or to make a series of");
    name(*window.Memo4, "Results", "What Divide and Pelvun Series wrote");
    name(*window.Edit1, "Entry line", "Text to count; the letter picker adds its letter here");
    name(*window.ComboBox1, "Letter picker", "Adds the chosen letter to the end of the entry line");
    // The caption says what the field is for, and a screen reader reads it
    // with the field once it is the field's buddy.
    window.Label1->setBuddy(window.Edit2);
    name(*window.Edit2, "Divide to", "The divisor");
    installStudyWindowAccessibility();
}

void nameForScreenReaders(TOKRightDlg& dialog)
{
    name(*dialog.Memo1, "Results", "What the last command found");
}

}  // namespace nuvrek::ui
