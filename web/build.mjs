// Bundles the page into one folder: the module and its wasm, the page's script (esbuild), its style and font.
// Usage: node build.mjs WASM_BUILD_DIR SITE_DIR
import { build } from 'esbuild';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const [wasmDir, site] = process.argv.slice(2);
if (!wasmDir || !site) {
  console.error('usage: node build.mjs WASM_BUILD_DIR SITE_DIR');
  process.exit(2);
}
mkdirSync(site, { recursive: true });
copyFileSync(join(wasmDir, 'nuvrek.mjs'), join(site, 'nuvrek.mjs'));
copyFileSync(join(wasmDir, 'nuvrek.wasm'), join(site, 'nuvrek.wasm'));
// The Arabic text is drawn in Debian's Noto Naskh Arabic, shipped with the
// page so that it looks the same on every machine and needs no font server.
copyFileSync('/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf', join(site, 'NotoNaskhArabic-Regular.ttf'));
copyFileSync(join(here, 'src', 'style.css'), join(site, 'style.css'));
writeFileSync(join(site, 'index.html'), readFileSync(join(here, 'src', 'index.html')));
// The page's script, and the Web Worker's that runs the chance sentences;
// each loads the module beside it, as emscripten wrote it.
for (const [entry, outfile] of [['main.js', 'app.js'], ['chance-worker.js', 'chance-worker.js']]) {
  await build({
    entryPoints: [join(here, 'src', entry)],
    bundle: true,
    format: 'esm',
    minify: true,
    target: ['es2020'],
    outfile: join(site, outfile),
    external: ['./nuvrek.mjs'],
    logLevel: 'warning',
  });
}
