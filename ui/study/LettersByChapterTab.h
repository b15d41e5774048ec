// The "Letters by chapter" tab: each chapter's count of every counted letter, shaded, and the verses behind a cell.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/study/Convention.h"
#include "core/study/LetterListing.h"
#include "core/study/LetterRows.h"
#include "core/study/Listings.h"
#include "core/study/ValueFilter.h"
#include "core/study/VerseGroups.h"
#include "core/study/VerseTable.h"

class QLabel;
class QModelIndex;
class QTableView;

namespace nuvrek::ui {

class LetterShadeModel;
class StudyModel;

// The rows of the letter table by chapter, as nuvrek-report letter-table
// --by chapter lists them, sortable by any column, every letter column
// shaded from its lowest count to its highest; a click on a letter's cell
// lists, under the table, the chapter's verses that hold that letter.
class LettersByChapterTab final : public QWidget {
public:
    explicit LettersByChapterTab(QWidget* parent = nullptr);

    // The chapters of `rows` (rows of `table`, ascending; the verses the
    // filter bar keeps), one row each in order of first appearance, the
    // rows whose value `filter` keeps, counted under `convention`, the one
    // the table was built under. Holds `table`, which must stay as it is
    // until the next showChapters or clear.
    void showChapters(const VerseTable& table, std::shared_ptr<const VerseSelection> selection,
                      std::vector<std::int32_t> rows, const ValueFilter& filter, const Convention& convention);
    // No rows: the table the rows read from is about to change.
    void clear();
    // The verses of the chapter and letter of the cell at `index` of
    // chapterView; a cell of no letter lists nothing new.
    void showCellVerses(const QModelIndex& index);
    void setArabicFont(const QFont& font);
    // "114 chapters shown, ...", for the window's status line.
    QString statusLine() const;

    // A double click on a verse of the cell's list: its line, 0 for the first.
    std::function<void(std::int32_t lineIndex)> verseChosen;

    QTableView* chapterView = nullptr;
    StudyModel* chapterModel = nullptr;
    LetterShadeModel* shadeModel = nullptr;
    // Which chapter and letter the verses under the table are of.
    QLabel* cellLine = nullptr;
    QTableView* verseView = nullptr;
    StudyModel* verseModel = nullptr;

private:
    // What the listing reads from, kept alive with it.
    struct Chapters {
        RowGroups groups;
        LetterRows letters;
        std::vector<std::int32_t> verseRows;
        std::shared_ptr<const VerseSelection> selection;
        std::optional<LetterListing> listing;
    };

    void fitColumns();

    const VerseTable* table_ = nullptr;
    Convention convention_;
    std::shared_ptr<Chapters> chapters_;
};

}  // namespace nuvrek::ui
