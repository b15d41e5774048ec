// The core in WebAssembly as a small JavaScript API: nuvrek-report's command lines run on files in the module's memory.
//
// Every table and report the page shows or exports is the command line's own
// run, so that its bytes are nuvrek-report's; the functions below only name
// the options.

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The folder in the module's memory where the opened verse file is kept.
const home = '/study';
export const versesName = 'verses.txt';

export async function loadCore(createModule, options = {}) {
  const module = await createModule(options);
  module.FS.mkdirTree(home);
  module.FS.chdir(home);
  return new Core(module);
}

export class Core {
  constructor(module) {
    this.module = module;
  }

  // Writes a file (bytes or text) where the command lines read it.
  writeFile(name, bytes) {
    this.module.FS.writeFile(name, typeof bytes === 'string' ? encoder.encode(bytes) : bytes);
  }

  // Makes `folder` the working folder (created if missing), as a golden case runs in its own.
  enter(folder) {
    this.module.FS.mkdirTree(folder);
    this.module.FS.chdir(folder);
  }

  // Runs one command line; `stdin` is the selection's bytes. Returns the exit
  // status and the bytes of stdout and stderr.
  run(args, stdin = new Uint8Array()) {
    return this.#call(args, stdin, (at, size) => this.module.HEAPU8.slice(at, at + size));
  }

  // Runs one command line as run() does, with stdout and stderr decoded from
  // UTF-8 where they lie in the module's memory: a table of a thousand rows
  // that the page parses is not first copied out as bytes.
  runText(args, stdin = new Uint8Array()) {
    return this.#call(args, stdin, (at, size) => decoder.decode(this.module.HEAPU8.subarray(at, at + size)));
  }

  #call(args, stdin, read) {
    const m = this.module;
    const words = args.map((arg) => encoder.encode(arg));
    const size = words.reduce((sum, word) => sum + word.length + 1, 0);
    const input = typeof stdin === 'string' ? encoder.encode(stdin) : stdin;
    const argsAt = m._malloc(Math.max(size, 1));
    const stdinAt = m._malloc(Math.max(input.length, 1));
    try {
      let at = argsAt;
      for (const word of words) {
        m.HEAPU8.set(word, at);
        m.HEAPU8[at + word.length] = 0;
        at += word.length + 1;
      }
      m.HEAPU8.set(input, stdinAt);
      const status = m._nuvrek_run(argsAt, words.length, stdinAt, input.length);
      const result = (which) => read(m._nuvrek_result(which), m._nuvrek_result_size(which));
      return { status, out: result(0), err: result(1) };
    } finally {
      m._free(argsAt);
      m._free(stdinAt);
    }
  }

  hashProbe() {
    return this.module._nuvrek_hash_probe() >>> 0;
  }
}

// The options of a study table from the page's choices: { value, multipleOf,
// by, plain, totals, format, convention: {hamza: 'seat', ...}, shuffles }.
export function tableArguments(report, choices = {}) {
  const args = [report, '--verses', versesName, '--utf8'];
  if (choices.value !== undefined && choices.value !== '') args.push('--value', String(choices.value));
  if (choices.multipleOf !== undefined && choices.multipleOf !== '') args.push('--multiple-of', String(choices.multipleOf));
  if (choices.by) args.push('--by', choices.by);
  if (choices.plain) args.push('--plain');
  if (choices.totals) args.push('--totals');
  if (choices.format) args.push('--format', choices.format);
  if (choices.shuffles !== undefined) args.push('--shuffles', String(choices.shuffles));
  for (const [name, value] of Object.entries(choices.convention ?? {})) args.push(`--${name}`, value);
  return args;
}

export const verseTable = (core, choices, selection) => core.run(tableArguments('verse-table', choices), selection);
export const wordTable = (core, choices, selection) => core.run(tableArguments('word-table', choices), selection);
export const chapterRows = (core, choices, selection) =>
  core.run(tableArguments('verse-table', { ...choices, by: 'chapter' }), selection);
export const letterTable = (core, choices, selection) => core.run(tableArguments('letter-table', choices), selection);
export const concordance = (core, choices, selection) => {
  const args = ['concordance', '--verses', versesName, '--utf8', '--format', choices.format ?? 'json'];
  if (choices.context !== undefined) args.push('--context', String(choices.context));
  if (choices.sort) args.push('--sort', choices.sort);
  return core.run(args, selection);
};
// The whole text's comparison with a second file written as `against`.
export const compare = (core, against, choices = {}) =>
  core.run([...tableArguments('compare', choices), '--against', against]);
// The conventions, as verse-file lists every choice.
export const verseFile = (core, choices = {}) => core.run(tableArguments('verse-file', choices));
// One of the main window's six reports on a selection, as nuvrek-report runs
// it: word-count reads the verse file too.
export function reportArguments(name, extra = []) {
  return [name, ...(name === 'word-count' ? ['--verses', versesName] : []), '--utf8', ...extra];
}
export const report = (core, name, selection, extra = []) => core.run(reportArguments(name, extra), selection);

// A study table as the page shows it: the command line's JSON rows, parsed.
// Returns { status, rows (null when the run failed), err (text) }.
export function tableRows(core, args, selection) {
  const run = core.runText(args, selection);
  return { status: run.status, rows: run.status === 0 ? JSON.parse(run.out) : null, err: run.err };
}
