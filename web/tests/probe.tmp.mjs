import { readFileSync } from 'node:fs';
import { launchChromium, openPage, pickVerseFile, serve } from './browser.mjs';
const site = await serve({ '/': '/work/wt-web/build-web/site' });
const browser = await launchChromium();
const { page } = await openPage(browser, site.origin + '/');
const corpus = readFileSync('/tmp/corpus.txt');
await pickVerseFile(page, 'c.txt', corpus);
console.log(await page.evaluate(() => window.nuvrekPage.timings));
for (let k = 0; k < 3; ++k)
console.log(await page.evaluate(() => {
  const core = window.nuvrekPage.core; const t = {};
  let s = performance.now(); core.run(['verse-file', '--verses', 'verses.txt', '--utf8']); t.verseFile = performance.now() - s;
  s = performance.now(); const r = core.run(['verse-table', '--verses', 'verses.txt', '--utf8', '--format', 'json', '--shuffles', '0']); t.verseTable = performance.now() - s;
  s = performance.now(); const text = new TextDecoder().decode(r.out); t.decode = performance.now() - s;
  s = performance.now(); JSON.parse(text); t.parse = performance.now() - s;
  s = performance.now(); core.run(['word-table', '--verses', 'verses.txt', '--utf8', '--format', 'json', '--shuffles', '0']); t.wordTable = performance.now() - s;
  s = performance.now(); core.run(['verse-table', '--verses', 'verses.txt', '--utf8', '--format', 'json', '--shuffles', '0'], new TextEncoder().encode('ال')); t.filtered = performance.now() - s;
  return t;
}));
await browser.close(); site.server.close();
