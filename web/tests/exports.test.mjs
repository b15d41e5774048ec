// The rows shown in another order are nuvrek-report's own lines moved: every format, with and without the totals row.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { reorderRows } from '../src/exports.js';
import { loadNodeCore } from './node-module.mjs';
import { root } from './paths.mjs';

const core = await loadNodeCore();
core.writeFile('verses.txt', readFileSync(join(root, 'sample', 'arabic.txt')));
const run = (format, totals) => {
  const result = core.run(['verse-table', '--verses', 'verses.txt', '--utf8', '--format', format, ...(totals ? ['--totals'] : [])]);
  assert.equal(result.status, 0);
  return Buffer.from(result.out);
};
const rows = JSON.parse(run('json', false).toString());
const order = rows.map((_, k) => k).reverse();

// Each row's line of a TSV or CSV, header first.
const lines = (bytes) => bytes.toString().split(/\r?\n/);

for (const format of ['tsv', 'csv', 'json']) {
  for (const totals of [false, true]) {
    test(`${format}${totals ? ' with totals' : ''}`, () => {
      const bytes = run(format, totals);
      assert.deepEqual(Buffer.from(reorderRows(bytes, format, rows.length, rows.map((_, k) => k))), bytes);
      const moved = Buffer.from(reorderRows(bytes, format, rows.length, order));
      assert.equal(moved.length, bytes.length);
      if (format === 'json') {
        const expected = JSON.parse(bytes.toString());
        const reversed = [...expected.slice(0, rows.length).reverse(), ...expected.slice(rows.length)];
        assert.deepEqual(JSON.parse(moved.toString()), reversed);
      } else {
        const original = lines(bytes);
        const shown = lines(moved);
        assert.equal(shown[0], original[0]);
        assert.deepEqual(shown.slice(1, 1 + rows.length), original.slice(1, 1 + rows.length).reverse());
        assert.deepEqual(shown.slice(1 + rows.length), original.slice(1 + rows.length));
      }
    });
  }
}
