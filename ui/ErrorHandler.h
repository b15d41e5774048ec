// The default error handler: the error box, the application's title, and the guard every handler runs in.
#pragma once

#include <QString>

#include <functional>
#include <stdexcept>
#include <string>

class QWidget;

namespace nuvrek::ui {

// Shows one error message to the user. The real one is showErrorBox over the
// window whose handler raised the error; tests put a recorder in its place.
using ErrorHandler = std::function<void(const QString& message)>;

// The application's title: the executable's file name without its folder,
// cut at its first full stop, every character after the first in lower case.
QString applicationTitle(const QString& executablePath);

// The message as the error box shows it: a full stop is added when its last
// byte sorts after ".".
std::string withClosingStop(std::string message);

// The default error handler: a modal box with the error icon and one OK
// button, titled with the running program's application title, centred over
// `over` (shown yet or not), or over the active window when that is none.
void showErrorBox(const QString& message, QWidget* over = nullptr);

// An error the window words itself, in the window's language; the guard
// shows its text, with the closing full stop any message gets. Its what()
// is the UTF-8 of the same text.
class WindowError : public std::runtime_error {
public:
    explicit WindowError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// Runs `work` and hands any error it raises, its message as the box shows it,
// to `showError`; nothing it throws goes further.
void runGuarded(const std::function<void()>& work, const ErrorHandler& showError);

}  // namespace nuvrek::ui
