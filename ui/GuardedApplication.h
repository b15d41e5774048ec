// The window's application object, which ends the program cleanly when memory runs out.
#pragma once

#include <QApplication>

#include <functional>

namespace nuvrek::ui {

// The window's application object. An allocation that fails in any event
// handler (a paste of gigabytes into a pane, the layout of a line of them)
// ends the program through `outOfMemory` instead of an abort from inside the
// toolkit, which cannot carry an exception through its event loop. Commands
// catch their own failures and show them (runGuarded).
class GuardedApplication final : public QApplication {
public:
    using OutOfMemory = std::function<void()>;

    GuardedApplication(int& argc, char** argv, OutOfMemory outOfMemory);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    OutOfMemory outOfMemory_;
};

// Says "Out of memory" on stderr and in an error box, as far as memory
// allows, and ends the program with exit status 1.
[[noreturn]] void endForLackOfMemory();

}  // namespace nuvrek::ui
