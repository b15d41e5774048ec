// The Results dialog TOKRightDlg, created at start-up and kept hidden.
#pragma once

#include <QCoreApplication>
#include <QDialog>

#include "ui/ErrorHandler.h"

class QPushButton;

namespace nuvrek::ui {

class Pane;

// What happens to a window when it closes.
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

// The Results dialog: a text pane and an OK button, fixed in size, centred on
// the screen whenever it is shown. Closing hides it and empties its pane.
class TOKRightDlg final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TOKRightDlg)

public:
    explicit TOKRightDlg(ErrorHandler showError);
    ~TOKRightDlg() override;

    QPushButton* OKBtn = nullptr;  // "OK"
    Pane* Memo1 = nullptr;         // the dialog's text pane

    // Closes the dialog, then clears its text pane.
    void OKBtnClick(QObject* sender);
    // Runs whenever the dialog closes: clears its text pane, leaves `action` as it is.
    void FormClose(QObject* sender, TCloseAction& action);

    // Every way of closing (OK, the frame's close button, Escape) ends here.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the frame's centre at the screen's; once more when a window
    // manager's frame becomes known after the dialog was shown.
    void centreOnScreen();

    ErrorHandler showError_;
    bool centredWithFrame_ = false;
};

}  // namespace nuvrek::ui
