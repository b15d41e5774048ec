// The bars of the spread chart: the verse table's rows cut as the Study window cuts them, and the words in each.
//
// One bar per chapter when any row has a reference (rows without one share a
// bar with an empty name), otherwise 50 bars of as near the same number of
// rows as may be (one per row below 50). Each bar counts the selection's
// tokens in its rows, or the rows' words when nothing is selected.
export const lineRangeCount = 50;

export function spreadBars(rows, selected) {
  const count = (row) => (selected ? row.tokens : row.words) ?? 0;
  const bars = [];
  if (rows.some((row) => row.reference)) {
    const byChapter = new Map();
    for (const row of rows) {
      const chapter = row.reference ? String(row.reference).split(':')[0] : '';
      if (!byChapter.has(chapter)) {
        byChapter.set(chapter, { name: chapter, count: 0 });
        bars.push(byChapter.get(chapter));
      }
      byChapter.get(chapter).count += count(row);
    }
    bars.byChapter = true;
    return bars;
  }
  const barCount = Math.min(lineRangeCount, rows.length);
  for (let bar = 0; bar < barCount; ++bar) {
    const first = Math.floor((bar * rows.length) / barCount);
    const last = Math.floor(((bar + 1) * rows.length) / barCount);
    const slice = rows.slice(first, last);
    const name = slice.length ? `${slice[0].line}–${slice[slice.length - 1].line}` : '';
    bars.push({ name, count: slice.reduce((sum, row) => sum + count(row), 0) });
  }
  bars.byChapter = false;
  return bars;
}
