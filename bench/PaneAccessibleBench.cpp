// Benchmarks of a pane read by a screen reader: a line or a word at an offset, in many lines or in a line of megabytes, and an edit followed.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QString>

#include <random>

#include "WindowBench.h"
#include "ui/CodePage.h"
#include "ui/pane/Pane.h"

namespace {

using nuvrek::ui::Charset;
using nuvrek::ui::Pane;

// `lines` lines of 40 characters, Arabic words and spaces.
QString manyLines(qsizetype lines)
{
    const QString line = QStringLiteral("بسم الله الرحمن الرحيم ا ب ت ث ج ح خ د ذ");
    QString text;
    text.reserve(lines * (line.size() + 1));
    for (qsizetype i = 0; i < lines; ++i) {
        text += line;
        text += u'\n';
    }
    return text;
}

QAccessibleTextInterface& readerOf(Pane& pane)
{
    return *QAccessible::queryAccessibleInterface(&pane)->textInterface();
}

// A reader asking for the line at a random offset: a binary search over the
// lines' starts, whatever the line's place.
void BM_LineAtOffset(benchmark::State& state)
{
    nuvrek::bench::ensureApplication();
    Pane pane(Charset::arabic, nullptr);
    pane.setPlainText(manyLines(state.range(0)));
    QAccessibleTextInterface& reader = readerOf(pane);
    const int count = reader.characterCount();
    std::mt19937 random(1);
    for (auto _ : state) {
        int start = 0;
        int end = 0;
        benchmark::DoNotOptimize(reader.textAtOffset(std::uniform_int_distribution<int>(0, count)(random),
                                                     QAccessible::LineBoundary, &start, &end));
    }
}
BENCHMARK(BM_LineAtOffset)->Arg(1'000)->Arg(100'000)->Arg(1'000'000);

// "Say all": every line from the first to the last, each asked after the one
// before it, as a screen reader reads a text through.
void BM_ReadEveryLine(benchmark::State& state)
{
    nuvrek::bench::ensureApplication();
    Pane pane(Charset::arabic, nullptr);
    pane.setPlainText(manyLines(state.range(0)));
    QAccessibleTextInterface& reader = readerOf(pane);
    for (auto _ : state) {
        int start = 0;
        int end = 0;
        reader.textAtOffset(0, QAccessible::LineBoundary, &start, &end);
        while (!reader.textAfterOffset(start, QAccessible::LineBoundary, &start, &end).isEmpty())
            benchmark::DoNotOptimize(end);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadEveryLine)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The word at the middle of one line of `range(0)` characters: looked for
// around the offset, not over the line.
void BM_WordInALongLine(benchmark::State& state)
{
    nuvrek::bench::ensureApplication();
    Pane pane(Charset::arabic, nullptr);
    QString line;
    while (line.size() < state.range(0))
        line += QStringLiteral("الرحمن الرحيم ");
    pane.setPlainText(line);
    QAccessibleTextInterface& reader = readerOf(pane);
    const int middle = reader.characterCount() / 2;
    for (auto _ : state) {
        int start = 0;
        int end = 0;
        benchmark::DoNotOptimize(reader.textAtOffset(middle, QAccessible::WordBoundary, &start, &end));
    }
}
BENCHMARK(BM_WordInALongLine)->Arg(64 * 1024)->Arg(4 * 1024 * 1024);

// A character typed near the top of `range(0)` lines and taken out again,
// with a reader's interface on the pane (range(1) 1) or none (0): what
// keeping the lines' starts in step adds to an edit.
void BM_EditFollowed(benchmark::State& state)
{
    nuvrek::bench::ensureApplication();
    Pane pane(Charset::arabic, nullptr);
    pane.setPlainText(manyLines(state.range(0)));
    if (state.range(1) != 0)
        readerOf(pane).characterCount();
    for (auto _ : state) {
        pane.setCursorPosition({5, 3});
        pane.insertPlainText(QStringLiteral("ب"));
        pane.select(5 * 41 + 3, 5 * 41 + 4);
        pane.insertPlainText({});
    }
}
BENCHMARK(BM_EditFollowed)->Args({100'000, 0})->Args({100'000, 1})->Args({1'000'000, 0})->Args({1'000'000, 1});

}  // namespace
