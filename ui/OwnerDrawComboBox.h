// OwnerDrawComboBox, the drop-down list whose items the program draws at one fixed height.
#pragma once

#include <QComboBox>
#include <QStyle>

#include <functional>

class QPainter;

namespace nuvrek::ui {

// A drop-down list without a text field of its own whose items all have one
// fixed height, whatever their font, and are drawn by the program: in the
// dropped-down list and as the chosen item in the closed box alike.
class OwnerDrawComboBox final : public QComboBox {
public:
    // Draws item `index` into `rect` on control.canvas(); `state` is the
    // item's drawing state (selected, focused and so on).
    using DrawItem = std::function<void(OwnerDrawComboBox& control, int index, const QRect& rect, QStyle::State state)>;

    OwnerDrawComboBox(int itemHeight, QWidget* parent);

    int itemHeight() const { return itemHeight_; }
    void setDrawItem(DrawItem drawItem) { drawItem_ = std::move(drawItem); }

    // The drawing surface of the item being drawn, prepared with the box's
    // font, the item's text colour as pen and its background as brush; only
    // valid during a DrawItem call.
    QPainter& canvas();

    // Prepares `painter`, has item `index` drawn into `rect` and then frames
    // the item when it has the focus.
    void drawItemOn(QPainter& painter, int index, const QRect& rect, QStyle::State state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int itemHeight_;
    DrawItem drawItem_;
    QPainter* canvas_ = nullptr;
};

}  // namespace nuvrek::ui
