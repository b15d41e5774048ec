// Runs the page's tables on a small text of its own while the page waits for
// a file, so that the user's first tables run on the engine's fast code.
//
// A WebAssembly engine first runs a function from code made quickly, and
// makes fast code only for the functions that have run a while: on the
// text's size the first verse table took three to four times as long as the
// next one. The runs here go one at a time between the page's own tasks, and
// opening a file stops them, so that nothing waits on them.

const warmName = 'warm-up.txt';

// Verses of Arabic words with references and vowel marks, in UTF-8, of about
// `size` bytes, the same at every start: the code paths a verse file takes.
export function warmUpText(size = 40000) {
  const letters = 'ابتثجحخدذرزسشصضطظعغفقكلمنهوي';
  const marks = '\u064E\u064F\u0650\u0651\u0652';
  let state = 7;
  const below = (n) => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state % n;
  };
  let text = '';
  for (let verse = 1; text.length < size / 2; ++verse) {
    text += `${1 + Math.floor(verse / 50)}:${verse % 50} `;
    for (let words = 2 + below(12); words > 0; --words) {
      for (let length = 1 + below(7); length > 0; --length) {
        text += letters[below(letters.length)];
        if (below(3) === 0) text += marks[below(marks.length)];
      }
      text += ' ';
    }
    text += '\r\n';
  }
  return text;
}

// The command lines the page runs first on a file: its summary, both tables
// and a table filtered by a letter, as a keystroke in "contains" runs it.
const warmUpRuns = [
  [['verse-file', '--verses', warmName, '--utf8']],
  [['verse-table', '--verses', warmName, '--utf8', '--format', 'json']],
  [['word-table', '--verses', warmName, '--utf8', '--format', 'json']],
  [['verse-table', '--verses', warmName, '--utf8', '--format', 'json'], 'ا'],
];

export class WarmUp {
  constructor(core, { rounds = 3, text = warmUpText() } = {}) {
    this.core = core;
    this.steps = [];
    for (let round = 0; round < rounds; ++round) this.steps.push(...warmUpRuns);
    this.text = text;
    this.timer = null;
    // The time the runs took, all told: the page was busy that long.
    this.busy = 0;
  }

  // Starts the runs, each in a task of its own.
  start() {
    if (this.steps.length === 0) return;
    this.core.writeFile(warmName, this.text);
    this.timer = setTimeout(() => this.#next(), 0);
  }

  // Stops the runs not yet made, and frees the text.
  stop() {
    if (this.timer !== null) clearTimeout(this.timer);
    this.timer = null;
    this.steps = [];
    try {
      this.core.module.FS.unlink(warmName);
    } catch {
      // Never written, or gone already.
    }
  }

  get done() {
    return this.steps.length === 0;
  }

  #next() {
    const [args, selection] = this.steps.shift();
    const started = performance.now();
    this.core.run(args, selection ?? '');
    this.busy += performance.now() - started;
    if (this.steps.length === 0) this.stop();
    else this.timer = setTimeout(() => this.#next(), 0);
  }
}
