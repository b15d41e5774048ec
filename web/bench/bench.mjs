// The page's figures: the core's tables in WebAssembly under Node.js against the native nuvrek-report, the page's
// load, tables and filter keystroke in headless Chromium, and the site's compressed size.
// Usage: node bench.mjs CORPUS_FILE (a verse text of the real shape: bench/GenerateInput tenfold 1)
import { spawnSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { performance } from 'node:perf_hooks';

import { launchChromium, openPage, pickVerseFile, serve } from '../tests/browser.mjs';
import { loadNodeCore } from '../tests/node-module.mjs';
import { nativeReport, siteDir } from '../tests/paths.mjs';

const corpusPath = process.argv[2];
const corpus = readFileSync(corpusPath);
const repeats = 15;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`;

const core = await loadNodeCore();
core.writeFile('verses.txt', corpus);

console.log(`corpus: ${corpusPath}, ${corpus.length} bytes`);
for (const table of ['verse-table', 'word-table']) {
  const args = [table, '--verses', 'verses.txt'];
  const wasm = [];
  const native = [];
  for (let k = 0; k < repeats; ++k) {
    let started = performance.now();
    const run = core.run(args);
    wasm.push(performance.now() - started);
    if (run.status !== 0) throw new Error(Buffer.from(run.err).toString());
    started = performance.now();
    const process = spawnSync(nativeReport, [table, '--verses', corpusPath], { maxBuffer: 1 << 28 });
    native.push(performance.now() - started);
    if (process.status !== 0) throw new Error(process.stderr.toString());
  }
  console.log(`${table}: WebAssembly under Node.js ${ms(median(wasm))}, native process ${ms(median(native))} (medians of ${repeats}; ratio ${(median(wasm) / median(native)).toFixed(2)})`);
}
const starts = [];
for (let k = 0; k < repeats; ++k) {
  const started = performance.now();
  spawnSync(nativeReport, ['--version']);
  starts.push(performance.now() - started);
}
console.log(`native process start alone (--version): ${ms(median(starts))}`);

let gzip = 0;
let brotli = 0;
let raw = 0;
for (const file of readdirSync(siteDir)) {
  const bytes = readFileSync(join(siteDir, file));
  raw += bytes.length;
  gzip += gzipSync(bytes, { level: 9 }).length;
  brotli += brotliCompressSync(bytes).length;
}
console.log(`site: ${(raw / 1024).toFixed(0)} KiB, gzip -9 ${(gzip / 1024).toFixed(0)} KiB, brotli ${(brotli / 1024).toFixed(0)} KiB`);

const site = await serve({ '/': siteDir });
const browser = await launchChromium();
try {
  const loads = [];
  const keys = [];
  for (let k = 0; k < 5; ++k) {
    const { page, context } = await openPage(browser, `${site.origin}/`);
    const started = Date.now();
    await pickVerseFile(page, 'corpus.txt', corpus);
    const verses = await page.evaluate(() => window.nuvrekPage.timings.open);
    await page.click('#tab-words');
    const words = await page.evaluate(() => window.nuvrekPage.timings.table);
    const rows = await page.textContent('#row-count');
    loads.push({ verses, words, wall: Date.now() - started, rows });
    await page.click('#tab-verses');
    for (const letter of ['ا', 'ل', 'ل', 'ه']) {
      await page.focus('#contains');
      await page.keyboard.type(letter);
      keys.push(await page.evaluate(() => window.nuvrekPage.timings.keystroke));
    }
    await context.close();
  }
  console.log(`page, open and verse table: ${ms(median(loads.map((l) => l.verses)))}; word table (${loads[0].rows}): ${ms(median(loads.map((l) => l.words)))}; both: ${ms(median(loads.map((l) => l.verses + l.words)))} (medians of 5)`);
  console.log(`page, a filter keystroke on the verse table: median ${ms(median(keys))}, slowest ${ms(Math.max(...keys))} (${keys.length} keys)`);
} finally {
  await browser.close();
  site.server.close();
}
