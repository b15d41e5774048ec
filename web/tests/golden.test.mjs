// Every golden case of nuvrek-report (tests/cli/golden) run through the WebAssembly module under Node.js, byte for byte.
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { loadNodeCore } from './node-module.mjs';
import { goldenDir } from './paths.mjs';

const core = await loadNodeCore();

const caseFiles = new Set(['args', 'stdin', 'expected.out', 'expected.err', 'expected.status']);

// A case's own files (its arabic.txt, values files...) copied into its folder
// in the module's memory, which becomes the working folder, as the native
// test runs each case in its folder.
function enterCase(name) {
  const folder = join(goldenDir, name);
  core.enter(`/golden/${name}`);
  const copy = (from, to) => {
    for (const entry of readdirSync(from)) {
      const path = join(from, entry);
      if (statSync(path).isDirectory()) {
        core.module.FS.mkdirTree(`${to}/${entry}`);
        copy(path, `${to}/${entry}`);
      } else if (to !== '.' || !caseFiles.has(entry)) {
        core.writeFile(`${to}/${entry}`, readFileSync(path));
      }
    }
  };
  copy(folder, '.');
  return folder;
}

const lines = (text) => text.split('\n').filter((line) => line !== '');

for (const name of readdirSync(goldenDir).sort()) {
  test(name, () => {
    const folder = enterCase(name);
    const args = lines(readFileSync(join(folder, 'args'), 'utf8'));
    const stdin = existsSync(join(folder, 'stdin')) ? readFileSync(join(folder, 'stdin')) : new Uint8Array();
    const run = core.run(args, stdin);
    assert.deepEqual(Buffer.from(run.out), readFileSync(join(folder, 'expected.out')));
    if (existsSync(join(folder, 'expected.err')))
      assert.equal(Buffer.from(run.err).toString('latin1'), readFileSync(join(folder, 'expected.err'), 'latin1'));
    const status = existsSync(join(folder, 'expected.status'))
      ? Number(readFileSync(join(folder, 'expected.status'), 'utf8'))
      : 0;
    assert.equal(run.status, status, Buffer.from(run.err).toString());
  });
}

test('the hash tables are seeded afresh at every start of the module', async () => {
  const probes = new Set([core.hashProbe()]);
  for (let k = 0; k < 3; ++k) probes.add((await loadNodeCore()).hashProbe());
  assert.ok(probes.size >= 3, `probes: ${[...probes]}`);
});
