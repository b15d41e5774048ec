// The benchmarks' application, their verse folder, and waiting until a window is painted.
#include "WindowBench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace nuvrek::bench {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "nuvrek-bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: as a static it would go at exit after the toolkit's
    // own globals made since (its input devices), and crash on them.
    static const QApplication* const application = new QApplication(argc, argv);
    (void)application;
    // The offscreen platform warns at every window shown.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (!message.contains(QStringLiteral("propagateSizeHints")) && !message.contains(QStringLiteral("raise()"))
            && !message.contains(QStringLiteral("grabbing the keyboard")))
            std::fprintf(stderr, "%d: %s\n", static_cast<int>(type), message.toLocal8Bit().constData());
    });
}

VerseFolder::VerseFolder(const CorpusShape& shape) : previous_(QDir::currentPath()), text_(generateCorpus(shape))
{
    QFile file(folder_.filePath(QStringLiteral("arabic.txt")));
    if (!folder_.isValid() || !file.open(QIODevice::WriteOnly)
        || file.write(text_.data(), static_cast<qint64>(text_.size())) != static_cast<qint64>(text_.size()))
        std::abort();
    file.close();
    QDir::setCurrent(folder_.path());
}

VerseFolder::~VerseFolder()
{
    QDir::setCurrent(previous_);
}

ui::Seams failOnError()
{
    ui::Seams seams;
    seams.showError = [](const QString& message) {
        std::fprintf(stderr, "unexpected error: %s\n", message.toLocal8Bit().constData());
        std::abort();
    };
    return seams;
}

void waitUntilShown(QWidget& window)
{
    QElapsedTimer clock;
    clock.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

}  // namespace nuvrek::bench
