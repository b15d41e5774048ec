// The fonts of the windows.
#include "ui/WindowFonts.h"

#include <QWidget>

namespace nuvrek::ui {

// Builds fonts from a face and a point size: the fixed window font, a fresh font, or a widget's
// current font with only its face and size replaced.
QFont windowFont()
{
    return fontOf(QStringLiteral("MS Sans Serif"), 8);
}

QFont fontOf(const QString& family, int pointSize)
{
    QFont font(family);
    font.setPointSize(pointSize);
    return font;
}

void setFontNameAndSize(QWidget& widget, const QString& family, int pointSize)
{
    QFont font = widget.font();
    font.setFamily(family);
    font.setPointSize(pointSize);
    // The font is a copy, so the widget changes only when the altered font is set back on it.
    widget.setFont(font);
}

}  // namespace nuvrek::ui
