// The window's translations, built into the program as resources, and Qt's own from where Qt keeps them.
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace nuvrek::ui {
namespace {

// The .qm files are compiled into the program, so that an installed copy,
// a package unpacked anywhere and a build folder all find them alike.
constexpr const char* ownTranslations = ":/i18n";

struct Installed {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    Qt::LayoutDirection direction = Qt::LeftToRight;
};

Installed& installed()
{
    static Installed translations;
    return translations;
}

}  // namespace

bool installTranslations(const QLocale& locale)
{
    removeTranslations();
    Installed& now = installed();
    auto own = std::make_unique<QTranslator>();
    if (!own->load(locale, QStringLiteral("nuvrek"), QStringLiteral("_"), QString::fromLatin1(ownTranslations)))
        return false;
    now.direction = QLocale(own->language()).textDirection();
    QCoreApplication::installTranslator(own.get());
    now.own = std::move(own);
    // Qt's own dialogs (the file dialog, the font dialog, a message box's
    // buttons) in the same language, when the system has Qt's translations;
    // without them those stay in English and nothing else changes.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        now.qt = std::move(qt);
    }
    // Set outright rather than left to Qt's guess from its own translation,
    // which comes only with Qt's translations installed: dialogs and popups
    // read right to left under a right-to-left language whether or not the
    // system has them.
    QGuiApplication::setLayoutDirection(now.direction);
    return true;
}

void removeTranslations()
{
    Installed& now = installed();
    if (now.qt)
        QCoreApplication::removeTranslator(now.qt.get());
    if (now.own)
        QCoreApplication::removeTranslator(now.own.get());
    now = {};
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

Qt::LayoutDirection translatedTextDirection()
{
    return installed().direction;
}

}  // namespace nuvrek::ui
