// Ending the program with "Out of memory" when an allocation fails in an event handler.
#include "ui/GuardedApplication.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <utility>

#include "ui/ErrorHandler.h"

namespace nuvrek::ui {

GuardedApplication::GuardedApplication(int& argc, char** argv, OutOfMemory outOfMemory)
    : QApplication(argc, argv), outOfMemory_(std::move(outOfMemory))
{
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        outOfMemory_();
        std::_Exit(1);
    }
}

void endForLackOfMemory()
{
    std::fputs("nuvrek: Out of memory\n", stderr);
    std::fflush(stderr);
    // The failed allocation is given back by now; a box seldom needs more.
    try {
        showErrorBox(QStringLiteral("Out of memory."));
    } catch (...) {
    }
    // Not exit(): the windows and the toolkit are in the middle of an event
    // and must not be torn down from here.
    std::_Exit(1);
}

}  // namespace nuvrek::ui
