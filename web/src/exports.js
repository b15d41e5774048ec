// The rows shown as a file: the command line's own bytes, in the order the page shows them.
//
// nuvrek-report writes one row a line in every format (a header line first in
// TSV and CSV; "[", the rows, "]" in JSON), so the rows shown in another
// order are the same lines moved, and an export of the table's own order is
// nuvrek-report's output byte for byte. CSV opens with a byte-order mark,
// which spreadsheets need to read it as UTF-8.

const lf = 10;
const cr = 13;

function splitLines(bytes) {
  const lines = [];
  let start = 0;
  for (let at = 0; at < bytes.length; ++at) {
    if (bytes[at] === lf) {
      lines.push(bytes.subarray(start, at + 1));
      start = at + 1;
    }
  }
  if (start < bytes.length) lines.push(bytes.subarray(start));
  return lines;
}

function join(lines) {
  const size = lines.reduce((sum, line) => sum + line.length, 0);
  const out = new Uint8Array(size);
  let at = 0;
  for (const line of lines) {
    out.set(line, at);
    at += line.length;
  }
  return out;
}

// The line without its end (LF or CR LF), and the end.
function cut(line) {
  let end = line.length;
  if (end > 0 && line[end - 1] === lf) --end;
  if (end > 0 && line[end - 1] === cr) --end;
  return [line.subarray(0, end), line.subarray(end)];
}

const comma = new Uint8Array([44]);

// `bytes`: the command line's table in `format` with `rowCount` rows; `order`:
// the rows' indexes as shown.
export function reorderRows(bytes, format, rowCount, order) {
  if (order.every((index, k) => index === k)) return bytes;
  const lines = splitLines(bytes);
  if (format === 'json') {
    // "[", then each row followed by "," except the last, then "]".
    const rows = lines.slice(1, 1 + rowCount).map((line) => {
      const [text] = cut(line);
      return text[text.length - 1] === 44 ? text.subarray(0, text.length - 1) : text;
    });
    const [, ending] = cut(lines[1]);
    // A totals row after the rows keeps every moved row followed by a comma.
    const followed = lines.length > rowCount + 2;
    const moved = order.map((index, k) =>
      join([rows[index], k + 1 < order.length || followed ? comma : new Uint8Array(), ending]),
    );
    return join([lines[0], ...moved, ...lines.slice(1 + rowCount)]);
  }
  const rows = lines.slice(1, 1 + rowCount);
  return join([lines[0], ...order.map((index) => rows[index]), ...lines.slice(1 + rowCount)]);
}

export const byteOrderMark = new Uint8Array([0xef, 0xbb, 0xbf]);

export function withByteOrderMark(bytes) {
  return join([byteOrderMark, bytes]);
}

export function download(name, bytes, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// A chart's SVG as a file of its own (with its namespace and font), and drawn
// into a PNG at twice its size.
export function svgBytes(svg) {
  const copy = svg.cloneNode(true);
  copy.setAttribute('xmlns', 'http://www.w3.org/2000/svg');
  copy.setAttribute('font-family', 'Noto Naskh Arabic, system-ui, sans-serif');
  return new TextEncoder().encode(new XMLSerializer().serializeToString(copy));
}

export async function pngBytes(svg) {
  const bytes = svgBytes(svg);
  const width = svg.width.baseVal.value || svg.clientWidth;
  const height = svg.height.baseVal.value || svg.clientHeight;
  const url = URL.createObjectURL(new Blob([bytes], { type: 'image/svg+xml' }));
  try {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = width * 2;
    canvas.height = height * 2;
    const context = canvas.getContext('2d');
    context.fillStyle = 'white';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.drawImage(image, 0, 0, canvas.width, canvas.height);
    const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    return new Uint8Array(await blob.arrayBuffer());
  } finally {
    URL.revokeObjectURL(url);
  }
}
