// The letter picker's entries: the letter table, drawn in the font settings,
// each choice added to a field. The main window's picker and the Study
// window's share them.
#pragma once

#include <QRect>
#include <QStyle>

class QString;

namespace nuvrek::ui {

class Field;
class OwnerDrawComboBox;

// Puts the letter table's entries into `picker`, in table order, the first chosen.
void fillLetterPicker(OwnerDrawComboBox& picker);

// Draws entry `index` on control.canvas() in `fontName` at `fontSize`, from
// the rectangle's left + 2 and top, cut off at the rectangle.
void drawLetterEntry(OwnerDrawComboBox& control, int index, const QRect& rect, const QString& fontName, int fontSize);

// Appends entry `index` to the end of `field`, whatever its caret or
// selection, the field set to the Arabic character set; an index outside the
// table adds nothing.
void appendLetterEntry(Field& field, int index);

}  // namespace nuvrek::ui
