#include "ui/Unit3.h"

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

}  // namespace nuvrek::ui
