// Benchmarks of the Study window: opening it, sorting, a filter keystroke, the charts, the concordance, a change of convention.
#include <benchmark/benchmark.h>

#include <QChartView>
#include <QCoreApplication>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "Corpus.h"
#include "StudyWidgets.h"
#include "WindowBench.h"
#include "codec/Utf8Edge.h"
#include "codec/VerseFileReader.h"
#include "codec/VerseFileSummaryLines.h"
#include "core/study/VerseTable.h"
#include "core/text/TextLines.h"
#include "ui/Field.h"
#include "ui/study/ConcordanceModel.h"
#include "ui/study/ConcordanceTab.h"
#include "ui/study/ConventionMenu.h"
#include "ui/study/LetterChartTab.h"
#include "ui/study/LettersByChapterTab.h"
#include "ui/study/SpreadTab.h"
#include "ui/study/StudyModel.h"
#include "ui/study/StudyWindow.h"

namespace {

using nuvrek::ui::StudyWindow;

// A verse text of `times` the real text's size, as the verse pane's lines.
nuvrek::TextLines versesOfSize(int times)
{
    nuvrek::bench::CorpusShape shape;
    shape.lines *= static_cast<std::size_t>(times);
    shape.words *= static_cast<std::size_t>(times);
    nuvrek::TextLines lines;
    lines.takeText(nuvrek::bench::generateCorpus(shape));
    return lines;
}

std::unique_ptr<StudyWindow> studyWindowOn(const nuvrek::TextLines& lines)
{
    nuvrek::ui::StudyLinks links;
    links.verses = [&lines]() -> const nuvrek::LineList& { return lines; };
    links.showVerse = [](std::int32_t) {};
    auto study = std::make_unique<StudyWindow>(std::move(links), nuvrek::bench::failOnError());
    study->refresh();
    return study;
}

std::unique_ptr<StudyWindow> shownStudyWindowOn(const nuvrek::TextLines& lines)
{
    auto study = studyWindowOn(lines);
    study->show();
    nuvrek::bench::waitUntilShown(*study);
    return study;
}

// Opening: the window built, both tables read from the lines, and shown
// with its first rows painted.
void BM_OpenStudyWindow(benchmark::State& state)
{
    nuvrek::bench::ensureApplication();
    const nuvrek::TextLines lines = versesOfSize(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto study = shownStudyWindowOn(lines);
        const StudyWidgets parts(*study);
        parts.verseView->viewport()->repaint();
        benchmark::DoNotOptimize(parts.verseModel->rowCount());
    }
    state.counters["verses"] = static_cast<double>(lines.count());
}
BENCHMARK(BM_OpenStudyWindow)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// A click on the value column's header, either way in turn, up to the rows
// repainted.
void BM_SortByValue(benchmark::State& state)
{
    nuvrek::bench::ensureApplication();
    const nuvrek::TextLines lines = versesOfSize(static_cast<int>(state.range(0)));
    const auto study = shownStudyWindowOn(lines);
    const StudyWidgets parts(*study);
    bool ascending = true;
    for (auto _ : state) {
        parts.verseView->sortByColumn(5, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        parts.verseView->viewport()->repaint();
        ascending = !ascending;
    }
}
BENCHMARK(BM_SortByValue)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// One letter typed into "contains" and taken away again, in turn: both
// tables filtered, the status line written, the rows repainted.
void BM_FilterKeystroke(benchmark::State& state)
{
    nuvrek::bench::ensureApplication();
    const nuvrek::TextLines lines = versesOfSize(static_cast<int>(state.range(0)));
    const auto study = shownStudyWindowOn(lines);
    const StudyWidgets parts(*study);
    const std::string oneLetter = "\xE1";       // lam
    const std::string twoLetters = "\xE1\xE5";  // lam heh
    bool longer = true;
    for (auto _ : state) {
        parts.contains->setBytes(longer ? twoLetters : oneLetter);
        parts.verseView->viewport()->repaint();
        longer = !longer;
    }
    state.counters["rows"] = static_cast<double>(parts.verseModel->rowCount());
}
BENCHMARK(BM_FilterKeystroke)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The same keystroke on the Words tab, whose status line holds the totals
// of --totals: the verses holding any word shown, read from every verse.
void BM_FilterKeystrokeOnWords(benchmark::State& state)
{
    nuvrek::bench::ensureApplication();
    const nuvrek::TextLines lines = versesOfSize(static_cast<int>(state.range(0)));
    const auto study = shownStudyWindowOn(lines);
    study->showTab(StudyWindow::Tab::words);
    const StudyWidgets parts(*study);
    const std::string oneLetter = "\xE1";       // lam
    const std::string twoLetters = "\xE1\xE5";  // lam heh
    bool longer = true;
    for (auto _ : state) {
        parts.contains->setBytes(longer ? twoLetters : oneLetter);
        parts.wordView->viewport()->repaint();
        longer = !longer;
    }
    state.counters["rows"] = static_cast<double>(parts.wordModel->rowCount());
}
BENCHMARK(BM_FilterKeystrokeOnWords)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The same keystroke with a chart tab shown: the chart's figures counted
// again, its bars replaced, laid out and painted.
void BM_FilterKeystrokeOnChart(benchmark::State& state, StudyWindow::Tab tab)
{
    nuvrek::bench::ensureApplication();
    const nuvrek::TextLines lines = versesOfSize(static_cast<int>(state.range(0)));
    const auto study = shownStudyWindowOn(lines);
    const StudyWidgets parts(*study);
    study->showTab(tab);
    QChartView& chart = tab == StudyWindow::Tab::letters ? *parts.letterTab->chartView : *parts.spreadTab->chartView;
    const std::string oneLetter = "\xE1";       // lam
    const std::string twoLetters = "\xE1\xE5";  // lam heh
    bool longer = true;
    for (auto _ : state) {
        parts.contains->setBytes(longer ? twoLetters : oneLetter);
        // The chart lays itself out on posted events.
        QCoreApplication::processEvents();
        chart.viewport()->repaint();
        longer = !longer;
    }
    state.counters["rows"] = static_cast<double>(parts.verseModel->rowCount());
}
BENCHMARK_CAPTURE(BM_FilterKeystrokeOnChart, letters, StudyWindow::Tab::letters)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterKeystrokeOnChart, spread, StudyWindow::Tab::spread)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);
// The Letters by chapter tab filled for every verse of the text: the
// chapters grouped, each letter counted per chapter, the shades' ranges
// found, the columns fitted and the rows in sight painted.
void BM_FillLettersByChapterTab(benchmark::State& state)
{
    nuvrek::bench::ensureApplication();
    const nuvrek::TextLines lines = versesOfSize(static_cast<int>(state.range(0)));
    const nuvrek::VerseTable table = nuvrek::buildVerseTable(lines);
    auto selection = std::make_shared<const nuvrek::VerseSelection>(nuvrek::selectVerses(table, {}));
    nuvrek::ui::LettersByChapterTab tab;
    tab.resize(900, 500);
    tab.show();
    nuvrek::bench::waitUntilShown(tab);
    for (auto _ : state) {
        tab.showChapters(table, selection, selection->rows, {}, nuvrek::defaultConvention());
        tab.chapterView->viewport()->repaint();
    }
    state.counters["chapters"] = static_cast<double>(tab.chapterModel->rowCount());
}
BENCHMARK(BM_FillLettersByChapterTab)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// A letter typed into "contains" and taken away again with the Letters by
// chapter tab shown: both tables filtered, then the tab filled and painted.
void BM_LettersByChapterKeystroke(benchmark::State& state)
{
    nuvrek::bench::ensureApplication();
    const nuvrek::TextLines lines = versesOfSize(1);
    const auto study = shownStudyWindowOn(lines);
    const StudyWidgets parts(*study);
    study->showTab(StudyWindow::Tab::lettersByChapter);
    auto& tab = *studyChild<nuvrek::ui::LettersByChapterTab>(*study, "lettersByChapterTab");
    const std::string oneLetter = "\xE1";       // lam
    const std::string twoLetters = "\xE1\xE5";  // lam heh
    bool longer = true;
    for (auto _ : state) {
        parts.contains->setBytes(longer ? twoLetters : oneLetter);
        tab.chapterView->viewport()->repaint();
        longer = !longer;
    }
    state.counters["chapters"] = static_cast<double>(tab.chapterModel->rowCount());
}
BENCHMARK(BM_LettersByChapterKeystroke)->Unit(benchmark::kMillisecond);

// The Concordance tab filled for the most frequent letter: every occurrence
// found with its context, the columns fitted, the first rows painted.
void BM_FillConcordanceTab(benchmark::State& state)
{
    nuvrek::bench::ensureApplication();
    const nuvrek::TextLines lines = versesOfSize(1);
    const auto study = shownStudyWindowOn(lines);
    const StudyWidgets parts(*study);
    study->showTab(StudyWindow::Tab::concordance);
    const std::string letter = nuvrek::bench::mostFrequentLetter(lines.text());
    nuvrek::ui::ConcordanceTab& tab = *parts.concordanceView;
    for (auto _ : state) {
        tab.model()->fill(lines, letter);
        tab.fitColumns();
        tab.viewport()->repaint();
    }
    state.counters["rows"] = static_cast<double>(tab.model()->rowCount());
}
BENCHMARK(BM_FillConcordanceTab)->Unit(benchmark::kMillisecond);

// The same letter typed into "contains" with the Concordance tab shown and
// taken away again, in turn: both tables filtered too.
void BM_ConcordanceKeystroke(benchmark::State& state)
{
    nuvrek::bench::ensureApplication();
    const nuvrek::TextLines lines = versesOfSize(1);
    const auto study = shownStudyWindowOn(lines);
    const StudyWidgets parts(*study);
    study->showTab(StudyWindow::Tab::concordance);
    const std::string letter = nuvrek::bench::mostFrequentLetter(lines.text());
    bool typed = false;
    for (auto _ : state) {
        typed = !typed;
        parts.contains->setBytes(typed ? letter : std::string());
        parts.concordanceView->viewport()->repaint();
    }
}
BENCHMARK(BM_ConcordanceKeystroke)->Unit(benchmark::kMillisecond);

// A "multiple of" keystroke on 100,000 verses, in turn 7 and 13: both
// tables filtered, the chance lines worked out for both, the status line
// written, the rows repainted.
void BM_MultipleOfKeystroke(benchmark::State& state)
{
    nuvrek::bench::ensureApplication();
    nuvrek::bench::CorpusShape shape;
    shape.lines = 100000;
    shape.words = 16 * shape.words;
    nuvrek::TextLines lines;
    lines.takeText(nuvrek::bench::generateCorpus(shape));
    const auto study = shownStudyWindowOn(lines);
    const StudyWidgets parts(*study);
    bool seven = true;
    for (auto _ : state) {
        parts.multipleOf->setBytes(seven ? "7" : "13");
        parts.verseView->viewport()->repaint();
        parts.status->repaint();
        seven = !seven;
    }
    state.counters["shown"] = static_cast<double>(parts.verseModel->rowCount());
}
BENCHMARK(BM_MultipleOfKeystroke)->Unit(benchmark::kMillisecond);

// A "multiple of" keystroke at ten times the text, in turn 7 and 19: what
// the window does before it answers again, the tables filtered, both
// tables' questions asked, the answers that come at once written in the
// status line and the rows repainted. Each keystroke drops the shuffles
// the last one started and starts those of its own on their thread, which
// runs beside the loop as it does beside the user's typing.
void BM_MultipleOfKeystrokeAtOnce(benchmark::State& state)
{
    nuvrek::bench::ensureApplication();
    const nuvrek::TextLines lines = versesOfSize(10);
    const auto study = shownStudyWindowOn(lines);
    const StudyWidgets parts(*study);
    bool seven = true;
    for (auto _ : state) {
        parts.multipleOf->setBytes(seven ? "7" : "19");
        parts.verseView->viewport()->repaint();
        parts.status->repaint();
        seven = !seven;
    }
    state.counters["verses"] = static_cast<double>(lines.count());
}
BENCHMARK(BM_MultipleOfKeystrokeAtOnce)->Unit(benchmark::kMillisecond);

// A choice of the convention, teh marbuta as heh and back in turn, with
// "contains" and "multiple of" set and tab `tab` shown: both tables built
// again under it, filtered, both tables' chance questions asked and the
// answers that come at once in the status line, the tab shown drawn again
// (a chart counted and laid out), the rows and the status line repainted.
void BM_ChangeConvention(benchmark::State& state, StudyWindow::Tab tab)
{
    nuvrek::bench::ensureApplication();
    const nuvrek::TextLines lines = versesOfSize(static_cast<int>(state.range(0)));
    const auto study = shownStudyWindowOn(lines);
    const StudyWidgets parts(*study);
    parts.contains->setBytes("\xE1");  // lam
    parts.multipleOf->setBytes("7");
    study->showTab(tab);
    QWidget* shown = parts.tabs->currentWidget();
    QCoreApplication::processEvents();
    QMenu& tehMarbuta = *parts.conventionMenu->tehMarbutaMenu;
    QAction* heh = tehMarbuta.findChild<QAction*>(QStringLiteral("heh"));
    QAction* teh = tehMarbuta.findChild<QAction*>(QStringLiteral("teh"));
    bool toHeh = true;
    for (auto _ : state) {
        (toHeh ? heh : teh)->trigger();
        // A chart lays itself out on posted events.
        QCoreApplication::processEvents();
        shown->repaint();
        parts.status->repaint();
        toHeh = !toHeh;
    }
    state.counters["verses"] = static_cast<double>(lines.count());
}
BENCHMARK_CAPTURE(BM_ChangeConvention, verses, StudyWindow::Tab::verses)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChangeConvention, words, StudyWindow::Tab::words)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChangeConvention, letters, StudyWindow::Tab::letters)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChangeConvention, spread, StudyWindow::Tab::spread)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChangeConvention, concordance, StudyWindow::Tab::concordance)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChangeConvention, tests, StudyWindow::Tab::tests)->Arg(1)->Unit(benchmark::kMillisecond);

// A choice of reading on a UTF-8 verse file of the real text's size, the
// look-alike letters read as Arabic ones and kept in turn, the superscript
// alef read as alef all along: each time the file read again from the disk
// and converted, both tables built again and filtered, the chance questions
// asked, the rows and the status line repainted.
void BM_ChangeReading(benchmark::State& state)
{
    nuvrek::bench::ensureApplication();
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("arabic.txt")).toStdString();
    std::ofstream(path, std::ios::binary) << nuvrek::codec::windows1256ToUtf8(nuvrek::bench::generateCorpus());
    nuvrek::codec::LoadedVerses first = nuvrek::codec::readVerseFile(path);
    nuvrek::TextLines lines;
    lines.takeText(std::move(first.text));
    nuvrek::ui::StudyLinks links;
    links.verses = [&lines]() -> const nuvrek::LineList& { return lines; };
    links.showVerse = [](std::int32_t) {};
    links.readVerseFile = [&path](const nuvrek::ReadingRules& rules) {
        nuvrek::codec::LoadedVerses read = nuvrek::codec::readVerseFile(path, false, rules);
        return nuvrek::ui::VersesRead{std::move(read.text), nuvrek::codec::startUpSummaryLines(path, read.summary),
                                      "0"};
    };
    const auto study = std::make_unique<StudyWindow>(std::move(links), nuvrek::bench::failOnError());
    study->showVerseFile({path, nuvrek::codec::startUpSummaryLines(path, first.summary), true, "0"});
    study->refresh();
    study->show();
    nuvrek::bench::waitUntilShown(*study);
    const StudyWidgets parts(*study);
    parts.contains->setBytes("\xE1");  // lam
    parts.multipleOf->setBytes("7");
    parts.conventionMenu->superscriptAlefMenu->findChild<QAction*>(QStringLiteral("alef"))->trigger();
    QMenu& lookAlikes = *parts.conventionMenu->lookAlikesMenu;
    QAction* arabic = lookAlikes.findChild<QAction*>(QStringLiteral("arabic"));
    QAction* keep = lookAlikes.findChild<QAction*>(QStringLiteral("keep"));
    bool toArabic = true;
    for (auto _ : state) {
        (toArabic ? arabic : keep)->trigger();
        parts.verseView->viewport()->repaint();
        parts.status->repaint();
        toArabic = !toArabic;
    }
    state.counters["verses"] = static_cast<double>(parts.verseModel->rowCount());
}
BENCHMARK(BM_ChangeReading)->Unit(benchmark::kMillisecond);

}  // namespace
