// Which golden cases of the study tables the page can run, and the page's choices for each.
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';

import { goldenDir } from './paths.mjs';

const tabOf = { 'verse-table': 'verses', 'word-table': 'words', 'letter-table': 'letters', concordance: 'concordance' };
const conventionOptions = ['values', 'hamza', 'teh-marbuta', 'alef-maksura', 'shadda', 'superscript-alef', 'look-alikes'];

// The page's choices for a command line, or null where the page has no
// control for one of its options (a units file, a convention file, a
// Windows-1256 TSV: the page writes UTF-8).
export function pageChoices(args) {
  const [command, ...rest] = args;
  if (!(command in tabOf)) return null;
  const choices = { tab: tabOf[command], format: 'tsv', utf8: false, convention: {} };
  const words = rest.flatMap((word) => (word.startsWith('--') && word.includes('=') ? word.split(/=(.*)/s, 2) : [word]));
  for (let k = 0; k < words.length; ++k) {
    const option = words[k];
    const next = () => words[++k];
    if (option === '--format') choices.format = next();
    else if (option === '--utf8') choices.utf8 = true;
    else if (option === '--totals') choices.totals = true;
    else if (option === '--plain') choices.plain = true;
    else if (option === '--value') choices.value = next();
    else if (option === '--multiple-of') choices.multipleOf = next();
    else if (option === '--shuffles') next();
    else if (option === '--by' && words[k + 1] === 'chapter') choices.by = next();
    else if (option === '--context') choices.context = next();
    else if (option === '--sort') choices.sort = next();
    else if (option === '--verses') choices.verses = next();
    else if (conventionOptions.includes(option.slice(2)) && ['default', 'maghribi', 'ordinal', 'own', 'seat', 'teh', 'heh', 'yeh', 'mark', 'double', 'drop', 'alef', 'keep', 'arabic'].includes(words[k + 1]))
      choices.convention[option.slice(2)] = next();
    else return null;
  }
  if (!['csv', 'tsv', 'json'].includes(choices.format)) return null;
  if (choices.format === 'tsv' && !choices.utf8) return null;
  return choices;
}

// The golden cases of the tables that end well and that the page can run.
export function pageCases() {
  const cases = [];
  for (const name of readdirSync(goldenDir).sort()) {
    const folder = join(goldenDir, name);
    if (existsSync(join(folder, 'expected.status'))) continue;
    const args = readFileSync(join(folder, 'args'), 'utf8').split('\n').filter(Boolean);
    const choices = pageChoices(args);
    if (!choices) continue;
    const verses = join(folder, choices.verses ?? 'arabic.txt');
    if (!existsSync(verses)) continue;
    const stdinPath = join(folder, 'stdin');
    const stdin = existsSync(stdinPath) ? readFileSync(stdinPath) : Buffer.alloc(0);
    // The page's selection is typed text: a Windows-1256 selection is read as the program reads it.
    const selection = new TextDecoder(choices.utf8 ? 'utf-8' : 'windows-1256').decode(stdin);
    cases.push({ name, choices, verses: readFileSync(verses), selection, expected: readFileSync(join(folder, 'expected.out')) });
  }
  return cases;
}
