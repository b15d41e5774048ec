// A table that draws only the rows in view, so that 15,000 rows scroll as lightly as 15; sortable by any column.

const rowHeight = 28;
const arabic = /[\u0600-\u06FF\u0750-\u077F\uFB50-\uFDFF\uFE70-\uFEFF]/;

export class Grid {
  // onSort(column) is called when a column heading is chosen.
  constructor(container, { columns, rows, sort, descending, onSort, label, rightToLeft = false }) {
    this.columns = columns;
    this.rows = rows;
    this.active = 0;
    this.numeric = columns.map((column) => rows.length > 0 && rows.every((row) => typeof row[column] === 'number' || row[column] === null));
    this.arabicColumn = columns.map((column) => rows.slice(0, 50).some((row) => arabic.test(String(row[column] ?? ''))));
    container.replaceChildren();
    const grid = document.createElement('div');
    grid.className = 'grid';
    grid.setAttribute('role', 'grid');
    grid.setAttribute('aria-label', label);
    grid.setAttribute('aria-rowcount', String(rows.length + 1));
    grid.tabIndex = 0;
    // A concordance reads right to left: the words before a match stand to its right.
    if (rightToLeft) grid.dir = 'rtl';
    const widths = columnWidths(columns, rows, this.arabicColumn);
    grid.style.setProperty('--columns', widths.map((width, k) => (this.arabicColumn[k] ? `minmax(${width}, 1fr)` : width)).join(' '));
    grid.style.setProperty('--inner-width', `calc(${widths.join(' + ')})`);
    const head = document.createElement('div');
    head.className = 'head';
    head.setAttribute('role', 'row');
    head.setAttribute('aria-rowindex', '1');
    columns.forEach((column, k) => {
      const cell = document.createElement('div');
      cell.setAttribute('role', 'columnheader');
      // A heading stands over its column's text: at the end of numbers, at the right of Arabic.
      cell.className = this.numeric[k] ? 'cell number' : this.arabicColumn[k] ? 'cell arabic-column' : 'cell';
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = column + (sort === column ? (descending ? ' ▼' : ' ▲') : '');
      button.dataset.column = column;
      cell.setAttribute('aria-sort', sort === column ? (descending ? 'descending' : 'ascending') : 'none');
      button.addEventListener('click', () => onSort(column));
      cell.append(button);
      head.append(cell);
    });
    const body = document.createElement('div');
    body.className = 'body';
    body.style.height = `${rows.length * rowHeight}px`;
    grid.append(head, body);
    container.append(grid);
    this.grid = grid;
    this.body = body;
    grid.addEventListener('scroll', () => this.draw());
    grid.addEventListener('keydown', (event) => this.key(event));
    this.draw();
  }

  draw() {
    const top = this.grid.scrollTop;
    const height = this.grid.clientHeight || 600;
    const first = Math.max(0, Math.floor(top / rowHeight) - 5);
    const last = Math.min(this.rows.length, Math.ceil((top + height) / rowHeight) + 5);
    const fragment = document.createDocumentFragment();
    for (let index = first; index < last; ++index) fragment.append(this.rowElement(index));
    this.body.replaceChildren(fragment);
  }

  rowElement(index) {
    const row = this.rows[index];
    const element = document.createElement('div');
    element.className = 'row';
    element.setAttribute('role', 'row');
    element.setAttribute('aria-rowindex', String(index + 2));
    element.style.top = `${index * rowHeight}px`;
    if (index === this.active) element.setAttribute('aria-selected', 'true');
    this.columns.forEach((column, k) => {
      const cell = document.createElement('div');
      cell.setAttribute('role', 'gridcell');
      const value = row[column];
      cell.textContent = value === null || value === undefined ? '' : String(value);
      if (this.numeric[k]) cell.className = 'cell number';
      else if (this.arabicColumn[k]) {
        cell.className = 'cell';
        cell.dir = 'rtl';
        cell.lang = 'ar';
      } else cell.className = 'cell';
      element.append(cell);
    });
    return element;
  }

  // Arrow keys, Page Up/Down, Home and End move the chosen row and keep it in view.
  key(event) {
    const page = Math.max(1, Math.floor(this.grid.clientHeight / rowHeight) - 1);
    const moves = { ArrowDown: 1, ArrowUp: -1, PageDown: page, PageUp: -page };
    let next = this.active;
    if (event.key in moves) next += moves[event.key];
    else if (event.key === 'Home') next = 0;
    else if (event.key === 'End') next = this.rows.length - 1;
    else return;
    event.preventDefault();
    this.active = Math.max(0, Math.min(this.rows.length - 1, next));
    const top = this.active * rowHeight;
    const headHeight = rowHeight;
    if (top < this.grid.scrollTop) this.grid.scrollTop = top;
    else if (top + rowHeight + headHeight > this.grid.scrollTop + this.grid.clientHeight)
      this.grid.scrollTop = top + rowHeight + headHeight - this.grid.clientHeight;
    this.draw();
  }
}

// Each column's width from the longest text in it (heading and sort mark
// included): the heading and every row are grids of their own, which must
// lay their columns out alike whatever each holds, so none is sized by its
// own content. A column of Arabic takes at least its width and at most 40em,
// and shares out the room left; its longer texts end in an ellipsis.
function columnWidths(columns, rows, arabicColumn) {
  return columns.map((column, k) => {
    let longest = column.length + 2;
    for (const row of rows) longest = Math.max(longest, String(row[column] ?? '').length);
    if (arabicColumn[k]) return `${Math.min(40, Math.max(12, Math.ceil(longest * 0.45)))}em`;
    return `calc(${longest}ch + 16px)`;
  });
}

// The order of the rows under a column: numbers as numbers, text by code
// point, ties kept in the table's own order.
// "1 row", "2 rows": the count over a table.
export function rowCount(count) {
  return count === 1 ? '1 row' : `${count} rows`;
}

export function sortedOrder(rows, column, descending) {
  const order = rows.map((_, index) => index);
  if (!column) return order;
  const numeric = rows.every((row) => typeof row[column] === 'number' || row[column] === null);
  const sign = descending ? -1 : 1;
  order.sort((a, b) => {
    const x = rows[a][column];
    const y = rows[b][column];
    let c;
    if (numeric) c = (x ?? -Infinity) - (y ?? -Infinity);
    else c = String(x ?? '') < String(y ?? '') ? -1 : String(x ?? '') > String(y ?? '') ? 1 : 0;
    return c * sign || a - b;
  });
  return order;
}
