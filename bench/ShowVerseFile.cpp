// Starts the windows on a verse file and quits once the main window is shown: the start-up measured from outside.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <string>

#include "WindowBench.h"
#include "ui/Unit1.h"

// ShowVerseFile FILE: the windows made on FILE as the program makes them,
// the main window shown and painted, and the time that took printed in
// milliseconds. Run under /usr/bin/time -v, its peak resident set is the
// window's at start-up (scripts/huge-inputs.sh window).
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: ShowVerseFile FILE\n", stderr);
        return 2;
    }
    nuvrek::bench::ensureApplication();
    QElapsedTimer clock;
    clock.start();
    const nuvrek::ui::Windows windows = nuvrek::ui::createWindows(nuvrek::bench::failOnError(), std::string(argv[1]));
    windows.Form1->show();
    nuvrek::bench::waitUntilShown(*windows.Form1);
    std::printf("shown in %lld ms\n", static_cast<long long>(clock.elapsed()));
    return 0;
}
