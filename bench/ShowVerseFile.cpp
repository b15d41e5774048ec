// Starts the windows on a verse file and quits once the main window is shown: the start-up measured from outside.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>
#include <string>

#include "WindowBench.h"
#include "ui/Unit1.h"

namespace {

// The peak resident set so far, in kilobytes, as the kernel counts it; -1
// where it does not tell.
long peakResidentKilobytes()
{
    long peak = -1;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0)
                peak = std::strtol(line + 6, nullptr, 10);
        std::fclose(status);
    }
    return peak;
}

}  // namespace

// ShowVerseFile FILE: the windows made on FILE as the program makes them
// (which reads the file into the verse pane), the main window shown and
// painted (which lays out the lines in view), and the time each took and the
// peak memory after each printed. Run under /usr/bin/time -v, its peak
// resident set is the window's at start-up (scripts/huge-window.sh).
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
    const long read = clock.elapsed();
    const long peakRead = peakResidentKilobytes();
    windows.Form1->show();
    nuvrek::bench::waitUntilShown(*windows.Form1);
    std::printf("read in %ld ms, peak %ld KB; shown in %lld ms, peak %ld KB\n", read, peakRead,
                static_cast<long long>(clock.elapsed()), peakResidentKilobytes());
    return 0;
}
