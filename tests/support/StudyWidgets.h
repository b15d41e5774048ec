// The Study window's widgets, found by their object names as Qt's own tests
// find a window's children: the window keeps them to itself.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTabWidget>
#include <QTableView>
#include <QtGlobal>

#include "ui/Field.h"
#include "ui/OwnerDrawComboBox.h"
#include "ui/study/ConcordanceTab.h"
#include "ui/study/ConventionMenu.h"
#include "ui/study/LetterChartTab.h"
#include "ui/study/SpreadTab.h"
#include "ui/study/StudyModel.h"
#include "ui/study/TestsTab.h"

// The child of `window` named `name`; a test that asks for one the window
// does not have, or of another class, stops there.
template <typename Widget>
Widget* studyChild(const QObject& window, const char* name)
{
    // By the name first: the study's classes carry no meta-object of their own.
    auto* child = dynamic_cast<Widget*>(window.findChild<QObject*>(QLatin1StringView(name)));
    // qFatal ends the whole test program, not just the current test, so the name in its message is
    // what shows which widget was asked for; dynamic_cast turns both a missing child and one of
    // the wrong class into null, so the two cases fail the same way.
    if (!child)
        qFatal("the Study window has no %s", name);
    // From here on the pointer is never null, so no caller and no field of StudyWidgets needs a
    // null check.
    return child;
}

// Pointers into the window's own children, which the window owns and deletes; a StudyWidgets must
// not be used once its window is gone.
struct StudyWidgets {
    // The initializers run in the order the fields are declared, and the first name the window
    // lacks stops the program there, so a constructed StudyWidgets always holds all 27 pointers.
    explicit StudyWidgets(const QObject& window)
        : contains(studyChild<nuvrek::ui::Field>(window, "contains"))
        , letterPicker(studyChild<nuvrek::ui::OwnerDrawComboBox>(window, "letterPicker"))
        , valueIs(studyChild<nuvrek::ui::Field>(window, "valueIs"))
        , multipleOf(studyChild<nuvrek::ui::Field>(window, "multipleOf"))
        , plainWords(studyChild<QCheckBox>(window, "plainWords"))
        , tabs(studyChild<QTabWidget>(window, "tabs"))
        , verseView(studyChild<QTableView>(window, "verseView"))
        , wordView(studyChild<QTableView>(window, "wordView"))
        , verseModel(studyChild<nuvrek::ui::StudyModel>(window, "verseModel"))
        , wordModel(studyChild<nuvrek::ui::StudyModel>(window, "wordModel"))
        , letterTab(studyChild<nuvrek::ui::LetterChartTab>(window, "letterTab"))
        , spreadTab(studyChild<nuvrek::ui::SpreadTab>(window, "spreadTab"))
        , chosenBarLabel(studyChild<QLabel>(window, "chosenBarLabel"))
        , allLinesButton(studyChild<QPushButton>(window, "allLinesButton"))
        , concordanceView(studyChild<nuvrek::ui::ConcordanceTab>(window, "concordanceView"))
        , verseFile(studyChild<QLabel>(window, "verseFile"))
        , status(studyChild<QLabel>(window, "status"))
        , refreshButton(studyChild<QPushButton>(window, "refreshButton"))
        , exportButton(studyChild<QPushButton>(window, "exportButton"))
        , testsTab(studyChild<nuvrek::ui::TestsTab>(window, "testsTab"))
        , testsView(studyChild<QTableView>(window, "testsView"))
        , testsModel(studyChild<nuvrek::ui::StudyModel>(window, "testsModel"))
        , clearTestsButton(studyChild<QPushButton>(window, "clearTestsButton"))
        , exportTestsButton(studyChild<QPushButton>(window, "exportTestsButton"))
        , conventionButton(studyChild<QPushButton>(window, "conventionButton"))
        , conventionMenu(studyChild<nuvrek::ui::ConventionMenu>(window, "conventionMenu"))
        , conventionLine(studyChild<QLabel>(window, "conventionLine"))
    {
    }

    nuvrek::ui::Field* contains;
    nuvrek::ui::OwnerDrawComboBox* letterPicker;
    nuvrek::ui::Field* valueIs;
    nuvrek::ui::Field* multipleOf;
    QCheckBox* plainWords;
    QTabWidget* tabs;
    QTableView* verseView;
    QTableView* wordView;
    // The models are looked up by object name like any other child, not taken from their views, so
    // each must be a child of the window under its own name.
    nuvrek::ui::StudyModel* verseModel;
    nuvrek::ui::StudyModel* wordModel;
    nuvrek::ui::LetterChartTab* letterTab;
    nuvrek::ui::SpreadTab* spreadTab;
    QLabel* chosenBarLabel;
    QPushButton* allLinesButton;
    // Held by its own class, ConcordanceTab, so tests can call what that class offers, not just
    // what a table view does.
    nuvrek::ui::ConcordanceTab* concordanceView;
    QLabel* verseFile;
    QLabel* status;
    QPushButton* refreshButton;
    QPushButton* exportButton;
    // The tests tab is held apart from testsView and testsModel, which are found by their own
    // names.
    nuvrek::ui::TestsTab* testsTab;
    QTableView* testsView;
    nuvrek::ui::StudyModel* testsModel;
    QPushButton* clearTestsButton;
    QPushButton* exportTestsButton;
    QPushButton* conventionButton;
    nuvrek::ui::ConventionMenu* conventionMenu;
    QLabel* conventionLine;
};
