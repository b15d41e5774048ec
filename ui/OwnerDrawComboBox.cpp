// The owner-drawn drop-down list: its items and its closed box, drawn by the program.
#include "ui/OwnerDrawComboBox.h"

#include <QListView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <stdexcept>

namespace nuvrek::ui {
namespace {

// The dropped-down list's items: the box draws them, at its fixed height.
class ItemDelegate final : public QStyledItemDelegate {
public:
    explicit ItemDelegate(OwnerDrawComboBox& box) : QStyledItemDelegate(&box), box_(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        box_.drawItemOn(*painter, index.row(), option.rect, option.state);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return {option.rect.width(), box_.itemHeight()};
    }

private:
    OwnerDrawComboBox& box_;
};

// Clears the canvas when the drawing ends, however it ends.
class CanvasInUse {
public:
    CanvasInUse(QPainter*& canvas, QPainter& painter) : canvas_(canvas) { canvas_ = &painter; }
    ~CanvasInUse() { canvas_ = nullptr; }
    CanvasInUse(const CanvasInUse&) = delete;
    CanvasInUse& operator=(const CanvasInUse&) = delete;

private:
    QPainter*& canvas_;
};

}  // namespace

OwnerDrawComboBox::OwnerDrawComboBox(int itemHeight, QWidget* parent) : QComboBox(parent), itemHeight_(itemHeight)
{
    setEditable(false);
    // A list that drops down below the box and scrolls, eight items high,
    // rather than one laid over the box as tall as its items.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    setMaxVisibleItems(8);
    setItemDelegate(new ItemDelegate(*this));
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
}

QPainter& OwnerDrawComboBox::canvas()
{
    if (!canvas_)
        throw std::logic_error("the canvas is there only while an item is drawn");
    return *canvas_;
}

void OwnerDrawComboBox::drawItemOn(QPainter& painter, int index, const QRect& rect, QStyle::State state)
{
    const bool selected = state.testFlag(QStyle::State_Selected);
    const QBrush background = palette().brush(selected ? QPalette::Highlight : QPalette::Base);
    painter.save();
    painter.setFont(font());
    painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter.setBrush(background);
    painter.setBackground(background);
    painter.setBackgroundMode(Qt::OpaqueMode);
    if (drawItem_) {
        const CanvasInUse inUse(canvas_, painter);
        drawItem_(*this, index, rect, state);
    }
    painter.restore();

    if (state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect;
        focus.state = state | QStyle::State_KeyboardFocusChange;
        focus.backgroundColor = background.color();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// The box's frame and arrow come from the style; the chosen item in it is
// drawn like the list's, selected and focused while the box has the focus.
void OwnerDrawComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = {};
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0)
        return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    QStyle::State state = QStyle::State_Enabled;
    if (hasFocus())
        state |= QStyle::State_Selected | QStyle::State_HasFocus;
    painter.setClipRect(field);
    drawItemOn(painter, currentIndex(), field, state);
}

}  // namespace nuvrek::ui
