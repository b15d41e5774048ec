#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "ui/CodePage.h"
#include "ui/Pane.h"
#include "ui/PopupMenu.h"
#include "ui/Unit1.h"
#include "WindowBench.h"
#include "core/letters/LetterStats.h"
#include "core/letters/LetterTable.h"
#include "core/text/TextLines.h"
#include "core/words/WordCount.h"

namespace {

using nuvrek::Text;
using nuvrek::TextLines;
using nuvrek::bench::VerseFolder;
using nuvrek::ui::arabicCharset;

Text mostFrequentLetter(const Text& verses)
{
    nuvrek::LetterCounts counts;
    nuvrek::Harfler(verses, counts);
    const auto top = std::max_element(counts.begin(), counts.end()) - counts.begin();
    return Text(nuvrek::letterTableEntry(static_cast<int>(top)));
}

// The main window on a verse file of the real text's size, shown, with a
// popup menu that picks the item `pick` names as soon as it opens.
class ShownWindow {
public:
    ShownWindow()
    {
        nuvrek::bench::ensureApplication();
        nuvrek::ui::Seams seams = nuvrek::bench::failOnError();
        seams.showPopup = [this](QMenu& menu, const QPoint&) {
            for (QAction* item : menu.actions())
                if (item->text() == pick)
                    item->trigger();
        };
        form = std::make_unique<nuvrek::ui::TForm1>(seams);
        form->show();
        form->activateWindow();
        nuvrek::bench::waitUntilShown(*form);
        if (form->Memo1->lines().count() != 6236)
            std::abort();
    }

    // A right click on the verse pane, up to the report pane painted.
    void rightClickOnTheVersePane()
    {
        QWindow* window = form->windowHandle();
        const QPoint at = window->mapFromGlobal(form->Memo1->viewport()->mapToGlobal(QPoint(20, 10)));
        QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }

    void select(int from, int to)
    {
        QTextCursor cursor = form->Memo1->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        form->Memo1->setTextCursor(cursor);
    }

    const VerseFolder folder;
    QString pick;
    std::unique_ptr<nuvrek::ui::TForm1> form;
};

void setCounters(benchmark::State& state, const ShownWindow& shown, const nuvrek::LineList& report)
{
    state.counters["verse_lines"] = static_cast<double>(shown.form->Memo1->lines().count());
    state.counters["report_lines"] = static_cast<double>(report.count());
}

// "Word Count" of the most frequent letter, selected in the verse pane: the
// report lists nearly every verse.
void BM_WordCountOfTheMostFrequentLetterFromTheClick(benchmark::State& state)
{
    ShownWindow shown;
    const QString letter = nuvrek::ui::decodeBytes(mostFrequentLetter(shown.folder.text()), arabicCharset);
    const int at = shown.form->Memo1->document()->find(letter).selectionStart();
    shown.select(at, at + 1);
    shown.pick = QStringLiteral("Word Count");
    for (auto _ : state)
        shown.rightClickOnTheVersePane();
    if (shown.form->Memo2->lines().count() < 6000)
        std::abort();
    setCounters(state, shown, shown.form->Memo2->lines());
}
BENCHMARK(BM_WordCountOfTheMostFrequentLetterFromTheClick)->Unit(benchmark::kMillisecond);

// "Word Frequency" of the whole verse pane selected: about 80,000 words.
void BM_WordFrequencyOfTheWholePaneFromTheClick(benchmark::State& state)
{
    ShownWindow shown;
    shown.form->Memo1->selectAll();
    shown.pick = QStringLiteral("Word Frequency");
    for (auto _ : state)
        shown.rightClickOnTheVersePane();
    if (shown.form->Memo2->lines().count() < 15000)
        std::abort();
    setCounters(state, shown, shown.form->Memo2->lines());
}
BENCHMARK(BM_WordFrequencyOfTheWholePaneFromTheClick)->Unit(benchmark::kMillisecond);

// The verse search alone, reading the verse pane line by line through the
// widget, as the window does...
void BM_WordCountReadingTheVersePaneLineByLine(benchmark::State& state)
{
    ShownWindow shown;
    const Text letter = mostFrequentLetter(shown.folder.text());
    TextLines report;
    for (auto _ : state)
        nuvrek::words(letter, shown.form->Memo1->lines(), report);
    setCounters(state, shown, report);
}
BENCHMARK(BM_WordCountReadingTheVersePaneLineByLine)->Unit(benchmark::kMillisecond);

// ... and taking its whole text once into memory instead.
void BM_WordCountTakingTheVersePaneTextOnce(benchmark::State& state)
{
    ShownWindow shown;
    const Text letter = mostFrequentLetter(shown.folder.text());
    TextLines report;
    for (auto _ : state)
        nuvrek::words(letter, TextLines(shown.form->Memo1->lines().text()), report);
    setCounters(state, shown, report);
}
BENCHMARK(BM_WordCountTakingTheVersePaneTextOnce)->Unit(benchmark::kMillisecond);

}  // namespace
