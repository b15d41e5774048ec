// The Study window's controls named for screen readers.
#include "ui/study/StudyAccessibility.h"

#include <QAccessibleWidget>
#include <QChartView>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTableWidget>

#include "ui/OwnerDrawComboBox.h"
#include "ui/WindowAccessibility.h"
#include "ui/study/ComparisonTab.h"
#include "ui/study/LetterChartTab.h"
#include "ui/study/LettersByChapterTab.h"
#include "ui/study/SpreadTab.h"
#include "ui/study/StudyWindow.h"

namespace nuvrek::ui {
namespace {

// The names are marked for the translators where they are given, in the
// Study window's own context, and translated here as they are set.
QString windowText(const char* text)
{
    // Looks the text up in the translators' "StudyWindow" context; a text with no translation
    // comes back as given, so every control is still named in an untranslated build.
    return QCoreApplication::translate("StudyWindow", text);
}

// A null widget, as findChild gives for an object name no child carries, is passed over so the
// other controls are still named; without a description, the one already set stays.
void name(QWidget* widget, const char* name, const char* description = nullptr)
{
    if (widget == nullptr)
        return;
    widget->setAccessibleName(windowText(name));
    if (description != nullptr)
        widget->setAccessibleDescription(windowText(description));
}

// Asked by the accessibility layer for each object it wraps: only a StudyWindow gets an interface,
// with the Window role; for any other object it returns null, leaving the toolkit's other
// factories and its default to answer.
QAccessibleInterface* studyWindowFactory(const QString&, QObject* object)
{
    auto* window = dynamic_cast<StudyWindow*>(object);
    return window != nullptr ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

}  // namespace

void installStudyWindowAccessibility()
{
    // A function-local static is initialised once, even across threads, so the factory is
    // installed a single time however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(&studyWindowFactory);
        return true;
    }();
    (void)installed;
}

void nameForScreenReaders(StudyWindow& window)
{
    // By the name, then by the type: the study's classes carry no meta-object
    // of their own.
    const auto child = [&](const char* objectName) {
        // Searches every descendant, not only direct children, and returns the first with that
        // object name, or null.
        return window.findChild<QWidget*>(QLatin1StringView(objectName));
    };
    // The fields' captions stand beside them as plain labels: a screen
    // reader is given the same words as the field's own name.
    name(child("contains"), QT_TRANSLATE_NOOP("StudyWindow", "contains"),
         QT_TRANSLATE_NOOP("StudyWindow", "Only the verses and words holding this text"));
    name(child("letterPicker"), QT_TRANSLATE_NOOP("StudyWindow", "Letter picker"),
         QT_TRANSLATE_NOOP("StudyWindow", "Adds the chosen letter to the contains field"));
    name(child("valueIs"), QT_TRANSLATE_NOOP("StudyWindow", "value ="),
         QT_TRANSLATE_NOOP("StudyWindow", "Only the verses and words of this value"));
    name(child("multipleOf"), QT_TRANSLATE_NOOP("StudyWindow", "multiple of"),
         QT_TRANSLATE_NOOP("StudyWindow", "Only the verses and words whose value is a multiple of this number"));
    // Reads back the name set two statements above, already translated, so it must come after that
    // call; a picker of another class gives null here and keeps only that name.
    if (auto* picker = dynamic_cast<OwnerDrawComboBox*>(child("letterPicker")))
        labelForScreenReaders(*picker, picker->accessibleName());
    name(child("tabs"), QT_TRANSLATE_NOOP("StudyWindow", "Study views"));
    name(child("verseView"), QT_TRANSLATE_NOOP("StudyWindow", "Verses table"),
         QT_TRANSLATE_NOOP("StudyWindow", "A row per verse shown"));
    name(child("wordView"), QT_TRANSLATE_NOOP("StudyWindow", "Words table"),
         QT_TRANSLATE_NOOP("StudyWindow", "A row per word shown"));
    name(child("concordanceView"), QT_TRANSLATE_NOOP("StudyWindow", "Concordance table"));
    name(child("status"), QT_TRANSLATE_NOOP("StudyWindow", "Status"));
    // Each tab is found by name and cast to its class to reach the views inside it; a tab missing
    // or of another class gives null and its views stay unnamed.
    if (auto* letters = dynamic_cast<LetterChartTab*>(child("letterTab"))) {
        name(letters->chartView, QT_TRANSLATE_NOOP("StudyWindow", "Letter chart"),
             QT_TRANSLATE_NOOP("StudyWindow", "The count of each letter; the table beside it holds the same figures"));
        name(letters->table, QT_TRANSLATE_NOOP("StudyWindow", "Letter counts table"));
    }
    if (auto* byChapter = dynamic_cast<LettersByChapterTab*>(child("lettersByChapterTab"))) {
        name(byChapter->chapterView, QT_TRANSLATE_NOOP("StudyWindow", "Letters by chapter table"));
        name(byChapter->verseView, QT_TRANSLATE_NOOP("StudyWindow", "Verses holding the chosen letter"));
    }
    if (auto* comparison = dynamic_cast<ComparisonTab*>(child("comparisonTab"))) {
        name(comparison->summary, QT_TRANSLATE_NOOP("StudyWindow", "Comparison summary"));
        name(comparison->view, QT_TRANSLATE_NOOP("StudyWindow", "Compared verses table"));
    }
    if (auto* spread = dynamic_cast<SpreadTab*>(child("spreadTab")))
        name(spread->chartView, QT_TRANSLATE_NOOP("StudyWindow", "Spread chart"),
             QT_TRANSLATE_NOOP("StudyWindow", "The words holding the contains text in each chapter or range of lines"));
}

}  // namespace nuvrek::ui
