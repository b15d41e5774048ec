// The test program's application, the working folder and its verse file, and the recording seams.
#include "WindowTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QWidget>

#include <cstdio>
#include <memory>

#include "ui/GuardedApplication.h"

namespace uitest {
namespace {

// The program's own application, without its error box.
[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new TestApplication([](int& argc, char** argv) {
        // The factory TestApplication calls with the program's arguments; the handler writes to
        // stderr and flushes at once, so the message is not left in a buffer.
        return std::make_unique<nuvrek::ui::GuardedApplication>(argc, argv, [] {
            std::fputs("ui test: Out of memory\n", stderr);
            std::fflush(stderr);
        });
    }));

}  // namespace

// previous_ is declared before folder_, so the old folder is read before the temporary one is made
// current; if the constructor throws, the current folder is left as it was.
WorkingFolder::WorkingFolder() : previous_(QDir::currentPath())
{
    if (!folder_.isValid() || !QDir::setCurrent(folder_.path()))
        throw std::runtime_error("no working folder for the test");
}

WorkingFolder::~WorkingFolder()
{
    // The body runs before folder_ is destroyed, so the temporary folder is no longer current when
    // it is removed.
    QDir::setCurrent(previous_);
}

void WorkingFolder::writeVerseFile(const std::string& bytes)
{
    // The name is relative, so the file lands in the temporary folder; Truncate drops whatever an
    // earlier write left in it.
    QFile file(QStringLiteral("arabic.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write the verse file");
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void WorkingFolder::removeVerseFile()
{
    QFile::remove(QStringLiteral("arabic.txt"));
}

nuvrek::ui::Seams RecordingSeams::seams()
{
    nuvrek::ui::Seams seams;
    seams.showError = [this](const QString& message) { errors.push_back(message); };
    seams.chooseFont = [this](const QFont& initial, QWidget*) {
        dialogOpenedOn.push_back(initial);
        return answer;
    };
    seams.showPopup = [this](QMenu& menu, const QPoint& globalPosition) {
        popupShownAt.push_back(globalPosition);
        // The real menu is shown, and the recorded pick is then skipped.
        if (realPopup) {
            nuvrek::ui::showPopupMenu(menu, globalPosition);
            return;
        }
        // Every item whose text matches is triggered, not only the first.
        for (QAction* item : menu.actions())
            if (item->text() == popupPick)
                item->trigger();
    };
    // Each lambda captures this, so the seams write into this object for as long as they are used.
    return seams;
}

void PrintTo(const FontFace& face, std::ostream* out)
{
    *out << face.family.toStdString() << ' ' << face.pointSize << " pt";
}

FontFace faceOf(const QWidget& widget)
{
    // pointSize is -1 for a font whose size was set in pixels.
    return {widget.font().family(), widget.font().pointSize()};
}

}  // namespace uitest
