// The WebAssembly module loaded under Node.js: the ES module emscripten 3.1.6 writes calls CommonJS's require and
// __dirname when it runs under Node.js, which an ES module scope lacks, so they are given to it here.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

import { loadCore } from '../src/core.js';
import { moduleUrl } from './paths.mjs';

globalThis.require ??= createRequire(import.meta.url);
globalThis.__dirname ??= dirname(fileURLToPath(moduleUrl));

const { default: createNuvrek } = await import(moduleUrl);
const wasmBinary = readFileSync(fileURLToPath(moduleUrl).replace(/\.mjs$/, '.wasm'));

// A fresh module, with the core started in it.
export const loadNodeCore = () => loadCore(createNuvrek, { wasmBinary });
