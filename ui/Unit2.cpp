// The Results dialog TOKRightDlg: its pane, its OK button, and its place at the centre of the screen.
#include "ui/Unit2.h"

#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "ui/CodePage.h"
#include "ui/pane/Pane.h"

namespace nuvrek::ui {

TOKRightDlg::TOKRightDlg(ErrorHandler showError)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), showError_(std::move(showError))
{
    if (!showError_)
        showError_ = [this](const QString& message) { showErrorBox(message, this); };
    setWindowTitle(tr("Results"));
    setFixedSize(384, 179);

    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setGeometry(300, 8, 75, 25);
    OKBtn->setDefault(true);

    Memo1 = new Pane(Charset::standard, this);
    Memo1->setGeometry(16, 8, 273, 145);

    setTabOrder(OKBtn, Memo1);
    connect(OKBtn, &QPushButton::clicked, this, [this] { runGuarded([this] { OKBtnClick(OKBtn); }, showError_); });
}

TOKRightDlg::~TOKRightDlg() = default;

void TOKRightDlg::OKBtnClick(QObject*)
{
    close();
    Memo1->lines().clear();
}

void TOKRightDlg::FormClose(QObject*, TCloseAction&)
{
    Memo1->lines().clear();
}

void TOKRightDlg::done(int result)
{
    // Whatever the close action, the dialog is only hidden: it lives as long as the program.
    TCloseAction action = TCloseAction::caHide;
    runGuarded([this, &action] { FormClose(this, action); }, showError_);
    QDialog::done(result);
}

void TOKRightDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centredWithFrame_ = false;
    if (QWindow* window = windowHandle()) {
        window->removeEventFilter(this);
        window->installEventFilter(this);
    }
    centreOnScreen();
}

// A window manager may frame the dialog without moving its client area, so
// the first exposure, not a move, tells that the frame is there.
bool TOKRightDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && isVisible() && !centredWithFrame_)
        centreOnScreen();
    return QDialog::eventFilter(watched, event);
}

void TOKRightDlg::centreOnScreen()
{
    QWindow* window = windowHandle();
    const QScreen* shownOn = screen();
    if (!window || !shownOn)
        return;
    const QMargins margins = window->frameMargins();
    if (!margins.isNull())
        centredWithFrame_ = true;
    QRect frame(QPoint(), size().grownBy(margins));
    frame.moveCenter(shownOn->availableGeometry().center());
    // The client rectangle, which means the same with or without a frame known.
    setGeometry(QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), size()));
}

}  // namespace nuvrek::ui
