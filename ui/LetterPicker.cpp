// Filling the letter picker, drawing its entries, and adding a chosen letter to a field.
#include "ui/LetterPicker.h"

#include <QFontMetrics>
#include <QPainter>

#include "core/letters/LetterTable.h"
#include "ui/CodePage.h"
#include "ui/Field.h"
#include "ui/OwnerDrawComboBox.h"

namespace nuvrek::ui {

void fillLetterPicker(OwnerDrawComboBox& picker)
{
    for (int i = 0; i < letterTableSize; ++i)
        picker.addItem(decodeBytes(letterTableEntry(i), Charset::arabic));
    picker.setCurrentIndex(0);
}

void drawLetterEntry(OwnerDrawComboBox& control, int index, const QRect& rect, const QString& fontName, int fontSize)
{
    if (index < 0 || index >= letterTableSize)
        return;
    QPainter& canvas = control.canvas();
    QFont font = canvas.font();
    font.setFamily(fontName);
    font.setPointSize(fontSize);
    canvas.setFont(font);
    canvas.fillRect(rect, canvas.brush());
    // The item keeps its height whatever the font: a large one is cut off.
    canvas.setClipRect(rect, Qt::IntersectClip);
    const QPoint baseline(rect.left() + 2, rect.top() + QFontMetrics(font).ascent());
    canvas.drawText(baseline, decodeBytes(letterTableEntry(index), Charset::arabic));
}

void appendLetterEntry(Field& field, int index)
{
    if (index < 0 || index >= letterTableSize)
        return;
    field.setCharset(Charset::arabic);
    field.setBytes(field.bytes() + Text(letterTableEntry(index)));
}

}  // namespace nuvrek::ui
