// The Tests tab: every chance test made since the window opened, with the buttons that clear and export the list.
#pragma once

#include <QCoreApplication>
#include <QWidget>

class QPushButton;
class QTableView;

namespace nuvrek::ui {

class StudyModel;
class TestList;

class TestsTab final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(TestsTab)

public:
    explicit TestsTab(QWidget* parent);

    // Shows the list as it stands.
    void showTests(const TestList& list);

    StudyModel* testsModel = nullptr;
    QTableView* testsView = nullptr;
    QPushButton* clearTestsButton = nullptr;
    QPushButton* exportTestsButton = nullptr;
};

}  // namespace nuvrek::ui
