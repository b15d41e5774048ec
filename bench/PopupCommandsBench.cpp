// Benchmarks of the popup menu's reports in the main window, from the click to the report pane painted.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "WindowBench.h"
#include "core/letters/LetterStats.h"
#include "core/letters/LetterTable.h"
#include "core/text/TextLines.h"
#include "core/words/WordCount.h"
#include "ui/CodePage.h"
#include "ui/PopupMenu.h"
#include "ui/Unit1.h"
#include "ui/pane/Pane.h"

namespace {

using nuvrek::Text;
using nuvrek::TextLines;
using nuvrek::bench::VerseFolder;
using nuvrek::ui::Charset;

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
        form->Memo2->viewport()->repaint();
    }

    void select(int from, int to) { form->Memo1->select(from, to); }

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
    const QString letter = nuvrek::ui::decodeBytes(mostFrequentLetter(shown.folder.text()), Charset::arabic);
    const auto at = static_cast<int>(shown.form->Memo1->toPlainText().indexOf(letter));
    shown.select(at, at + 1);
    shown.pick = QStringLiteral("Word Count");
    for (auto _ : state)
        shown.rightClickOnTheVersePane();
    if (shown.form->Memo2->lines().count() < 6000)
        std::abort();
    setCounters(state, shown, shown.form->Memo2->lines());
}
BENCHMARK(BM_WordCountOfTheMostFrequentLetterFromTheClick)->Unit(benchmark::kMillisecond);

// The popup item `pick` on the whole verse pane selected, from the click to
// the report pane painted; the report pane's lines and bytes as counters.
void reportOnTheWholePane(benchmark::State& state, const QString& pick, std::int32_t fewestLines)
{
    ShownWindow shown;
    shown.form->Memo1->selectAll();
    shown.pick = pick;
    for (auto _ : state)
        shown.rightClickOnTheVersePane();
    if (shown.form->Memo2->lines().count() < fewestLines)
        std::abort();
    setCounters(state, shown, shown.form->Memo2->lines());
    state.counters["report_bytes"] = static_cast<double>(shown.form->Memo2->lines().text().size());
}

// "Word Frequency": about 80,000 words.
void BM_WordFrequencyOfTheWholePaneFromTheClick(benchmark::State& state)
{
    reportOnTheWholePane(state, QStringLiteral("Word Frequency"), 15000);
}
BENCHMARK(BM_WordFrequencyOfTheWholePaneFromTheClick)->Unit(benchmark::kMillisecond);

// "Nuvrek": the echoed selection, then one line of megabytes.
void BM_NuvrekOfTheWholePaneFromTheClick(benchmark::State& state)
{
    reportOnTheWholePane(state, QStringLiteral("Nuvrek"), 6237);
}
BENCHMARK(BM_NuvrekOfTheWholePaneFromTheClick)->Unit(benchmark::kMillisecond);

// "Letters": the echoed selection, then the counts.
void BM_LettersOfTheWholePaneFromTheClick(benchmark::State& state)
{
    reportOnTheWholePane(state, QStringLiteral("Letters"), 6237);
}
BENCHMARK(BM_LettersOfTheWholePaneFromTheClick)->Unit(benchmark::kMillisecond);

// The Nuvrek report of the whole verse pane ends in a line of megabytes.
class ShownNuvrekReport {
public:
    ShownNuvrekReport()
    {
        shown.form->Memo1->selectAll();
        shown.pick = QStringLiteral("Nuvrek");
        shown.rightClickOnTheVersePane();
        if (megabyteLine().size() < 1'000'000)
            std::abort();
    }

    nuvrek::ui::Pane& report() { return *shown.form->Memo2; }
    // The last line but one, the last being empty.
    qsizetype megabyteLineNumber() { return report().content().lineCount() - 2; }
    const QString& megabyteLine() { return report().content().line(megabyteLineNumber()); }

    void paint()
    {
        QCoreApplication::processEvents();
        report().viewport()->repaint();
    }

    // The line was in view when the pane was painted.
    void checkShown()
    {
        const qsizetype first = report().firstVisibleLine();
        if (megabyteLineNumber() < first || megabyteLineNumber() > first + 10)
            std::abort();
    }

    ShownWindow shown;
};

// Scrolling the report pane down to its line of megabytes, up to painted: the
// line is laid out for the first time, as after every new report.
void BM_ScrollingToTheEndOfTheWholePaneNuvrekReport(benchmark::State& state)
{
    ShownNuvrekReport shown;
    QScrollBar& vertical = *shown.report().verticalScrollBar();
    for (auto _ : state) {
        state.PauseTiming();
        shown.shown.rightClickOnTheVersePane();
        vertical.setValue(0);
        shown.paint();
        state.ResumeTiming();
        vertical.setValue(vertical.maximum());
        shown.paint();
    }
    shown.checkShown();
    setCounters(state, shown.shown, shown.report().lines());
}
BENCHMARK(BM_ScrollingToTheEndOfTheWholePaneNuvrekReport)->Unit(benchmark::kMillisecond);

// The same line scrolled sideways to its far end and back, a page at a time
// at both ends, up to painted.
void BM_ScrollingAlongTheNuvrekReportsMegabyteLine(benchmark::State& state)
{
    ShownNuvrekReport shown;
    QScrollBar& vertical = *shown.report().verticalScrollBar();
    QScrollBar& horizontal = *shown.report().horizontalScrollBar();
    vertical.setValue(vertical.maximum());
    shown.paint();
    for (auto _ : state) {
        horizontal.setValue(horizontal.maximum());
        shown.paint();
        horizontal.triggerAction(QAbstractSlider::SliderPageStepSub);
        shown.paint();
        horizontal.setValue(0);
        shown.paint();
    }
    shown.checkShown();
    state.counters["line_characters"] = static_cast<double>(shown.megabyteLine().size());
    state.counters["line_pixels"] = static_cast<double>(horizontal.maximum());
}
BENCHMARK(BM_ScrollingAlongTheNuvrekReportsMegabyteLine)->Unit(benchmark::kMillisecond);

// A letter typed at the end of the line of megabytes and taken back, each up
// to painted: the line is laid out anew after every change.
void BM_TypingAtTheEndOfTheNuvrekReportsMegabyteLine(benchmark::State& state)
{
    ShownNuvrekReport shown;
    nuvrek::ui::Pane& report = shown.report();
    report.setFocus();
    report.setCursorPosition({shown.megabyteLineNumber(), shown.megabyteLine().size()});
    report.ensureCursorVisible();
    shown.paint();
    for (auto _ : state) {
        QTest::keyClick(&report, Qt::Key_A, Qt::NoModifier);
        shown.paint();
        QTest::keyClick(&report, Qt::Key_Backspace, Qt::NoModifier);
        shown.paint();
    }
    shown.checkShown();
    setCounters(state, shown.shown, report.lines());
}
BENCHMARK(BM_TypingAtTheEndOfTheNuvrekReportsMegabyteLine)->Unit(benchmark::kMillisecond);

// A letter typed into a verse of the verse pane and taken back, each up to
// painted: what every keystroke of an edit costs.
void BM_TypingInTheVersePane(benchmark::State& state)
{
    ShownWindow shown;
    nuvrek::ui::Pane& verses = *shown.form->Memo1;
    verses.setFocus();
    verses.setCursorPosition({3, 10});
    for (auto _ : state) {
        QTest::keyClick(&verses, Qt::Key_A, Qt::NoModifier);
        QCoreApplication::processEvents();
        verses.viewport()->repaint();
        QTest::keyClick(&verses, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::processEvents();
        verses.viewport()->repaint();
    }
    if (verses.lines().text() != shown.folder.text())
        std::abort();
    setCounters(state, shown, verses.lines());
}
BENCHMARK(BM_TypingInTheVersePane)->Unit(benchmark::kMillisecond);

// ---- a pane holding one line of ten million characters ---------------------

// The benchmarks' argument "line": 0 the line of a Nuvrek report of the
// whole text grown to the size, one right-to-left run of letters and their
// values from end to end; 1 a run of vowel marks alone; 2 the report's line
// in brackets, a pair reaching across the whole line, which every edit
// follows; 3 ordinary text, verses with their
// references run into one line, words of every length, many of them
// distinct; 4 a run of two million fathas (2 MB in the code page).
enum class LongLine : std::int64_t { report, marks, bracketed, text, twoMillionFathas };

// Verses of words of one to nine letters, a third of the letters with a
// mark, each verse after its "c:v " reference, from a fixed seed.
QString ordinaryText(qsizetype size)
{
    const QString letters = QString::fromUtf16(
        u"\u0627\u0628\u062A\u062B\u062C\u062D\u062E\u062F\u0630\u0631\u0632"
        u"\u0633\u0634\u0635\u0636\u0637\u0638\u0639\u063A\u0641\u0642\u0643"
        u"\u0644\u0645\u0646\u0647\u0648\u064A");
    const QString marks = QString::fromUtf16(u"\u064E\u064F\u0650\u0651\u0652");
    std::uint32_t state = 19;
    const auto below = [&](qsizetype n) {
        state = state * 1664525U + 1013904223U;
        return static_cast<qsizetype>((state >> 8) % static_cast<std::uint32_t>(n));
    };
    QString line;
    line.reserve(size + 64);
    for (int verse = 1; line.size() < size; ++verse) {
        line += QString::number(1 + verse / 100) + u':' + QString::number(verse % 100) + u' ';
        for (qsizetype words = 1 + below(30); words > 0 && line.size() < size; --words) {
            for (qsizetype length = 1 + below(9); length > 0; --length) {
                line += letters[below(letters.size())];
                if (below(3) == 0)
                    line += marks[below(marks.size())];
            }
            line += u' ';
        }
    }
    line.truncate(size);
    return line;
}

QString lineOf(LongLine kind, qsizetype size)
{
    if (kind == LongLine::marks)
        return QString(size, QChar(0x064E));
    if (kind == LongLine::twoMillionFathas)
        return QString(2'000'000, QChar(0x064E));
    if (kind == LongLine::text)
        return ordinaryText(size);
    if (kind == LongLine::bracketed)
        return u'(' + lineOf(LongLine::report, size - 2) + u')';
    const QString entries =
        QString::fromUtf16(u"\u0647:5 + \u0644:30 + \u0627:1 + \u0645:40 + \u0633:60 + \u0628:2 + ");
    QString line = QStringLiteral("Nuvrek = 168 = ");
    line += entries.repeated(size / entries.size() + 1);
    line.truncate(size);
    return line;
}

// A pane shown with a few short lines and the long line, focused, the caret
// at the long line's end and in view.
class LongLinePane {
public:
    static constexpr qsizetype tenMillion = 10'000'000;

    explicit LongLinePane(LongLine kind, qsizetype size = tenMillion) : LongLinePane(lineOf(kind, size)) {}

    explicit LongLinePane(const QString& line)
    {
        pane.resize(800, 400);
        pane.setPlainText(QStringLiteral("one\ntwo\n") + line + QStringLiteral("\nthree"));
        pane.show();
        pane.activateWindow();
        pane.setFocus();
        nuvrek::bench::waitUntilShown(pane);
        pane.setCursorPosition(end());
        pane.ensureCursorVisible();
        paint();
    }

    nuvrek::ui::TextPosition end() const { return {longLine, pane.content().line(longLine).size()}; }
    nuvrek::ui::TextPosition middle() const { return {longLine, pane.content().line(longLine).size() / 2}; }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&pane, key, modifiers);
        paint();
    }

    void paint()
    {
        QCoreApplication::processEvents();
        pane.viewport()->repaint();
    }

    // The caret is on the long line and in view.
    void checkCaret(qsizetype size) const
    {
        if (pane.cursorPosition().line != longLine || pane.content().line(longLine).size() != size
            || !pane.viewport()->rect().contains(pane.cursorRect().center()))
            std::abort();
    }

    static constexpr qsizetype longLine = 2;
    // The application before the pane.
    const bool applicationMade = (nuvrek::bench::ensureApplication(), true);
    nuvrek::ui::Pane pane{Charset::arabic, nullptr};
};

void setLongLineCounters(benchmark::State& state, const LongLinePane& shown)
{
    state.counters["line_characters"] = static_cast<double>(shown.pane.content().line(LongLinePane::longLine).size());
}

// A letter typed at the caret, then taken back with Backspace, one key an
// iteration, each up to painted.
void typeAndTakeBack(benchmark::State& state, LongLinePane& shown)
{
    const qsizetype size = shown.pane.content().line(LongLinePane::longLine).size();
    bool typed = false;
    for (auto _ : state) {
        shown.key(typed ? Qt::Key_Backspace : Qt::Key_A);
        typed = !typed;
    }
    shown.checkCaret(size + (typed ? 1 : 0));
    setLongLineCounters(state, shown);
}

void BM_TypingAtTheEndOfATenMillionCharacterLine(benchmark::State& state)
{
    LongLinePane shown(static_cast<LongLine>(state.range(0)));
    typeAndTakeBack(state, shown);
}
BENCHMARK(BM_TypingAtTheEndOfATenMillionCharacterLine)
    ->ArgName("line")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond);

void BM_TypingInTheMiddleOfATenMillionCharacterLine(benchmark::State& state)
{
    LongLinePane shown(static_cast<LongLine>(state.range(0)));
    shown.pane.setCursorPosition(shown.middle());
    shown.pane.ensureCursorVisible();
    shown.paint();
    typeAndTakeBack(state, shown);
}
BENCHMARK(BM_TypingInTheMiddleOfATenMillionCharacterLine)
    ->ArgName("line")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond);

// A word typed at the end of the line, then undone and redone, one key an
// iteration.
void BM_UndoAndRedoOnATenMillionCharacterLine(benchmark::State& state)
{
    LongLinePane shown(LongLine::report);
    const qsizetype size = shown.pane.content().line(LongLinePane::longLine).size();
    QTest::keyClicks(&shown.pane, QStringLiteral("word"));
    bool undone = false;
    for (auto _ : state) {
        shown.key(Qt::Key_Z, undone ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        undone = !undone;
    }
    shown.checkCaret(size + (undone ? 0 : 4));
    setLongLineCounters(state, shown);
}
BENCHMARK(BM_UndoAndRedoOnATenMillionCharacterLine)->Unit(benchmark::kMillisecond);

// Lines of ten million characters dense with brackets, a letter typed and
// taken back in the middle: 0 one entry of the report's line in six in
// brackets (200 thousand pairs, followed through edits); 1 "()" five million
// times over (too dense to follow: the line's levels are found whole, as
// for embeddings). 2 a Arabic letter typed and taken back at the start
// of a line of 300 thousand pairs, each around an Arabic letter and apart
// by spaces alone, so that every pair takes its direction from the one
// before it and all of them turn at each key.
void BM_TypingInATenMillionCharacterLineOfBrackets(benchmark::State& state)
{
    const qsizetype size = LongLinePane::tenMillion;
    QString line;
    if (state.range(0) == 0) {
        const QString entries =
            QString::fromUtf16(u"\u0647:5 + (\u0644:30) + \u0627:1 + \u0645:40 + \u0633:60 + \u0628:2 + ");
        line = entries.repeated(size / entries.size() + 1);
    } else if (state.range(0) == 1) {
        line = QStringLiteral("()").repeated(size / 2);
    } else {
        const QString pair = QString::fromUtf16(u"(\u0628)") + QString(30, u' ');
        line = pair.repeated(size / pair.size() + 1);
    }
    line.truncate(size);
    LongLinePane shown(line);
    shown.pane.setCursorPosition(state.range(0) == 2 ? nuvrek::ui::TextPosition{LongLinePane::longLine, 0}
                                                     : shown.middle());
    shown.pane.ensureCursorVisible();
    shown.paint();
    bool typed = false;
    for (auto _ : state) {
        if (typed) {
            shown.key(Qt::Key_Backspace);
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf16(u"\u0628"));
            QCoreApplication::sendEvent(&shown.pane, &press);
            shown.paint();
        }
        typed = !typed;
    }
    if (shown.pane.content().line(LongLinePane::longLine).size() != size + (typed ? 1 : 0))
        std::abort();
    setLongLineCounters(state, shown);
}
BENCHMARK(BM_TypingInATenMillionCharacterLineOfBrackets)
    ->ArgName("line")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

// Left, then Right, one key an iteration, from the end of the line.
void BM_MovingTheCaretOnATenMillionCharacterLine(benchmark::State& state)
{
    LongLinePane shown(static_cast<LongLine>(state.range(0)));
    bool left = false;
    for (auto _ : state) {
        left = !left;
        shown.key(left ? Qt::Key_Left : Qt::Key_Right);
    }
    shown.checkCaret(shown.pane.content().line(LongLinePane::longLine).size());
    setLongLineCounters(state, shown);
}
BENCHMARK(BM_MovingTheCaretOnATenMillionCharacterLine)
    ->ArgName("line")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond);

// A second of the window left alone, the caret blinking at the end of the
// line: the process's time on the processor in that second.
void BM_AnIdleSecondWithTheCaretOnATenMillionCharacterLine(benchmark::State& state)
{
    LongLinePane shown(static_cast<LongLine>(state.range(0)));
    if (!shown.pane.hasFocus() || QApplication::cursorFlashTime() <= 0)
        std::abort();
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    shown.checkCaret(shown.pane.content().line(LongLinePane::longLine).size());
    setLongLineCounters(state, shown);
}
BENCHMARK(BM_AnIdleSecondWithTheCaretOnATenMillionCharacterLine)
    ->ArgName("line")
    ->DenseRange(0, 4)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// A line of twenty million characters pasted into a verse of the verse pane,
// then a letter typed after it and taken back, one key an iteration.
void BM_TypingAfterALineOfTwentyMillionCharactersPastedInTheVersePane(benchmark::State& state)
{
    ShownWindow shown;
    nuvrek::ui::Pane& verses = *shown.form->Memo1;
    verses.setFocus();
    verses.setCursorPosition({3, 10});
    QGuiApplication::clipboard()->setText(lineOf(LongLine::report, 20'000'000));
    QTest::keyClick(&verses, Qt::Key_V, Qt::ControlModifier);
    const auto paint = [&] {
        QCoreApplication::processEvents();
        verses.viewport()->repaint();
    };
    paint();
    const qsizetype size = verses.content().line(3).size();
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(&verses, typed ? Qt::Key_Backspace : Qt::Key_A);
        paint();
        typed = !typed;
    }
    if (verses.content().line(3).size() != size + (typed ? 1 : 0))
        std::abort();
    state.counters["line_characters"] = static_cast<double>(size);
}
BENCHMARK(BM_TypingAfterALineOfTwentyMillionCharactersPastedInTheVersePane)->Unit(benchmark::kMillisecond);

// A pane given its lines one append at a time, as a program may, up to
// painted: ten times the lines should cost ten times the time.
void BM_AppendingLinesOneByOne(benchmark::State& state)
{
    nuvrek::bench::ensureApplication();
    nuvrek::ui::Pane pane(Charset::arabic, nullptr);
    pane.resize(500, 300);
    pane.show();
    const std::string line = "Total Verses = 12345";
    for (auto _ : state) {
        pane.lines().clear();
        for (std::int64_t i = 0; i < state.range(0); ++i)
            pane.lines().append(line);
        pane.viewport()->repaint();
    }
    if (pane.lines().count() != state.range(0))
        std::abort();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AppendingLinesOneByOne)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Ctrl+A and Ctrl+C in the report pane holding the word frequency report of
// the whole verse pane, up to the clipboard's text read back.
void BM_CopyingTheWholeWordFrequencyReport(benchmark::State& state)
{
    ShownWindow shown;
    shown.form->Memo1->selectAll();
    shown.pick = QStringLiteral("Word Frequency");
    shown.rightClickOnTheVersePane();
    nuvrek::ui::Pane& report = *shown.form->Memo2;
    report.setFocus();
    qsizetype copied = 0;
    for (auto _ : state) {
        QTest::keyClick(&report, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&report, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text().size();
        QCoreApplication::processEvents();
    }
    // Every line break, CR LF in the pane, is one line feed on the clipboard.
    const auto expected = static_cast<qsizetype>(report.lines().text().size()) - report.lines().count();
    if (copied != expected) {
        std::fprintf(stderr, "copied %lld characters, not %lld\n", static_cast<long long>(copied),
                     static_cast<long long>(expected));
        std::abort();
    }
    setCounters(state, shown, report.lines());
    state.counters["copied_characters"] = static_cast<double>(copied);
}
BENCHMARK(BM_CopyingTheWholeWordFrequencyReport)->Unit(benchmark::kMillisecond);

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
