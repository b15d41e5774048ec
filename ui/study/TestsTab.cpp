// The Tests tab's table and buttons, and the list shown in it.
#include "ui/study/TestsTab.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

#include "ui/study/RightToLeftCells.h"
#include "ui/study/StudyModel.h"
#include "ui/study/TestListTable.h"

namespace nuvrek::ui {

TestsTab::TestsTab(QWidget* parent)
    : QWidget(parent)
    , testsModel(new StudyModel(this))
    , testsView(new QTableView(this))
    , clearTestsButton(new QPushButton(tr("Clear"), this))
    , exportTestsButton(new QPushButton(tr("Export..."), this))
{
    testsView->setModel(testsModel);
    // "contains" is Arabic, read right to left as in the other tables.
    testsView->setItemDelegate(new RightToLeftCells(testsView));
    // In the order the tests were made, which their numbers give: without
    // room kept for a sort arrow in each header, all the columns fit.
    testsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    testsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    testsView->setWordWrap(false);
    testsView->verticalHeader()->hide();
    testsView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    testsModel->setObjectName(QStringLiteral("testsModel"));
    testsView->setObjectName(QStringLiteral("testsView"));
    clearTestsButton->setObjectName(QStringLiteral("clearTestsButton"));
    exportTestsButton->setObjectName(QStringLiteral("exportTestsButton"));
    testsView->setAccessibleName(tr("Tests made since the window opened"));
    clearTestsButton->setAccessibleName(tr("Clear the tests"));
    exportTestsButton->setAccessibleName(tr("Export the tests"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(clearTestsButton);
    buttons->addWidget(exportTestsButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(testsView, 1);
    layout->addLayout(buttons);
}

void TestsTab::showTests(const TestList& list)
{
    testsModel->setTable(std::make_shared<TestListTable>(list));
}

}  // namespace nuvrek::ui
