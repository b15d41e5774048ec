// The compare tab in Debian's headless Chromium: its rows, summary lines and exports held to nuvrek-report compare's bytes.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { downloadOf, launchChromium, openPage, pickVerseFile, serve } from './browser.mjs';
import { buildDir, goldenDir, nativeReport, siteDir } from './paths.mjs';

const golden = (folder, file) => readFileSync(join(goldenDir, folder, file));

// Pairs of the golden cases' verse files, each under the page's choices.
// `expected` names a golden case whose output the export must equal too
// (CSV and JSON are the same bytes with and without --utf8).
const pairs = [
  { name: 'an edited text by reference, CSV', a: golden('compare_edited_csv', 'arabic.txt'), b: golden('compare_edited_csv', 'edited.txt'), format: 'csv', expected: 'compare_edited_csv' },
  { name: 'verses by line, every pair, TSV', a: golden('compare_by_line', 'a.txt'), b: golden('compare_by_line', 'b.txt'), all: true, format: 'tsv' },
  { name: 'verses by line, the differing ones, CSV', a: golden('compare_by_line', 'a.txt'), b: golden('compare_by_line', 'b.txt'), format: 'csv', expected: 'compare_by_line' },
  { name: 'chapters, every pair, JSON', a: golden('compare_by_chapter_all', 'arabic.txt'), b: golden('compare_by_chapter_all', 'edited.txt'), by: 'chapter', all: true, format: 'json' },
  { name: 'vowel marks removed, every pair, JSON', a: golden('compare_marks_removed', 'arabic.txt'), b: golden('compare_marks_removed', 'plain.txt'), all: true, format: 'json', expected: 'compare_marks_removed' },
  { name: 'the superscript alef read as alef, CSV', a: golden('compare_superscript_alef_read_as_alef', 'arabic.txt'), b: golden('compare_superscript_alef_read_as_alef', 'plain.txt'), convention: { 'superscript-alef': 'alef' }, format: 'csv', expected: 'compare_superscript_alef_read_as_alef' },
  { name: 'a text against itself: a header and no rows, TSV', a: golden('compare_itself', 'arabic.txt'), b: golden('compare_itself', 'arabic.txt'), format: 'tsv' },
];

let browser;
let site;
let shared;

before(async () => {
  site = await serve({ '/': siteDir, '/golden/': goldenDir });
  browser = await launchChromium();
  shared = await openPage(browser, `${site.origin}/`);
});

after(async () => {
  await browser?.close();
  site?.server.close();
});

// nuvrek-report compare on the two files, named as the page names them in the module's memory.
function nativeCompare({ a, b, by, all, convention = {}, format }) {
  const folder = mkdtempSync(join(tmpdir(), 'nuvrek-compare-'));
  writeFileSync(join(folder, 'verses.txt'), a);
  writeFileSync(join(folder, 'against.txt'), b);
  const args = ['compare', '--verses', 'verses.txt', '--against', 'against.txt', '--utf8', '--format', format];
  if (by) args.push('--by', by);
  if (all) args.push('--all');
  for (const [name, value] of Object.entries(convention)) args.push(`--${name}`, value);
  const run = spawnSync(nativeReport, args, { cwd: folder });
  assert.equal(run.status, 0, run.stderr.toString());
  return { out: run.stdout, err: run.stderr };
}

async function waitForRefresh(page, action) {
  const before = Number((await page.getAttribute('body', 'data-refreshes')) ?? 0);
  await action();
  await page.waitForFunction((count) => Number(document.body.dataset.refreshes) > count, before);
}

async function pickAgainst(page, name, bytes) {
  await waitForRefresh(page, () => page.setInputFiles('#against-file', { name, mimeType: 'text/plain', buffer: Buffer.from(bytes) }));
}

// Opens both files on the compare tab under the pair's choices.
async function comparePair(page, pair) {
  await pickVerseFile(page, 'first.txt', pair.a);
  await page.click('#tab-compare');
  await page.selectOption('#by', pair.by ?? '');
  await page.setChecked('#compare-all', Boolean(pair.all));
  if ((await page.getAttribute('#conventions-box', 'open')) === null) await page.click('#conventions-box summary');
  await page.selectOption('#convention-superscript-alef', pair.convention?.['superscript-alef'] ?? 'drop');
  await pickAgainst(page, 'second.txt', pair.b);
}

function withoutByteOrderMark(bytes) {
  assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], 'a CSV export opens with a byte-order mark');
  return bytes.subarray(3);
}

describe('the exports and the summary equal nuvrek-report compare', () => {
  for (const pair of pairs) {
    test(pair.name, async () => {
      const { page } = shared;
      await comparePair(page, pair);
      const expected = nativeCompare(pair);
      assert.equal(await page.textContent('#compare-summary'), expected.err.toString('utf8'));
      const { name, bytes } = await downloadOf(page, `[data-export="${pair.format}"]`);
      assert.equal(name, `compare.${pair.format}`);
      const exported = pair.format === 'csv' ? withoutByteOrderMark(bytes) : bytes;
      assert.deepEqual(exported, expected.out);
      if (pair.expected) assert.deepEqual(exported, golden(pair.expected, 'expected.out'));
      const rows = pair.format === 'json' ? JSON.parse(expected.out.toString('utf8')).length : expected.out.toString().split('\n').length - 2;
      assert.equal(await page.textContent('#row-count'), rows === 1 ? '1 row' : `${rows} rows`);
    });
  }
});

describe('the compare tab', () => {
  const edited = pairs[0];

  test('sorting reorders the rows and their export as shown', async () => {
    const { page } = shared;
    await comparePair(page, { ...edited, all: true });
    await page.click('.grid .head button[data-column="value_diff"]');
    await page.click('.grid .head button[data-column="value_diff"]');
    assert.match(await page.textContent('.grid .head'), /value_diff ▼/);
    const { bytes } = await downloadOf(page, '[data-export="json"]');
    const natural = JSON.parse(nativeCompare({ ...edited, all: true, format: 'json' }).out.toString('utf8'));
    const byDifference = natural.map((row, k) => [row, k]).sort(([x, i], [y, j]) => y.value_diff - x.value_diff || i - j).map(([row]) => row);
    assert.deepEqual(JSON.parse(bytes.toString('utf8')), byDifference);
    const csv = withoutByteOrderMark((await downloadOf(page, '[data-export="csv"]')).bytes).toString('utf8').split('\r\n');
    const nativeCsv = nativeCompare({ ...edited, all: true, format: 'csv' }).out.toString('utf8').split('\r\n');
    assert.equal(csv[0], nativeCsv[0]);
    assert.deepEqual([...csv].sort(), [...nativeCsv].sort(), 'the same lines, moved');
    const firstDiff = await page.textContent(`.grid .body .row[aria-rowindex="2"] .cell:nth-child(${Object.keys(natural[0]).indexOf('value_diff') + 1})`);
    assert.equal(Number(firstDiff), byDifference[0].value_diff);
  });

  test('the address keeps the tab, the rows, every pair and the sort, never the second file', async () => {
    const { page } = shared;
    await comparePair(page, { ...edited, by: 'chapter', all: true });
    await page.click('.grid .head button[data-column="words_diff"]');
    const address = new URL(page.url());
    assert.equal(address.searchParams.get('tab'), 'compare');
    assert.equal(address.searchParams.get('by'), 'chapter');
    assert.equal(address.searchParams.get('all'), '1');
    assert.equal(address.searchParams.get('sort'), 'words_diff');
    assert.ok(!page.url().includes('second') && !page.url().includes('against'), page.url());
    const again = await openPage(browser, `${site.origin}/${address.search}`);
    assert.equal(await again.page.getAttribute('#tab-compare', 'aria-selected'), 'true');
    await pickVerseFile(again.page, 'first.txt', edited.a);
    assert.equal(await again.page.isChecked('#compare-all'), true);
    assert.equal(await again.page.inputValue('#by'), 'chapter');
    await pickAgainst(again.page, 'second.txt', edited.b);
    assert.match(await again.page.textContent('.grid .head'), /words_diff ▲/);
    assert.match(await again.page.textContent('#compare-summary'), /chapter pairs: 2 differ in a figure/);
    await again.context.close();
  });

  test('?against= compares with a file served beside the page', async () => {
    const { page, context } = await openPage(
      browser,
      `${site.origin}/?verses=golden/compare_edited_csv/arabic.txt&against=golden/compare_edited_csv/edited.txt&tab=compare`,
    );
    assert.equal(await page.textContent('#compare-summary'), nativeCompare(edited).err.toString('utf8'));
    assert.match(await page.textContent('#compare-files'), /B: edited\.txt/);
    await context.close();
  });

  test('a file dropped on the tab is the second file, and the first stays open', async () => {
    const { page, context } = await openPage(browser, `${site.origin}/?tab=compare`);
    await pickVerseFile(page, 'first.txt', edited.a);
    await waitForRefresh(page, () =>
      page.evaluate((bytes) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([new Uint8Array(bytes)], 'dropped.txt'));
        document.querySelector('.compare').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
      }, [...edited.b]),
    );
    assert.equal(await page.textContent('#file-name'), 'first.txt');
    assert.match(await page.textContent('#compare-files'), /B: dropped\.txt/);
    assert.equal(await page.textContent('#compare-summary'), nativeCompare(edited).err.toString('utf8'));
    await context.close();
  });

  test('the keyboard reaches the tab and its controls, which keep the focus', async () => {
    const { page } = shared;
    await comparePair(page, edited);
    await page.click('#tab-concordance');
    await page.focus('#tab-concordance');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.getAttribute('#tab-compare', 'aria-selected'), 'true');
    await page.focus('#compare-all');
    await waitForRefresh(page, () => page.keyboard.press('Space'));
    assert.equal(await page.isChecked('#compare-all'), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'compare-all');
    assert.match(page.url(), /all=1/);
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'compare-summary');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.className), 'grid');
    await page.keyboard.press('End');
    assert.equal(await page.getAttribute('.grid .row[aria-selected="true"]', 'aria-rowindex'), await page.getAttribute('.grid', 'aria-rowcount'));
    // The filters of the other tabs are not compare's.
    for (const id of ['#contains', '#value', '#multiple-of', '#totals']) assert.equal(await page.isDisabled(id), true, id);
  });

  test('opening another first file compares it anew', async () => {
    const { page } = shared;
    await comparePair(page, edited);
    const other = pairs[1].a;
    await pickVerseFile(page, 'other.txt', other);
    assert.equal(await page.textContent('#compare-summary'), nativeCompare({ ...edited, a: other }).err.toString('utf8'));
    const { bytes } = await downloadOf(page, '[data-export="tsv"]');
    assert.deepEqual(bytes, nativeCompare({ ...edited, a: other, format: 'tsv' }).out);
  });

  test('screenshots at desktop and phone width', async () => {
    const folder = join(buildDir, 'screenshots');
    mkdirSync(folder, { recursive: true });
    for (const [device, viewport] of Object.entries({ desktop: { width: 1280, height: 900 }, phone: { width: 390, height: 844 } })) {
      const { page, context, errors } = await openPage(browser, `${site.origin}/`, viewport);
      await comparePair(page, { ...edited, all: true });
      await page.screenshot({ path: join(folder, `${device}-compare.png`), fullPage: true });
      assert.deepEqual(errors, []);
      await context.close();
    }
  });
});
