// The Study window: the verse and word tables of the verse pane, to filter,
// sort, export, and follow back to a verse.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

#include "core/study/VerseTable.h"
#include "core/study/WordTable.h"
#include "core/text/LineList.h"
#include "ui/Seams.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace nuvrek::ui {

class Field;
class StudyModel;

// What the Study window asks of the main window.
struct StudyLinks {
    // The verse pane's lines as they stand.
    std::function<const LineList&()> verses;
    // Brings line `index` (0 for the first) of the verse pane forward.
    std::function<void(std::int32_t index)> showVerse;
};

class StudyWindow final : public QWidget {
public:
    enum class Tab { verses = 0, words = 1 };

    StudyWindow(StudyLinks links, Seams seams);
    ~StudyWindow() override;

    Field* contains = nullptr;    // "contains", in the Arabic code page
    Field* valueIs = nullptr;     // "value ="
    Field* multipleOf = nullptr;  // "multiple of"
    QCheckBox* plainWords = nullptr;
    QTabWidget* tabs = nullptr;
    QTableView* verseView = nullptr;
    QTableView* wordView = nullptr;
    StudyModel* verseModel = nullptr;
    StudyModel* wordModel = nullptr;
    QLabel* status = nullptr;  // rows shown and the totals of the numeric columns
    QPushButton* refreshButton = nullptr;
    QPushButton* exportButton = nullptr;

    // Rereads the verse pane and builds both tables again ("Refresh", F5).
    void refresh();
    // Shows the rows the filter bar keeps.
    void applyFilter();
    void showTab(Tab tab);
    // The font of the Arabic columns.
    void setArabicFont(const QString& name, int size);
    // "Export...": writes the rows shown in the current tab to a file the user chooses.
    void exportShown();

private:
    StudyModel* currentModel() const;
    QTableView* makeView(StudyModel* model);
    void showStatus();
    static void fitColumns(QTableView& view, const StudyModel& model);
    void runGuardedHere(const std::function<void()>& work);

    StudyLinks links_;
    Seams seams_;
    VerseTable verseTable_;
    WordTable wordTable_;
    WordForm wordForm_ = WordForm::asWritten;
};

}  // namespace nuvrek::ui
