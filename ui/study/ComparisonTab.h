// The "Comparison" tab: the text every tab counts beside a second verse file, verse by verse, and a pair's two verses side by side.
#pragma once

#include <QDialog>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codec/VerseFileReader.h"
#include "core/study/ChapterTable.h"
#include "core/study/Comparison.h"
#include "core/study/ComparisonListing.h"
#include "core/study/Convention.h"
#include "core/study/VerseTable.h"
#include "core/text/Text.h"

class QCheckBox;
class QLabel;
class QModelIndex;
class QPlainTextEdit;
class QTableView;

namespace nuvrek::ui {

class StudyModel;

// One text of a comparison: its verses, as the verse file's reading left
// them, and the summary of that reading (what it left out is counted from
// there).
struct ComparedSide {
    // The file's name as the lines name it.
    QString name;
    Text text;
    codec::VerseFileSummary summary;
};

// The two verses of a row, each with its line, reference and figures; a
// verse one text does not hold says so.
class ComparedVersesDialog final : public QDialog {
public:
    explicit ComparedVersesDialog(QWidget* parent);

    void showPair(const ComparedRow& row, const VerseTable& a, const VerseTable& b, const QString& nameA,
                  const QString& nameB);
    void setArabicFont(const QFont& font);

    QLabel* headingA = nullptr;
    QLabel* textA = nullptr;
    QLabel* figuresA = nullptr;
    QLabel* headingB = nullptr;
    QLabel* textB = nullptr;
    QLabel* figuresB = nullptr;
};

// The rows of nuvrek-report compare: the pairs that differ in a figure and
// the verses of one text (every pair with "every pair"; chapters paired by
// name with "by chapter", as compare --by chapter pairs them), over the line
// of how many differ and the account of the characters whose counts differ.
// A double click on a row of verses brings its two verses up.
class ComparisonTab final : public QWidget {
public:
    explicit ComparisonTab(QWidget* parent = nullptr);

    // Compares `a` with `b`, both counted under `convention`: each text's
    // verse table is built once, and the comparison is linear in the verses.
    void compare(ComparedSide a, ComparedSide b, const Convention& convention);
    bool hasComparison() const { return compared_ != nullptr; }
    // The dialog with the two verses of shown row `row`.
    void showPair(int row);
    void setArabicFont(const QFont& font);
    QString statusLine() const;

    // How many pairs differ, then the character account, as compare says
    // them on stderr.
    QPlainTextEdit* summary = nullptr;
    QCheckBox* everyPair = nullptr;
    QCheckBox* byChapter = nullptr;
    QTableView* view = nullptr;
    StudyModel* model = nullptr;
    ComparedVersesDialog* pairDialog = nullptr;

private:
    struct Compared {
        QString nameA;
        QString nameB;
        VerseTable a;
        VerseTable b;
        Comparison comparison;
        std::vector<ChapterRow> chaptersA;
        std::vector<ChapterRow> chaptersB;
        Comparison chapterComparison;
        // The line of how many verse pairs differ, then the account; the
        // line of the chapter pairs.
        std::vector<std::string> lines;
        std::string chapterLine;
    };
    void showRows();
    void showSummary();
    // The line of how many pairs differ, of verses or of chapters as shown.
    const std::string& pairsLine() const;

    std::shared_ptr<Compared> compared_;
};

}  // namespace nuvrek::ui
