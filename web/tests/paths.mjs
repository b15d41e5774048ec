// Where the tests find the built module, the site and the golden cases.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
export const root = resolve(here, '..', '..');
export const buildDir = process.env.NUVREK_WEB_BUILD ?? join(root, 'build-web');
export const siteDir = join(buildDir, 'site');
export const moduleUrl = pathToFileURL(join(buildDir, 'wasm', 'nuvrek.mjs')).href;
export const goldenDir = join(root, 'tests', 'cli', 'golden');
export const nativeReport = process.env.NUVREK_REPORT ?? join(root, 'build', 'cli', 'nuvrek-report');
export const nativeBenchPath = join(root, 'build', 'bench', 'CommandRunBench');
