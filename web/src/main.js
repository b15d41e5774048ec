// The study page: a verse file opened from the user's disk, the core's tables and reports on it, in tabs.
import * as Plot from '@observablehq/plot';

import createNuvrek from './nuvrek.mjs';
import { concordance, letterTable, loadCore, report, tableArguments, tableRows, versesName } from './core.js';
import { ChanceRuns } from './chance.js';
import { CompareTab } from './compare.js';
import { download, pngBytes, reorderRows, svgBytes, withByteOrderMark } from './exports.js';
import { Grid, rowCount, sortedOrder } from './grid.js';
import { spreadBars } from './spread.js';
import { conventions, readState, tabs, writeState } from './state.js';
import { WarmUp } from './warmup.js';

const $ = (id) => document.getElementById(id);
const decoder = new TextDecoder();
const state = readState(location.search);
const timings = {};
let core;
let loaded = false;
let shown = null; // { args, selection, rows, order, chart }
let chanceTimer = 0;
let chanceRuns;
let warmUp;
// The rows of the last few tables shown, by command line and selection: a
// tab shown again, or a filter typed back, costs no run.
const shownTables = new Map();
const shownTablesKept = 8;
let compareTab;

// The main window's six reports, on a selection of the text.
const reports = ['nuvrek', 'letters', 'word-count', 'word-frequency', 'divide', 'pelvun'];
const pickerLetters = 'ءآأؤإئابةتثجحخدذرزسشصضطظعغفقكلمنهوىي';

function say(text) {
  $('message').textContent = text;
}

function selectionBytes() {
  return new TextEncoder().encode(state.contains);
}

function filterChoices() {
  return {
    value: state.value.trim(),
    multipleOf: state.multipleOf.trim(),
    plain: state.tab === 'words' && state.plain,
    by: state.tab === 'verses' || state.tab === 'letters' ? state.by : '',
    convention: state.convention,
  };
}

function tableReport() {
  return { verses: 'verse-table', words: 'word-table', letters: 'letter-table', spread: 'verse-table' }[state.tab];
}

function saveState() {
  history.replaceState(null, '', writeState(state));
}

// The chance sentences of the last table run: what stderr says beyond the
// verse file's fingerprints.
function showChance(err) {
  const lines = (typeof err === 'string' ? err : decoder.decode(err))
    .split('\n')
    .filter((line) => line && !line.startsWith(`${versesName}: file sha256`));
  $('chance').replaceChildren(...lines.map((line) => Object.assign(document.createElement('p'), { textContent: line })));
}

function drawChart(mark, options) {
  const chart = document.createElement('div');
  chart.className = 'chart';
  const svg = Plot.plot({ ...options, marks: mark, style: { fontFamily: 'Noto Naskh Arabic, system-ui, sans-serif', fontSize: '13px' } });
  svg.setAttribute('role', 'img');
  chart.append(svg);
  return chart;
}

// The JSON rows of a table with no shuffles, from the last few kept or run afresh.
function tableShown(args) {
  const key = `${args.join('\0')}\u0001${state.contains}`;
  let table = shownTables.get(key);
  if (table) shownTables.delete(key);
  else table = tableRows(core, args, selectionBytes());
  shownTables.set(key, table);
  if (shownTables.size > shownTablesKept) shownTables.delete(shownTables.keys().next().value);
  return table;
}

function showTable(label, extra) {
  const started = performance.now();
  const args = tableArguments(tableReport(), { ...filterChoices(), format: 'json', shuffles: 0 });
  const run = tableShown(args);
  if (run.status !== 0) {
    say(run.err);
    shown = null;
    $('view').replaceChildren();
    return;
  }
  say('');
  const rows = run.rows;
  const columns = rows.length > 0 ? Object.keys(rows[0]) : [];
  const order = sortedOrder(rows, columns.includes(state.sort) ? state.sort : '', state.descending);
  const ordered = order.map((index) => rows[index]);
  const view = $('view');
  view.replaceChildren();
  let chart = null;
  if (extra) {
    chart = extra(rows, view);
  }
  const holder = document.createElement('div');
  view.append(holder);
  new Grid(holder, {
    columns,
    rows: ordered,
    sort: state.sort,
    descending: state.descending,
    label,
    onSort: (column) => {
      if (state.sort === column) state.descending = !state.descending;
      else {
        state.sort = column;
        state.descending = false;
      }
      refresh();
    },
  });
  $('row-count').textContent = rowCount(rows.length);
  shown = { args, selection: selectionBytes(), rows, order, chart };
  timings.table = performance.now() - started;
  if (state.multipleOf.trim()) scheduleChance();
  else {
    chanceRuns.forget();
    $('chance').replaceChildren();
  }
}

// The chance sentences take the permutation checks' shuffles: they are
// worked out once the typing stops, not at every key.
function scheduleChance() {
  clearTimeout(chanceTimer);
  $('chance').textContent = 'Working out the chance…';
  chanceTimer = setTimeout(() => {
    const args = tableArguments(tableReport(), { ...filterChoices(), format: 'json', shuffles: undefined });
    chanceRuns.ask(args, selectionBytes(), showChance);
  }, 350);
}

function letterChart(rows, view) {
  const letters = rows.length > 0 ? Object.keys(rows[0]).filter((key) => /^[\u0600-\u06FF]$/u.test(key)) : [];
  const totals = letters.map((letter) => ({ letter, count: rows.reduce((sum, row) => sum + (row[letter] ?? 0), 0) }));
  const width = Math.min(1100, Math.max(320, view.clientWidth || 900));
  // Below some 22 pixels a letter the letters under the bars run into each
  // other: a narrow page lays the bars across, one letter a line.
  const across = width < letters.length * 22 + 60;
  const bars = across
    ? [Plot.barX(totals, { y: 'letter', x: 'count', fill: '#1d5d9b', tip: true }), Plot.ruleX([0])]
    : [Plot.barY(totals, { x: 'letter', y: 'count', fill: '#1d5d9b', tip: true }), Plot.ruleY([0])];
  const chart = drawChart(bars, {
    ...(across
      ? { y: { domain: letters, label: null }, x: { label: 'count', grid: true }, height: letters.length * 23 + 50, marginLeft: 36 }
      : { x: { domain: letters, label: null, reverse: true }, y: { label: 'count', grid: true }, height: 260, marginLeft: 50 }),
    width,
  });
  chart.setAttribute('aria-label', 'Letters of the rows shown');
  view.append(chart);
  return chart;
}

function spreadChart(rows, view) {
  const bars = spreadBars(rows, Boolean(state.contains));
  const chart = drawChart([Plot.barY(bars, { x: 'name', y: 'count', fill: '#7a3e9d', tip: true }), Plot.ruleY([0])], {
    x: { domain: bars.map((bar) => bar.name), label: bars.byChapter ? 'chapter' : 'lines', tickRotate: bars.length > 25 ? -60 : 0 },
    y: { label: state.contains ? 'selected words' : 'words', grid: true },
    width: Math.min(1100, Math.max(320, view.clientWidth || 900)),
    height: 300,
    marginBottom: bars.length > 25 ? 60 : 30,
  });
  chart.setAttribute('aria-label', 'Spread of the words over the text');
  view.append(chart);
  return chart;
}

function showConcordance() {
  if (!state.contains) {
    $('view').replaceChildren(Object.assign(document.createElement('p'), { className: 'empty', textContent: 'Type a word in "Contains" to see its concordance.' }));
    shown = null;
    return;
  }
  const choices = { format: 'json', context: state.context.trim() || undefined, sort: state.concordanceSort };
  const args = ['concordance', '--verses', versesName, '--utf8', '--format', 'json'];
  if (choices.context !== undefined) args.push('--context', choices.context);
  if (choices.sort) args.push('--sort', choices.sort);
  const run = concordance(core, choices, selectionBytes());
  if (run.status !== 0) {
    say(decoder.decode(run.err));
    return;
  }
  say('');
  const rows = JSON.parse(decoder.decode(run.out));
  const columns = rows.length > 0 ? Object.keys(rows[0]) : [];
  const order = sortedOrder(rows, columns.includes(state.sort) ? state.sort : '', state.descending);
  const holder = document.createElement('div');
  $('view').replaceChildren(holder);
  new Grid(holder, {
    columns,
    rows: order.map((index) => rows[index]),
    sort: state.sort,
    descending: state.descending,
    label: 'Concordance',
    rightToLeft: true,
    onSort: (column) => {
      state.descending = state.sort === column ? !state.descending : false;
      state.sort = column;
      refresh();
    },
  });
  $('row-count').textContent = rowCount(rows.length);
  shown = { args, selection: selectionBytes(), rows, order, chart: null };
}

function showReports() {
  const view = $('view');
  const form = document.createElement('form');
  form.className = 'reports-form';
  form.innerHTML = `
    <label>Report <select id="report-name">${reports.map((name) => `<option>${name}</option>`).join('')}</select></label>
    <label>Selection <textarea id="report-selection" dir="rtl" lang="ar"></textarea></label>
    <label>Divisor <input id="report-divisor" size="6" value="19"></label>
    <button type="submit" id="report-run">Run</button>`;
  const output = document.createElement('pre');
  output.className = 'report';
  output.id = 'report-output';
  output.dir = 'auto';
  output.setAttribute('aria-live', 'polite');
  view.replaceChildren(form, output);
  form.querySelector('#report-selection').value = state.contains;
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const name = form.querySelector('#report-name').value;
    const extra = name === 'divide' ? ['--divisor', form.querySelector('#report-divisor').value] : [];
    const run = report(core, name, new TextEncoder().encode(form.querySelector('#report-selection').value), extra);
    output.textContent = decoder.decode(run.out) + (run.status !== 0 ? decoder.decode(run.err) : '');
    output.dataset.status = String(run.status);
    window.nuvrekPage.lastReport = run;
  });
  shown = null;
  $('row-count').textContent = '';
  $('chance').replaceChildren();
}

function refresh() {
  saveState();
  for (const button of document.querySelectorAll('[role="tab"]')) {
    const selected = button.dataset.tab === state.tab;
    button.setAttribute('aria-selected', String(selected));
    button.tabIndex = selected ? 0 : -1;
  }
  $('view').setAttribute('aria-labelledby', `tab-${state.tab}`);
  $('plain').disabled = state.tab !== 'words';
  $('by').disabled = !['verses', 'letters', 'compare'].includes(state.tab);
  $('concordance-options').hidden = state.tab !== 'concordance';
  // compare reads whole files: the row filters and the totals row are not its,
  // and are put away, which leaves a phone's screen to the comparison.
  for (const id of ['contains', 'value', 'multiple-of', 'totals']) {
    $(id).disabled = state.tab === 'compare';
    $(id).closest('label').hidden = state.tab === 'compare';
  }
  $('picker-button').hidden = state.tab === 'compare';
  $('plain').closest('label').hidden = state.tab === 'compare';
  for (const button of document.querySelectorAll('[data-export]')) {
    const chartExport = button.dataset.export === 'svg' || button.dataset.export === 'png';
    const offered = chartExport ? ['letters', 'spread'] : ['verses', 'words', 'letters', 'concordance', 'compare'];
    button.disabled = !loaded || !offered.includes(state.tab);
  }
  if (!loaded) return;
  if (state.tab === 'verses') showTable('Verses');
  else if (state.tab === 'words') showTable('Words');
  else if (state.tab === 'letters') showTable('Letters', letterChart);
  else if (state.tab === 'spread') showTable('Spread', spreadChart);
  else if (state.tab === 'concordance') showConcordance();
  else if (state.tab === 'compare') shown = compareTab.show($('view')) && { compare: true };
  else showReports();
  document.body.dataset.refreshes = String(Number(document.body.dataset.refreshes ?? 0) + 1);
}

function openVerses(bytes, name) {
  const started = performance.now();
  warmUp?.stop();
  core.writeFile(versesName, bytes);
  shownTables.clear();
  chanceRuns.open(bytes);
  compareTab.forget();
  const run = core.run(['verse-file', '--verses', versesName, '--utf8']);
  $('summary').textContent = decoder.decode(run.out) + decoder.decode(run.err);
  $('file-name').textContent = name;
  loaded = run.status === 0;
  if (!loaded) say(decoder.decode(run.err));
  refresh();
  timings.open = performance.now() - started;
}

async function exportShown(format) {
  if (!shown) return;
  if (shown.compare) return compareTab.exportRows(format);
  const base = state.tab;
  if (format === 'svg' || format === 'png') {
    const svg = shown.chart?.querySelector('svg');
    if (!svg) return;
    if (format === 'svg') download(`${base}.svg`, svgBytes(svg), 'image/svg+xml');
    else download(`${base}.png`, await pngBytes(svg), 'image/png');
    return;
  }
  const args = shown.args.filter((_, k, all) => all[k] !== '--format' && all[k - 1] !== '--format');
  const withoutShuffles = args.filter((_, k, all) => all[k] !== '--shuffles' && all[k - 1] !== '--shuffles');
  const concordanceShown = withoutShuffles[0] === 'concordance';
  const extra = concordanceShown ? [] : ['--shuffles', '0', ...(state.totals ? ['--totals'] : [])];
  const run = core.run([...withoutShuffles, '--format', format, ...extra], shown.selection);
  if (run.status !== 0) {
    say(decoder.decode(run.err));
    return;
  }
  const bytes = reorderRows(run.out, format, shown.rows.length, shown.order);
  const types = { csv: 'text/csv', tsv: 'text/tab-separated-values', json: 'application/json' };
  download(`${base}.${format}`, format === 'csv' ? withByteOrderMark(bytes) : bytes, types[format]);
}

function setUpFilters() {
  const fields = { contains: 'contains', value: 'value', 'multiple-of': 'multipleOf' };
  for (const [id, key] of Object.entries(fields)) {
    const input = $(id);
    input.value = state[key];
    input.addEventListener('input', () => {
      state[key] = input.value;
      const started = performance.now();
      refresh();
      timings.keystroke = performance.now() - started;
    });
  }
  $('plain').checked = state.plain;
  $('plain').addEventListener('change', () => {
    state.plain = $('plain').checked;
    refresh();
  });
  $('by').value = state.by;
  $('by').addEventListener('change', () => {
    state.by = $('by').value;
    refresh();
  });
  $('totals').checked = state.totals;
  $('totals').addEventListener('change', () => {
    state.totals = $('totals').checked;
    saveState();
  });
  $('context').value = state.context;
  $('context').addEventListener('input', () => {
    state.context = $('context').value;
    refresh();
  });
  $('concordance-sort').value = state.concordanceSort;
  $('concordance-sort').addEventListener('change', () => {
    state.concordanceSort = $('concordance-sort').value;
    refresh();
  });
  const form = $('conventions');
  for (const [name, values] of Object.entries(conventions)) {
    const label = document.createElement('label');
    label.textContent = `${name} `;
    const select = document.createElement('select');
    select.id = `convention-${name}`;
    select.name = name;
    for (const value of values) select.append(new Option(value, value));
    select.value = state.convention[name] ?? values[0];
    select.addEventListener('change', () => {
      if (select.value === values[0]) delete state.convention[name];
      else state.convention[name] = select.value;
      refresh();
    });
    label.append(select);
    form.append(label);
  }
  const picker = $('picker');
  for (const letter of pickerLetters) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = letter;
    button.setAttribute('aria-label', `add ${letter}`);
    button.addEventListener('click', () => {
      const input = $('contains');
      const at = input.selectionStart ?? input.value.length;
      input.value = input.value.slice(0, at) + letter + input.value.slice(input.selectionEnd ?? at);
      input.setSelectionRange(at + 1, at + 1);
      input.dispatchEvent(new Event('input'));
    });
    picker.append(button);
  }
  const toggle = (open) => {
    picker.hidden = !open;
    $('picker-button').setAttribute('aria-expanded', String(open));
    if (open) picker.querySelector('button').focus();
  };
  $('picker-button').addEventListener('click', () => toggle(picker.hidden));
  picker.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      toggle(false);
      $('picker-button').focus();
    }
  });
}

function setUpTabs() {
  const buttons = [...document.querySelectorAll('[role="tab"]')];
  for (const button of buttons) {
    button.addEventListener('click', () => {
      state.tab = button.dataset.tab;
      state.sort = '';
      state.descending = false;
      refresh();
    });
    // Arrow keys move between the tabs, as in a desktop tab bar.
    button.addEventListener('keydown', (event) => {
      const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
      if (!step) return;
      const next = buttons[(buttons.indexOf(button) + step + buttons.length) % buttons.length];
      next.focus();
      next.click();
    });
  }
  document.addEventListener('keydown', (event) => {
    if (event.key === '/' && !['INPUT', 'TEXTAREA'].includes(document.activeElement?.tagName)) {
      event.preventDefault();
      $('contains').focus();
    }
  });
}

function setUpOpening() {
  $('file').addEventListener('change', async () => {
    const file = $('file').files[0];
    if (file) openVerses(new Uint8Array(await file.arrayBuffer()), file.name);
  });
  document.addEventListener('dragover', (event) => {
    event.preventDefault();
    document.body.classList.add('dragging');
  });
  document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
  document.addEventListener('drop', async (event) => {
    event.preventDefault();
    document.body.classList.remove('dragging');
    const file = event.dataTransfer?.files[0];
    if (file) openVerses(new Uint8Array(await file.arrayBuffer()), file.name);
  });
  for (const button of document.querySelectorAll('[data-export]'))
    button.addEventListener('click', () => exportShown(button.dataset.export));
}

// ?verses=NAME opens a verse file served beside the page, never one from
// another site.
async function openFromAddress() {
  if (!state.verses) return;
  const url = new URL(state.verses, location.href);
  if (url.origin !== location.origin) {
    say('?verses= names a file beside the page, not on another site.');
    return;
  }
  const response = await fetch(url);
  if (!response.ok) {
    say(`${state.verses}: ${response.status} ${response.statusText}`);
    return;
  }
  openVerses(new Uint8Array(await response.arrayBuffer()), url.pathname.split('/').pop());
}

async function start() {
  const started = performance.now();
  core = await loadCore(createNuvrek);
  chanceRuns = new ChanceRuns(core);
  warmUp = new WarmUp(core);
  timings.start = performance.now() - started;
  compareTab = new CompareTab({ core, state, refresh, say });
  window.nuvrekPage = { core, timings, state, tabs, compareTab, chanceRuns, warmUp };
  setUpFilters();
  setUpTabs();
  setUpOpening();
  refresh();
  await openFromAddress();
  await compareTab.openFromAddress();
  // Nothing to show yet: the time until a file is chosen warms the code up.
  if (!loaded) warmUp.start();
  document.body.dataset.ready = 'true';
}

start().catch((error) => say(String(error)));
