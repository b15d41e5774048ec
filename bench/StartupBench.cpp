#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

#include "CodePage.h"
#include "Corpus.h"
#include "Pane.h"
#include "Unit1.h"
#include "text/TextLines.h"
#include "text/VerseFile.h"

namespace {

// One application for the program: on the display when there is one,
// offscreen otherwise.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "StartupBench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    // The offscreen platform warns at every window shown.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (!message.contains(QStringLiteral("propagateSizeHints")))
            std::fprintf(stderr, "%d: %s\n", static_cast<int>(type), message.toLocal8Bit().constData());
    });
}

// A working folder holding a generated verse file of the real text's size:
// 6,236 verses, about 700 KB.
class VerseFolder {
public:
    VerseFolder() : previous_(QDir::currentPath()), text_(nuvrek::bench::generateCorpus({.words = 88000}))
    {
        QFile file(folder_.filePath(QStringLiteral("arabic.txt")));
        if (!folder_.isValid() || !file.open(QIODevice::WriteOnly)
            || file.write(text_.data(), static_cast<qint64>(text_.size())) != static_cast<qint64>(text_.size()))
            std::abort();
        file.close();
        QDir::setCurrent(folder_.path());
    }
    ~VerseFolder() { QDir::setCurrent(previous_); }
    const nuvrek::Text& text() const { return text_; }

private:
    QString previous_;
    QTemporaryDir folder_;
    nuvrek::Text text_;
};

nuvrek::ui::Seams failOnError()
{
    nuvrek::ui::Seams seams;
    seams.showError = [](const QString& message) {
        std::fprintf(stderr, "unexpected error: %s\n", message.toLocal8Bit().constData());
        std::abort();
    };
    return seams;
}

// Runs events until the window is on the screen and painted.
void waitUntilShown(QWidget& window)
{
    QElapsedTimer clock;
    clock.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

void setCounters(benchmark::State& state, const nuvrek::Text& text)
{
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["lines"] = static_cast<double>(nuvrek::TextLines(text).count());
}

// Start-up from the windows' creation, with the verse file loaded, to the main
// window shown and painted.
void BM_StartUpToWindowShown(benchmark::State& state)
{
    ensureApplication();
    const VerseFolder folder;
    for (auto _ : state) {
        nuvrek::ui::Windows windows = nuvrek::ui::createWindows(failOnError());
        windows.Form1->show();
        waitUntilShown(*windows.Form1);
        state.PauseTiming();
        if (windows.Form1->Memo1->lines().count() != 6236)
            std::abort();
        windows = {};
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    setCounters(state, folder.text());
}
BENCHMARK(BM_StartUpToWindowShown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Reading the file and putting its text into the verse pane in one batch.
void BM_LoadVerseFileIntoPane(benchmark::State& state)
{
    ensureApplication();
    const VerseFolder folder;
    nuvrek::ui::Pane pane(nuvrek::ui::arabicCharset, nullptr);
    for (auto _ : state) {
        pane.lines().clear();
        pane.lines().setText(nuvrek::loadVerseFile("arabic.txt"));
    }
    setCounters(state, folder.text());
}
BENCHMARK(BM_LoadVerseFileIntoPane)->Unit(benchmark::kMillisecond);

// Every line of the loaded verse pane read as bytes, as the verse search does.
void BM_ReadEveryLineOfTheVersePane(benchmark::State& state)
{
    ensureApplication();
    const VerseFolder folder;
    nuvrek::ui::Pane pane(nuvrek::ui::arabicCharset, nullptr);
    pane.lines().setText(folder.text());
    for (auto _ : state) {
        std::size_t bytes = 0;
        const std::int32_t count = pane.lines().count();
        for (std::int32_t i = 0; i < count; ++i)
            bytes += pane.lines().line(i).size();
        benchmark::DoNotOptimize(bytes);
    }
    setCounters(state, folder.text());
}
BENCHMARK(BM_ReadEveryLineOfTheVersePane)->Unit(benchmark::kMillisecond);

}  // namespace
