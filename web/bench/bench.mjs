// The page's figures: the core's tables in WebAssembly under Node.js against the native nuvrek-report, the page's
// load, tables and filter keystroke in headless Chromium, and the site's compressed size.
// Usage: node bench.mjs CORPUS_FILE (a verse text of the real shape: build/bench/GenerateInput tenfold 1)
import { spawnSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { performance } from 'node:perf_hooks';

import { launchChromium, openPage, pickVerseFile, serve } from '../tests/browser.mjs';
import { loadNodeCore } from '../tests/node-module.mjs';
import { nativeBenchPath, siteDir } from '../tests/paths.mjs';

const corpusPath = process.argv[2];
const corpus = readFileSync(corpusPath);
const repeats = 15;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`;

const core = await loadNodeCore();
core.writeFile('verses.txt', corpus);

console.log(`corpus: ${corpusPath}, ${corpus.length} bytes`);
// The native build's time for the same command lines in its own process
// (bench/CommandRunBench.cpp), in the same run.
const nativeBench = spawnSync(nativeBenchPath, ['--benchmark_format=json', '--benchmark_min_time=1'], {
  env: { ...process.env, NUVREK_BENCH_VERSES: corpusPath },
  encoding: 'utf8',
  maxBuffer: 1 << 24,
});
if (nativeBench.status !== 0) throw new Error(nativeBench.stderr);
const nativeTimes = Object.fromEntries(JSON.parse(nativeBench.stdout).benchmarks.map((b) => [b.name, b.real_time]));
for (const [table, name] of [['verse-table', 'BM_commandRun/verseTable'], ['word-table', 'BM_commandRun/wordTable']]) {
  const args = [table, '--verses', 'verses.txt'];
  const wasm = [];
  for (let k = 0; k < repeats; ++k) {
    const started = performance.now();
    const run = core.run(args);
    wasm.push(performance.now() - started);
    if (run.status !== 0) throw new Error(Buffer.from(run.err).toString());
  }
  const native = nativeTimes[name];
  console.log(`${table}: WebAssembly under Node.js ${ms(median(wasm))} (median of ${repeats}), native ${ms(native)} (Google Benchmark); ratio ${(median(wasm) / native).toFixed(2)}`);
}

let gzip = 0;
let brotli = 0;
let raw = 0;
// What the page loads when served; app-file.js, which holds the module and
// its wasm for a page opened from disk, is loaded in their stead there only.
const diskScript = 'app-file.js';
for (const file of readdirSync(siteDir)) {
  if (file === diskScript) continue;
  const bytes = readFileSync(join(siteDir, file));
  raw += bytes.length;
  gzip += gzipSync(bytes, { level: 9 }).length;
  brotli += brotliCompressSync(bytes).length;
}
console.log(`site: ${(raw / 1024).toFixed(0)} KiB, gzip -9 ${(gzip / 1024).toFixed(0)} KiB, brotli ${(brotli / 1024).toFixed(0)} KiB`);
const disk = readFileSync(join(siteDir, diskScript));
console.log(`${diskScript} (from disk, in place of app.js, nuvrek.mjs and nuvrek.wasm): ${(disk.length / 1024).toFixed(0)} KiB, gzip -9 ${(gzipSync(disk, { level: 9 }).length / 1024).toFixed(0)} KiB`);

const site = await serve({ '/': siteDir });
const browser = await launchChromium();
try {
  const loads = [];
  const keys = [];
  const warmUps = [];
  for (let k = 0; k < 5; ++k) {
    const { page, context } = await openPage(browser, `${site.origin}/`);
    // A user takes a while to choose a file: the page has warmed its code
    // up by then, which took it this long.
    await page.waitForFunction(() => window.nuvrekPage.warmUp.done);
    warmUps.push(await page.evaluate(() => window.nuvrekPage.warmUp.busy));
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
  console.log(`page, the code warmed up while no file is open: ${ms(median(warmUps))} of runs (median of 5)`);
  console.log(`page, a filter keystroke on the verse table: median ${ms(median(keys))}, slowest ${ms(Math.max(...keys))} (${keys.length} keys)`);
} finally {
  await browser.close();
  site.server.close();
}
