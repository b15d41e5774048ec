// The blank window TForm3: its title, its font, and the place it was designed at.
#include "ui/Unit3.h"

#include "ui/WindowFonts.h"

namespace nuvrek::ui {

TForm3::TForm3()
{
    setWindowTitle(QStringLiteral("Form3"));
    setFont(windowFont());
    designedPlace_.applyTo(*this);
}

void TForm3::showEvent(QShowEvent* event)
{
    designedPlace_.onShow(*this);
    QWidget::showEvent(event);
}

void TForm3::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    designedPlace_.onGeometryChange(*this);
}

void TForm3::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    designedPlace_.onGeometryChange(*this);
}

}  // namespace nuvrek::ui
