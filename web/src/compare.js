// The compare tab: a second verse file set against the opened one, as nuvrek-report compare pairs and counts them.
//
// The second file is written beside the first in the module's memory and read
// by the same command line under the same conventions, so the rows, the
// summary lines (compare's stderr) and the exports are nuvrek-report's own
// bytes for `compare --verses verses.txt --against against.txt --utf8`.
import { tableArguments, versesName } from './core.js';
import { download, reorderRows, withByteOrderMark } from './exports.js';
import { Grid, rowCount, sortedOrder } from './grid.js';

// The second file's name in the module's memory; the address never holds its contents.
export const againstName = 'against.txt';

const decoder = new TextDecoder();
const types = { csv: 'text/csv', tsv: 'text/tab-separated-values', json: 'application/json' };

// The command line of a comparison: `by` is '' (verse by verse) or 'chapter',
// `all` keeps the pairs that agree too.
export function compareArguments({ by, all, convention, format }) {
  return [
    ...tableArguments('compare', { by: by === 'chapter' ? 'chapter' : '', format, convention }),
    '--against',
    againstName,
    ...(all ? ['--all'] : []),
  ];
}

function element(tag, properties = {}, children = []) {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
}

export class CompareTab {
  // `state` is the page's address state (by, all, sort, descending,
  // convention); `refresh()` redraws the page after a change of it; `say`
  // shows a message.
  constructor({ core, state, refresh, say }) {
    this.core = core;
    this.state = state;
    this.refresh = refresh;
    this.say = say;
    this.againstFile = ''; // the second file's own name, once opened
    this.generation = 0; // bumped when either file changes
    this.cached = null; // { key, run, rows }
    this.panel = this.makePanel();
  }

  // The first file was opened anew: its comparison is out of date.
  forget() {
    ++this.generation;
    this.cached = null;
  }

  async openAgainst(file) {
    this.core.writeFile(againstName, new Uint8Array(await file.arrayBuffer()));
    this.againstFile = file.name;
    this.forget();
    this.refresh();
  }

  // ?against=NAME compares with a verse file served beside the page, as ?verses= opens the first.
  async openFromAddress() {
    if (!this.state.against) return;
    const url = new URL(this.state.against, location.href);
    if (url.origin !== location.origin) {
      this.say('?against= names a file beside the page, not on another site.');
      return;
    }
    const response = await fetch(url);
    if (!response.ok) {
      this.say(`${this.state.against}: ${response.status} ${response.statusText}`);
      return;
    }
    await this.openAgainst(new File([await response.arrayBuffer()], url.pathname.split('/').pop()));
  }

  makePanel() {
    const input = element('input', { id: 'against-file', type: 'file', accept: '.txt,text/plain' });
    input.addEventListener('change', () => {
      // A file from the user's disk has no address: the address forgets the served one.
      this.state.against = '';
      if (input.files[0]) this.openAgainst(input.files[0]);
      input.value = '';
    });
    const all = element('input', { id: 'compare-all', type: 'checkbox' });
    all.addEventListener('change', () => {
      this.state.all = all.checked;
      this.refresh();
    });
    this.allBox = all;
    this.namesLine = element('span', { id: 'compare-files' });
    this.namesLine.setAttribute('aria-live', 'polite');
    const bar = element('div', { className: 'compare-bar' }, [
      input,
      element('label', { className: 'button', htmlFor: 'against-file', textContent: 'Open second file…' }),
      this.namesLine,
      element('label', {}, [all, ' Every pair']),
    ]);
    // compare's summary lines, which may be many (one a character whose count differs): a box of its own that scrolls, from the keyboard too.
    this.summary = element('pre', { id: 'compare-summary', className: 'compare-summary', tabIndex: 0 });
    this.summary.setAttribute('aria-label', 'Summary of the comparison');
    this.holder = element('div');
    const panel = element('div', { className: 'compare' }, [bar, this.summary, this.holder]);
    panel.setAttribute('aria-label', 'Compare with a second verse file');
    // A file dropped on the tab is the second file; the page's own drop
    // handler, which opens the first, does not see it.
    panel.addEventListener('dragover', (event) => event.preventDefault());
    panel.addEventListener('drop', (event) => {
      event.preventDefault();
      event.stopPropagation();
      document.body.classList.remove('dragging');
      const file = event.dataTransfer?.files[0];
      this.state.against = '';
      if (file) this.openAgainst(file);
    });
    return panel;
  }

  choices(format) {
    return { by: this.state.by, all: this.state.all, convention: this.state.convention, format };
  }

  // compare's run for the page's choices, kept until a choice or a file changes.
  comparison() {
    const args = compareArguments(this.choices('json'));
    const key = `${this.generation}\n${args.join('\n')}`;
    if (this.cached?.key !== key) {
      const run = this.core.run(args);
      const rows = run.status === 0 ? JSON.parse(decoder.decode(run.out)) : [];
      this.cached = { key, run, rows };
    }
    return this.cached;
  }

  // Draws the tab into `view`; returns the rows shown and their order, or null.
  show(view) {
    // The panel stays in place between redraws, so that a focused control keeps its focus.
    if (view.firstChild !== this.panel || view.childNodes.length !== 1) view.replaceChildren(this.panel);
    this.allBox.checked = this.state.all;
    const first = document.getElementById('file-name')?.textContent ?? '';
    this.namesLine.textContent = this.againstFile
      ? `A: ${first} (${versesName}) · B: ${this.againstFile} (${againstName})`
      : 'Open or drop the verse file to compare with the one opened (A).';
    document.getElementById('chance')?.replaceChildren();
    const count = document.getElementById('row-count');
    if (count) count.textContent = '';
    if (!this.againstFile) {
      this.summary.textContent = '';
      this.holder.replaceChildren();
      this.shown = null;
      return null;
    }
    const { run, rows } = this.comparison();
    this.summary.textContent = decoder.decode(run.err);
    if (run.status !== 0) {
      this.holder.replaceChildren();
      this.shown = null;
      return null;
    }
    this.say('');
    const columns = rows.length > 0 ? Object.keys(rows[0]) : [];
    const order = sortedOrder(rows, columns.includes(this.state.sort) ? this.state.sort : '', this.state.descending);
    if (rows.length === 0) {
      const text = this.state.all ? 'No verses in either file.' : 'No pair differs: see the lines above.';
      this.holder.replaceChildren(element('p', { className: 'empty', textContent: text }));
    } else {
      new Grid(this.holder, {
        columns,
        rows: order.map((index) => rows[index]),
        sort: this.state.sort,
        descending: this.state.descending,
        label: 'Comparison',
        onSort: (column) => {
          this.state.descending = this.state.sort === column ? !this.state.descending : false;
          this.state.sort = column;
          this.refresh();
        },
      });
    }
    if (count) count.textContent = rowCount(rows.length);
    this.shown = { rows, order };
    return this.shown;
  }

  // The rows shown as a file in `format`, in the order shown: compare's own
  // bytes (the CSV with a byte-order mark).
  exportRows(format) {
    if (!this.shown) return;
    const run = this.core.run(compareArguments(this.choices(format)));
    if (run.status !== 0) {
      this.say(decoder.decode(run.err));
      return;
    }
    const bytes = reorderRows(run.out, format, this.shown.rows.length, this.shown.order);
    download(`compare.${format}`, format === 'csv' ? withByteOrderMark(bytes) : bytes, types[format]);
  }
}
