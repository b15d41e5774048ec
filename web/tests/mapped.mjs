// A UTF-8 verse file holding every character the reading rules map: the code page's own, the compositions, the presentation forms, the look-alikes and the spaces.
const windows1256 = new TextDecoder('windows-1256');

function* points() {
  // Each character of the code page, as itself.
  for (let byte = 0x80; byte < 0x100; ++byte) yield* windows1256.decode(new Uint8Array([byte]));
  // A letter and a combining madda or hamza, which compose.
  for (const pair of ['\u0627\u0653', '\u0627\u0654', '\u0648\u0654', '\u0627\u0655', '\u064A\u0654']) yield pair;
  // Alef wasla, the superscript alef, Farsi yeh and keheh, under their rules.
  yield* ['\u0671', '\u0670', '\u06CC', '\u06A9'];
  // Every presentation form, assigned or not.
  for (let point = 0xfb50; point <= 0xfdff; ++point) yield String.fromCodePoint(point);
  for (let point = 0xfe70; point <= 0xfeff; ++point) yield String.fromCodePoint(point);
  // The space separators.
  for (const point of [0xa0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200a, 0x202f, 0x205f, 0x3000])
    yield `\u0628${String.fromCodePoint(point)}\u0628`;
}

export function everyMappedCharacter() {
  const all = [...points()];
  const lines = [];
  for (let at = 0; at < all.length; at += 40) lines.push(`${lines.length + 1}:1 \u0628\u0633\u0645 ${all.slice(at, at + 40).join(' ')}`);
  return Buffer.from(new TextEncoder().encode(`${lines.join('\r\n')}\r\n`));
}
