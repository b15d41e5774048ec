// Bundles the page into one folder: the module and its wasm, the page's script (esbuild), its style and font.
// Usage: node build.mjs WASM_BUILD_DIR SITE_DIR
import { build } from 'esbuild';
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const [wasmDir, site] = process.argv.slice(2).map((path) => resolve(path));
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
await build({
  entryPoints: [join(here, 'src', 'main.js')],
  bundle: true,
  format: 'esm',
  minify: true,
  target: ['es2020'],
  outfile: join(site, 'app.js'),
  // The module is loaded beside the bundle, as emscripten wrote it.
  external: ['./nuvrek.mjs'],
  logLevel: 'warning',
});

// The same page as one classic script for a page opened from disk, where
// Chromium runs no ES module and fetches no wasm (the style sheet and the
// font it does load): the module is bundled in with its wasm embedded, and
// its locateFile keeps it from looking for a file beside it.
const embedded = {
  name: 'embedded-module',
  setup(builder) {
    builder.onResolve({ filter: /^\.\/nuvrek\.mjs$/ }, (args) =>
      args.namespace === 'embedded' ? { path: join(site, 'nuvrek.mjs') } : { path: 'module', namespace: 'embedded' },
    );
    builder.onLoad({ filter: /^module$/, namespace: 'embedded' }, () => ({
      resolveDir: site,
      contents: `
        import createNuvrek from './nuvrek.mjs';
        import wasmBinary from './nuvrek.wasm';
        export default (options = {}) => createNuvrek({ ...options, wasmBinary, locateFile: (name) => name });`,
    }));
  },
};
await build({
  entryPoints: [join(here, 'src', 'main.js')],
  bundle: true,
  format: 'iife',
  minify: true,
  target: ['es2020'],
  outfile: join(site, 'app-file.js'),
  plugins: [embedded],
  loader: { '.wasm': 'binary' },
  // emscripten's module asks for its own address: the page's, whose folder it shares.
  define: { 'import.meta.url': 'location.href' },
  // Under Node.js the module requires Node's own modules; in the browser that branch never runs.
  external: ['fs', 'path', 'crypto', 'url', 'module', 'worker_threads'],
  logLevel: 'warning',
});
