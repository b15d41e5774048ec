// The Conventions tab: a sweep of counting choices, each figure's range and what moves it above the table of every combination.
#pragma once

#include <QCoreApplication>
#include <QWidget>

#include <vector>

#include "core/study/ConventionSweep.h"

class QLabel;
class QTableView;
class QVBoxLayout;

namespace nuvrek::ui {

class StudyModel;

class ConventionsTab final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(ConventionsTab)

public:
    explicit ConventionsTab(QWidget* parent = nullptr);

    // Shows `sweep`: one line per figure, its range and the choice that
    // moves it most (a figure that is not the same under every combination
    // in bold, so that what holds under some conventions only stands out),
    // and one row per combination.
    void showSweep(ConventionSweep sweep);

    // The lines shown above the table, top to bottom.
    std::vector<QString> rangeLines() const;

    StudyModel* sweepModel = nullptr;
    QTableView* sweepView = nullptr;

private:
    QVBoxLayout* rangesLayout_ = nullptr;
    std::vector<QLabel*> rangeLabels_;
};

}  // namespace nuvrek::ui
