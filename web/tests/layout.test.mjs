// The page's layout at desktop and phone width in Debian's headless Chromium: chart labels apart, headings over their columns.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchChromium, openPage, pickVerseFile, serve } from './browser.mjs';
import { goldenDir, root, siteDir } from './paths.mjs';

const sample = readFileSync(join(root, 'sample', 'arabic.txt'));
const widths = { desktop: { width: 1280, height: 900 }, phone: { width: 390, height: 844 } };
let browser;
let site;

before(async () => {
  site = await serve({ '/': siteDir, '/golden/': goldenDir });
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  site?.server.close();
});

// The boxes of the letters chart's axis labels (the letters), in the page's pixels.
const letterLabelBoxes = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('.chart svg [aria-label$="tick label"] text')]
      .map((text) => text.getBoundingClientRect())
      .filter((box) => box.width > 0)
      .map(({ left, right, top, bottom }) => ({ left, right, top, bottom })),
  );

// For every column of the table: its heading's box and the box of the first row's cell, after the
// table is scrolled to its far end (the side a phone hides).
const columnBoxes = (page) =>
  page.evaluate(() => {
    const grid = document.querySelector('.grid');
    grid.scrollLeft = grid.dir === 'rtl' ? -grid.scrollWidth : grid.scrollWidth;
    const box = (element) => {
      const { left, right } = element.getBoundingClientRect();
      return { left: Math.round(left), right: Math.round(right) };
    };
    const headings = [...grid.querySelectorAll('.head .cell')];
    const cells = [...grid.querySelectorAll('.body .row[aria-rowindex="2"] .cell')];
    return headings.map((heading, k) => ({ column: heading.textContent, heading: box(heading), cell: box(cells[k]) }));
  });

const overlaps = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;

describe('at desktop and phone width', () => {
  for (const [device, viewport] of Object.entries(widths)) {
    test(`${device}: the letters chart's labels stand apart`, async () => {
      const { page, context } = await openPage(browser, `${site.origin}/?tab=letters`, viewport);
      await pickVerseFile(page, 'arabic.txt', sample);
      const boxes = await letterLabelBoxes(page);
      assert.ok(boxes.length >= 28, `${boxes.length} labels`);
      for (let k = 1; k < boxes.length; ++k)
        for (let j = 0; j < k; ++j) assert.ok(!overlaps(boxes[j], boxes[k]), `labels ${j} and ${k} overlap: ${JSON.stringify([boxes[j], boxes[k]])}`);
      await context.close();
    });

    test(`${device}: every heading stands over its column, in every tab's table`, async () => {
      const address = `${site.origin}/?verses=golden/compare_edited_csv/arabic.txt&against=golden/compare_edited_csv/edited.txt`;
      const { page, context } = await openPage(browser, address, viewport);
      for (const tab of ['verses', 'words', 'letters', 'spread', 'concordance', 'compare']) {
        await page.click(`#tab-${tab}`);
        if (tab === 'concordance') await page.fill('#contains', 'ال');
        await page.waitForSelector('.grid .body .row');
        for (const { column, heading, cell } of await columnBoxes(page))
          assert.deepEqual(heading, cell, `${tab}: the heading of ${column} and its cells`);
        if (tab === 'concordance') await page.fill('#contains', '');
      }
      await context.close();
    });
  }
});
