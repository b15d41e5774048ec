// The chance sentences' runs in a Web Worker with a module of its own, so that a permutation check's thousand
// shuffles never hold up a keystroke; where no module worker starts, they run on the page as before.

export class ChanceRuns {
  // `core` runs them when there is no worker.
  constructor(core) {
    this.core = core;
    this.asked = 0;
    this.pending = null;
    this.verses = null; // the file opened, until the worker has it
    this.worker = undefined; // started at the first sentence asked: opening a file need not wait for its module
    // How many sentences the worker has sent back: the tests see it is used.
    this.workerAnswers = 0;
  }

  // The verse file just opened, for the worker's module to read.
  open(bytes) {
    this.forget();
    if (this.worker) this.worker.postMessage({ verses: bytes });
    else this.verses = bytes;
  }

  // Runs `args` on `selection`; `show(stderr text)` is called with its
  // sentences, unless another run was asked or forgotten meanwhile.
  ask(args, selection, show) {
    this.asked += 1;
    this.pending = { args, selection, show };
    if (this.worker === undefined) this.start();
    if (!this.worker) {
      this.runHere();
      return;
    }
    if (this.verses) {
      this.worker.postMessage({ verses: this.verses });
      this.verses = null;
    }
    this.worker.postMessage({ id: this.asked, args, selection });
  }

  // The sentences of the run asked last are no longer wanted.
  forget() {
    this.asked += 1;
    this.pending = null;
  }

  start() {
    try {
      this.worker = new Worker(new URL('./chance-worker.js', import.meta.url), { type: 'module' });
    } catch {
      this.worker = null;
      return;
    }
    this.worker.addEventListener('message', ({ data }) => {
      this.workerAnswers += 1;
      if (data.id !== this.asked || !this.pending) return;
      const { show } = this.pending;
      this.pending = null;
      show(data.err);
    });
    this.worker.addEventListener('error', () => {
      this.worker = null;
      if (this.pending) this.runHere();
    });
  }

  runHere() {
    const { args, selection, show } = this.pending;
    this.pending = null;
    show(this.core.runText(args, selection).err);
  }
}
