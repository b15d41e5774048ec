// Names and descriptions a screen reader says for the main window's and the Results dialog's controls.
#pragma once

#include <QString>

namespace nuvrek::ui {

class TForm1;
class TOKRightDlg;

// Gives each control that no caption names (the panes, the entry line, the
// letter picker, the divisor field) a name a screen reader can say, and a
// description of what it holds. The window's own texts stay as they are.
void nameForScreenReaders(TForm1& window);
void nameForScreenReaders(TOKRightDlg& dialog);

class OwnerDrawComboBox;

// A box says its current entry as its name, as the toolkit names boxes on
// Linux, where a screen reader finds what the box is for in the label it is
// labelled by: `box` gets a label of `name`, never shown.
void labelForScreenReaders(OwnerDrawComboBox& box, const QString& name);

}  // namespace nuvrek::ui
