// The fonts of the windows: their own face, and a face and size the user chose.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace nuvrek::ui {

// The windows' own font, "MS Sans Serif" 8 pt; where it is missing the font
// system stands in a sans-serif face.
QFont windowFont();

// A font of that face and size in points, nothing else set.
QFont fontOf(const QString& family, int pointSize);

// Gives `widget` the face and size, keeping the rest of its font.
void setFontNameAndSize(QWidget& widget, const QString& family, int pointSize);

}  // namespace nuvrek::ui
