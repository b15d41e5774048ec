// The error box, its title and closing full stop, and the guard that hands every error to it.
#include "ui/ErrorHandler.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <exception>
#include <new>

#include "core/errors.h"
#include "ui/CodePage.h"

namespace nuvrek::ui {

QString applicationTitle(const QString& executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop >= 0)
        name.truncate(stop);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

std::string withClosingStop(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        message += '.';
    return message;
}

void showErrorBox(const QString& message, QWidget* over)
{
    // Right after a modal dialog closes no window may be active yet, so the
    // window the box belongs to is named, not looked up.
    QMessageBox box(QMessageBox::Critical, applicationTitle(QCoreApplication::applicationFilePath()), message,
                    QMessageBox::Ok, over ? over : QApplication::activeWindow());
    box.exec();
}

void runGuarded(const std::function<void()>& work, const ErrorHandler& showError)
{
    // The core's messages are bytes; the box shows them in the system's code page.
    std::string message;
    try {
        work();
        return;
    } catch (const WindowError& error) {
        // Already text in the window's language, not bytes of a code page;
        // closed as every other message is.
        QString text = error.text();
        if (!text.isEmpty() && text.back() > QLatin1Char('.'))
            text += QLatin1Char('.');
        showError(text);
        return;
    } catch (const NuvrekError& error) {
        message = error.message();
    } catch (const std::bad_alloc&) {
        message = "Out of memory";
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "Unknown error";
    }
    showError(decodeBytes(withClosingStop(message), Charset::standard));
}

}  // namespace nuvrek::ui
