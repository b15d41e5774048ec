// The built page opened from disk (file://) in Debian's headless Chromium: it runs, draws in its font, and exports nuvrek-report's bytes.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { after, before, test } from 'node:test';

import { downloadOf, launchChromium, openPage, pickVerseFile } from './browser.mjs';
import { nativeReport, root, siteDir } from './paths.mjs';

const sample = readFileSync(join(root, 'sample', 'arabic.txt'));
let browser;
let opened;

before(async () => {
  browser = await launchChromium();
  // The one script holds the whole module (3 MB of base64, decoded and compiled at start): a busy machine takes its time.
  opened = await openPage(browser, pathToFileURL(join(siteDir, 'index.html')).href, undefined, 30000);
});

after(async () => {
  await browser?.close();
});

test('opened from disk, the page loads a verse file and exports the verse table as nuvrek-report writes it', async () => {
  const { page, errors } = opened;
  assert.equal(await page.textContent('#message'), '');
  await pickVerseFile(page, 'arabic.txt', sample);
  await page.click('#tab-verses');
  const { bytes } = await downloadOf(page, '[data-export="csv"]');
  const folder = mkdtempSync(join(tmpdir(), 'nuvrek-disk-'));
  writeFileSync(join(folder, 'verses.txt'), sample);
  const native = spawnSync(nativeReport, ['verse-table', '--verses', 'verses.txt', '--utf8', '--format', 'csv', '--shuffles', '0'], { cwd: folder });
  assert.deepEqual(bytes, Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), native.stdout]));
  assert.deepEqual(errors, []);
});

test('opened from disk, the Compare tab sets a second file against the first', async () => {
  const { page, errors } = opened;
  await pickVerseFile(page, 'arabic.txt', sample);
  await page.click('#tab-compare');
  const before = Number(await page.getAttribute('body', 'data-refreshes'));
  const edited = Buffer.from(sample.toString('latin1').replace('\r\n', ' \xc8\r\n'), 'latin1');
  await page.setInputFiles('#against-file', { name: 'edited.txt', mimeType: 'text/plain', buffer: edited });
  await page.waitForFunction((count) => Number(document.body.dataset.refreshes) > count, before);
  assert.equal(await page.textContent('#row-count'), '1 row');
  assert.match(await page.textContent('#compare-summary'), /verse pairs by reference: 1 differs in a figure/);
  assert.deepEqual(errors, []);
});

test('opened from disk, the chance sentences are given', async () => {
  const { page } = opened;
  await pickVerseFile(page, 'arabic.txt', sample);
  await page.click('#tab-verses');
  await page.fill('#multiple-of', '2');
  await page.waitForFunction(() => /multiples of 2/.test(document.querySelector('#chance').textContent), undefined, { timeout: 30000 });
  await page.fill('#multiple-of', '');
});

test('opened from disk, the Arabic text is drawn in the page\'s own font', async () => {
  const { page } = opened;
  await page.evaluate(() => document.fonts.ready);
  const faces = await page.evaluate(() => [...document.fonts].map((face) => `${face.family} ${face.status}`));
  assert.ok(faces.includes('"Noto Naskh Arabic" loaded') || faces.includes('Noto Naskh Arabic loaded'), faces.join(', '));
  assert.equal(await page.evaluate(() => document.fonts.check('16px "Noto Naskh Arabic"', 'بسم')), true);
});

test('what the page loads from disk is under 2 MB compressed', async () => {
  const files = [...new Set(opened.requests.filter((url) => url.startsWith('file:')))].map((url) => fileURLToPath(url));
  assert.ok(files.some((file) => file.endsWith('app-file.js')), files.join(', '));
  const sizes = files.map((file) => gzipSync(readFileSync(file), { level: 9 }).length);
  const total = sizes.reduce((sum, size) => sum + size, 0);
  assert.ok(total < 2 * 1024 * 1024, `${total} bytes compressed: ${files.map((file, k) => `${file} ${sizes[k]}`).join(', ')}`);
});
