// The Web Worker of the chance sentences: its own module holds a copy of the verse file, and runs the tables asked
// with their shuffles, answering with what they wrote on stderr.
import createNuvrek from './nuvrek.mjs';
import { loadCore, versesName } from './core.js';

// The wasm file lies beside this script, wherever the browser says a module
// worker runs.
const ready = loadCore(createNuvrek, { locateFile: (path) => new URL(path, import.meta.url).href });

// Messages are taken in the order they came: a file opened, then the runs on it.
self.addEventListener('message', async ({ data }) => {
  const core = await ready;
  if (data.verses) core.writeFile(versesName, data.verses);
  if (data.args) {
    const run = core.runText(data.args, data.selection);
    self.postMessage({ id: data.id, status: run.status, err: run.err });
  }
});
