// The window's translations: which one the system's language asks for, and the direction its texts read in.
#pragma once

#include <QLocale>
#include <Qt>

namespace nuvrek::ui {

// Installs the window's own translation and Qt's for the first language of
// `locale` that has one (its uiLanguages(), which for the system locale
// follow LANGUAGE, then LC_ALL, LC_MESSAGES and LANG). A language without a
// translation leaves every text in English. Installing again replaces what
// an earlier call installed. Returns whether the window's own was found.
bool installTranslations(const QLocale& locale = QLocale::system());

// Takes out whatever installTranslations put in: English again.
void removeTranslations();

// The direction the window's texts read in: right to left only while a
// translation into a right-to-left language is installed.
Qt::LayoutDirection translatedTextDirection();

}  // namespace nuvrek::ui
