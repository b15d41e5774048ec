// The blank window TForm3, created at start-up and kept hidden.
#pragma once

#include <QWidget>

#include "ui/WindowGeometry.h"

namespace nuvrek::ui {

// The blank window: no controls, no menu, no handlers.
class TForm3 final : public QWidget {
public:
    TForm3();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DesignedPlace designedPlace_{QRect(192, 107, 544, 375)};
};

}  // namespace nuvrek::ui
