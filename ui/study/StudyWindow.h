// The Study window: the verse and word tables of the verse pane, to filter,
// sort, export, and follow back to a verse, and the charts of its letters
// and of where a text occurs.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/study/Spread.h"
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
class LetterChartTab;
class SpreadTab;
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
    enum class Tab { verses = 0, words = 1, letters = 2, spread = 3 };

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
    LetterChartTab* letterTab = nullptr;
    SpreadTab* spreadTab = nullptr;
    // The chapter or lines the verses are narrowed to by a click on a
    // spread bar, and the way back; both hidden while no bar is chosen.
    QLabel* chosenBarLabel = nullptr;
    QPushButton* allLinesButton = nullptr;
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
    // "Export...": writes the rows shown in the current tab, or its chart, to
    // a file the user chooses.
    void exportShown();
    // A click on spread bar `bar`: the verses narrowed to its chapter or
    // lines, or widened to all again when it was the one chosen.
    void chooseSpreadBar(std::int32_t bar);
    void showAllLines();
    std::optional<std::int32_t> chosenBar() const { return chosenBar_; }

private:
    StudyModel* currentModel() const;
    QTableView* makeView(StudyModel* model);
    void showStatus();
    // Draws the chart of the current tab if the filter changed since it was
    // last drawn: a hidden chart waits until its tab is shown.
    void drawShownChart();
    void showChosenBar();
    static void fitColumns(QTableView& view, const StudyModel& model);
    void runGuardedHere(const std::function<void()>& work);

    StudyLinks links_;
    Seams seams_;
    VerseTable verseTable_;
    WordTable wordTable_;
    WordForm wordForm_ = WordForm::asWritten;
    // The selection behind the verses shown, and the rows the filter bar
    // keeps before a spread bar narrows them (what the spread counts) and
    // after (what the verse table and the letters show).
    std::shared_ptr<const VerseSelection> selection_;
    std::vector<std::int32_t> filteredRows_;
    std::vector<std::int32_t> shownRows_;
    SpreadLayout spreadLayout_;
    std::optional<std::int32_t> chosenBar_;
    bool layoutStale_ = true;
    bool lettersStale_ = true;
    bool spreadStale_ = true;
};

}  // namespace nuvrek::ui
