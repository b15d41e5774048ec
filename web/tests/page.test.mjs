// The page in Debian's headless Chromium: a verse file opened, filters typed, rows sorted and exported, reports run.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { downloadOf, launchChromium, openPage, pickVerseFile, serve } from './browser.mjs';
import { reportArguments } from '../src/core.js';
import { pageCases } from './cases.mjs';
import { everyMappedCharacter } from './mapped.mjs';
import { buildDir, goldenDir, nativeReport, root, siteDir } from './paths.mjs';

const sample = readFileSync(join(root, 'sample', 'arabic.txt'));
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

// Sets the page's controls for a table's choices, one change at a time as a user would.
async function choose(page, choices, selection) {
  await page.click(`#tab-${choices.tab}`);
  const set = async (selector, value) => {
    if ((await page.inputValue(selector)) !== value) await page.fill(selector, value);
  };
  await set('#contains', selection ?? '');
  await set('#value', choices.value ?? '');
  await set('#multiple-of', choices.multipleOf ?? '');
  if (!(await page.isDisabled('#plain'))) await page.setChecked('#plain', Boolean(choices.plain));
  if (!(await page.isDisabled('#by'))) await page.selectOption('#by', choices.by ?? '');
  await page.setChecked('#totals', Boolean(choices.totals));
  if (choices.tab === 'concordance') {
    await set('#context', choices.context ?? '');
    await page.selectOption('#concordance-sort', choices.sort ?? '');
  }
  const defaults = { values: 'default', hamza: 'own', 'teh-marbuta': 'teh', 'alef-maksura': 'own', shadda: 'mark', 'superscript-alef': 'drop', 'look-alikes': 'keep' };
  if ((await page.getAttribute('#conventions-box', 'open')) === null)
    await page.click('#conventions-box summary');
  for (const [name, value] of Object.entries(defaults)) {
    const wanted = choices.convention?.[name] ?? value;
    if ((await page.inputValue(`#convention-${name}`)) !== wanted) await page.selectOption(`#convention-${name}`, wanted);
  }
}

function withoutByteOrderMark(bytes) {
  assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], 'a CSV export opens with a byte-order mark');
  return bytes.subarray(3);
}

function native(args, stdin, files) {
  const folder = mkdtempSync(join(tmpdir(), 'nuvrek-web-'));
  for (const [name, bytes] of Object.entries(files)) writeFileSync(join(folder, name), bytes);
  const run = spawnSync(nativeReport, args, { cwd: folder, input: stdin });
  return { status: run.status, out: run.stdout, err: run.stderr };
}

describe('exports equal nuvrek-report on the golden cases of the tables', () => {
  for (const golden of pageCases()) {
    test(golden.name, async () => {
      const { page } = shared;
      await pickVerseFile(page, 'arabic.txt', golden.verses);
      await choose(page, golden.choices, golden.selection);
      const { name, bytes } = await downloadOf(page, `[data-export="${golden.choices.format}"]`);
      assert.equal(name, `${golden.choices.tab}.${golden.choices.format}`);
      const exported = golden.choices.format === 'csv' ? withoutByteOrderMark(bytes) : bytes;
      assert.deepEqual(exported, golden.expected);
    });
  }
});

describe('the page on the sample text', () => {
  test('typing filters narrows the rows, and sorting reorders the export as shown', async () => {
    const { page } = shared;
    await pickVerseFile(page, 'arabic.txt', sample);
    await choose(page, { tab: 'verses' }, '');
    const all = Number((await page.textContent('#row-count')).split(' ')[0]);
    await page.click('#contains');
    await page.keyboard.type('الله');
    const some = Number((await page.textContent('#row-count')).split(' ')[0]);
    assert.ok(some > 0 && some < all, `${some} of ${all}`);
    await page.click('.grid .head button[data-column="value"]');
    await page.click('.grid .head button[data-column="value"]');
    const { bytes } = await downloadOf(page, '[data-export="json"]');
    const rows = JSON.parse(bytes.toString('utf8'));
    assert.equal(rows.length, some);
    for (let k = 1; k < rows.length; ++k) assert.ok(rows[k - 1].value >= rows[k].value, 'descending by value');
    const natural = native(['verse-table', '--verses', 'v.txt', '--format', 'json', '--utf8', '--shuffles', '0'], Buffer.from('الله'), { 'v.txt': sample });
    const byValue = JSON.parse(natural.out.toString('utf8')).sort((a, b) => b.value - a.value || a.line - b.line);
    assert.deepEqual(rows, byValue);
    // The first row drawn is the first of the order.
    const firstValue = await page.textContent('.grid .body .row[aria-rowindex="2"] .cell:nth-child(6)');
    assert.equal(Number(firstValue), rows[0].value);
  });

  test('the address keeps the tab, the filters and the sort, and opens ?verses= beside the page', async () => {
    const { page, context } = await openPage(
      browser,
      `${site.origin}/?verses=golden/verse_table_csv/arabic.txt&tab=words&contains=%D8%A7%D9%84&sort=count&order=desc`,
    );
    assert.equal(await page.inputValue('#contains'), 'ال');
    assert.equal(await page.getAttribute('#tab-words', 'aria-selected'), 'true');
    assert.match(await page.textContent('.grid .head'), /count ▼/);
    await page.fill('#multiple-of', '2');
    assert.match(page.url(), /multiple-of=2/);
    await page.waitForFunction(() => !document.querySelector('#chance').textContent.includes('Working'));
    assert.match(await page.textContent('#chance'), /multiples of 2/);
    await context.close();
  });

  test("the chance sentences, worked out in the page's worker, are the command line's", async () => {
    const { page } = shared;
    await pickVerseFile(page, 'arabic.txt', sample);
    await choose(page, { tab: 'verses', multipleOf: '2' }, '');
    await page.waitForFunction(() => !document.querySelector('#chance').textContent.includes('Working'));
    const sentences = await page.$$eval('#chance p', (lines) => lines.map((line) => line.textContent));
    const args = ['verse-table', '--verses', 'verses.txt', '--utf8', '--format', 'json', '--multiple-of', '2'];
    const expected = native(args, Buffer.alloc(0), { 'verses.txt': sample })
      .err.toString('utf8')
      .split('\n')
      .filter((line) => line && !line.startsWith('verses.txt: file sha256'));
    assert.ok(expected.some((line) => line.includes('shuffles')), expected.join('\n'));
    assert.deepEqual(sentences, expected);
    assert.ok((await page.evaluate(() => window.nuvrekPage.chanceRuns.workerAnswers)) > 0, 'the worker answered');
    await page.fill('#multiple-of', '');
  });

  test('a word table of 15,000 rows draws only the rows in view, down to the last', async () => {
    const { page } = shared;
    // 15,000 distinct words of three letters, 10 a verse, in Windows-1256.
    const letters = [...Array(28).keys()].map((k) => 0xc7 + k).filter((b) => b !== 0xd7 && b !== 0xdc && b < 0xe6);
    const words = [];
    for (let k = 0; words.length < 15000; ++k)
      words.push([letters[k % letters.length], letters[Math.floor(k / letters.length) % letters.length], letters[Math.floor(k / letters.length ** 2) % letters.length], 0xc7 + (Math.floor(k / letters.length ** 3) % 3)]);
    const lines = [];
    for (let k = 0; k < words.length; k += 10) lines.push([...Buffer.from(`${lines.length + 1}:1 `), ...words.slice(k, k + 10).flatMap((w) => [...w, 0x20])]);
    await pickVerseFile(page, 'many.txt', Buffer.from(lines.flatMap((line) => [...line, 0x0d, 0x0a])));
    await choose(page, { tab: 'words' }, '');
    assert.equal(await page.textContent('#row-count'), '15000 rows');
    assert.ok((await page.locator('.grid .body .row').count()) < 60);
    await page.focus('.grid');
    await page.keyboard.press('End');
    assert.equal(await page.getAttribute('.grid .row[aria-selected="true"]', 'aria-rowindex'), '15001');
    assert.ok((await page.locator('.grid .body .row').count()) < 60);
  });

  test('a file dropped on the page is opened', async () => {
    const { page, context } = await openPage(browser, `${site.origin}/`);
    await page.evaluate((bytes) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([new Uint8Array(bytes)], 'dropped.txt'));
      document.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, [...sample]);
    await page.waitForFunction(() => document.querySelector('#file-name').textContent === 'dropped.txt');
    await page.waitForSelector('.grid');
    await context.close();
  });

  test('the runs that warm the code up while no file is open leave nothing behind', async () => {
    const { page, context } = await openPage(browser, `${site.origin}/`);
    await page.waitForFunction(() => window.nuvrekPage.warmUp.done);
    const left = await page.evaluate(() => ({
      files: window.nuvrekPage.core.module.FS.readdir('.').filter((name) => !name.startsWith('.')),
      view: document.querySelector('#view').textContent.trim(),
      summary: document.querySelector('#summary').textContent,
      busy: window.nuvrekPage.warmUp.busy,
    }));
    assert.deepEqual(left.files, []);
    assert.equal(left.view, 'Open a verse file to begin.');
    assert.equal(left.summary, '');
    assert.ok(left.busy > 0);
    // A file opened while they run stops them, and is read whole.
    const second = await openPage(browser, `${site.origin}/`);
    await pickVerseFile(second.page, 'arabic.txt', sample);
    assert.equal(await second.page.evaluate(() => window.nuvrekPage.warmUp.done), true);
    assert.equal(await second.page.textContent('#row-count'), '10 rows');
    await second.context.close();
    await context.close();
  });

  test('the letter picker and the keyboard reach every control', async () => {
    const { page } = shared;
    await choose(page, { tab: 'verses' }, '');
    await page.click('#picker-button');
    await page.keyboard.press('Enter');
    assert.equal(await page.inputValue('#contains'), 'ء');
    await page.keyboard.press('Escape');
    assert.equal(await page.isHidden('#picker'), true);
    await page.fill('#contains', '');
    await page.focus('#tab-verses');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.getAttribute('#tab-words', 'aria-selected'), 'true');
    await page.focus('.grid');
    await page.keyboard.press('End');
    const last = await page.getAttribute('.grid .row[aria-selected="true"]', 'aria-rowindex');
    assert.equal(Number(last), Number(await page.getAttribute('.grid', 'aria-rowcount')));
  });

  test('charts export as SVG and PNG', async () => {
    const { page } = shared;
    await pickVerseFile(page, 'arabic.txt', sample);
    await choose(page, { tab: 'letters' }, '');
    const svg = await downloadOf(page, '[data-export="svg"]');
    assert.match(svg.bytes.toString('utf8'), /^<svg[^>]*xmlns="http:\/\/www.w3.org\/2000\/svg"/);
    const png = await downloadOf(page, '[data-export="png"]');
    assert.deepEqual([...png.bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    await choose(page, { tab: 'spread' }, 'الله');
    assert.match((await downloadOf(page, '[data-export="svg"]')).bytes.toString('utf8'), /<rect/);
  });
});

describe("the main window's reports equal the command line's on selections", () => {
  const selections = ['بسم الله الرحمن الرحيم', 'الحمد لله', 'ب', 'قل هو الله احد\nالله الصمد', 'abc 12'];
  const reports = [
    ...['nuvrek', 'letters', 'word-count', 'word-frequency'].flatMap((name) => selections.map((text) => ({ name, text }))),
    { name: 'divide', text: '1234567890123456789', divisor: '19' },
    { name: 'divide', text: '٧٨٦', divisor: '7' },
    { name: 'pelvun', text: '12345' },
    { name: 'pelvun', text: '19 114' },
  ];
  for (const { name, text, divisor } of reports) {
    test(`${name} on ${JSON.stringify(text)}`, async () => {
      const { page } = shared;
      await pickVerseFile(page, 'arabic.txt', sample);
      await page.click('#tab-reports');
      await page.selectOption('#report-name', name);
      await page.fill('#report-selection', text);
      if (divisor) await page.fill('#report-divisor', divisor);
      await page.click('#report-run');
      const run = await page.evaluate(() => ({
        status: window.nuvrekPage.lastReport.status,
        out: [...window.nuvrekPage.lastReport.out],
        err: [...window.nuvrekPage.lastReport.err],
      }));
      const extra = name === 'divide' ? ['--divisor', divisor] : [];
      const expected = native(reportArguments(name, extra), Buffer.from(text), { 'verses.txt': sample });
      assert.deepEqual(Buffer.from(run.out), expected.out);
      assert.equal(Buffer.from(run.err).toString(), expected.err.toString());
      assert.equal(run.status, expected.status);
    });
  }
});

describe("the page's UTF-8 reading counts the bytes codec/ counts", () => {
  const utf8Cases = [];
  for (const golden of pageCasesWithUtf8Files()) utf8Cases.push(golden);
  utf8Cases.push({ name: 'every character the rules map', bytes: everyMappedCharacter() });
  for (const { name, bytes } of utf8Cases) {
    test(name, async () => {
      const { page } = shared;
      await pickVerseFile(page, 'verses.txt', bytes);
      const summary = await page.textContent('#summary');
      const expected = native(['verse-file', '--verses', 'verses.txt', '--utf8'], Buffer.alloc(0), { 'verses.txt': bytes });
      assert.equal(summary, expected.out.toString('utf8') + expected.err.toString('utf8'));
      assert.match(summary, /counted sha256 [0-9a-f]{64}/);
    });
  }
});

// Every verse file of the golden cases that is UTF-8 (holds a byte above 0x7F and decodes).
function pageCasesWithUtf8Files() {
  const found = [];
  const seen = new Set();
  for (const name of readdirSafe(goldenDir)) {
    for (const file of readdirSafe(join(goldenDir, name))) {
      if (!file.endsWith('.txt')) continue;
      const bytes = readFileSync(join(goldenDir, name, file));
      const key = bytes.toString('base64');
      if (seen.has(key) || !bytes.some((b) => b > 0x7f)) continue;
      try {
        new TextDecoder('utf-8', { fatal: true }).decode(bytes);
      } catch {
        continue;
      }
      seen.add(key);
      found.push({ name: `${name}/${file}`, bytes });
    }
  }
  return found;
}

function readdirSafe(folder) {
  try {
    return readdirSync(folder).sort();
  } catch {
    return [];
  }
}


describe('screenshots of every tab', () => {
  const widths = { desktop: { width: 1280, height: 900 }, phone: { width: 390, height: 844 } };
  for (const [device, viewport] of Object.entries(widths)) {
    test(device, async () => {
      const folder = join(buildDir, 'screenshots');
      mkdirSync(folder, { recursive: true });
      const { page, context, errors } = await openPage(browser, `${site.origin}/`, viewport);
      await pickVerseFile(page, 'arabic.txt', sample);
      for (const tab of ['verses', 'words', 'letters', 'spread', 'concordance', 'reports']) {
        await page.click(`#tab-${tab}`);
        if (tab === 'concordance') await page.fill('#contains', 'الله');
        if (tab === 'reports') {
          await page.fill('#report-selection', 'بسم الله الرحمن الرحيم');
          await page.click('#report-run');
        }
        await page.screenshot({ path: join(folder, `${device}-${tab}.png`), fullPage: tab !== 'words' });
        if (tab === 'concordance') await page.fill('#contains', '');
      }
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});
