// The page's state (tab, filters, sort) kept in its address, so that a view can be bookmarked and shared.

export const tabs = ['verses', 'words', 'letters', 'spread', 'concordance', 'compare', 'reports'];

// How the tables count the letters, each choice and its values (the first
// is the default, which the address leaves out).
export const conventions = {
  values: ['default', 'maghribi', 'ordinal'],
  hamza: ['own', 'seat'],
  'teh-marbuta': ['teh', 'heh'],
  'alef-maksura': ['own', 'yeh'],
  shadda: ['mark', 'double'],
  'superscript-alef': ['drop', 'alef'],
  'look-alikes': ['keep', 'arabic'],
};

export function readState(search) {
  const query = new URLSearchParams(search);
  const tab = query.get('tab');
  return {
    tab: tabs.includes(tab) ? tab : 'verses',
    contains: query.get('contains') ?? '',
    value: query.get('value') ?? '',
    multipleOf: query.get('multiple-of') ?? '',
    plain: query.get('plain') === '1',
    sort: query.get('sort') ?? '',
    descending: query.get('order') === 'desc',
    verses: query.get('verses') ?? '',
    against: query.get('against') ?? '',
    by: query.get('by') === 'chapter' ? 'chapter' : '',
    totals: query.get('totals') === '1',
    all: query.get('all') === '1',
    context: query.get('context') ?? '',
    concordanceSort: ['before', 'after'].includes(query.get('concordance-sort')) ? query.get('concordance-sort') : '',
    convention: Object.fromEntries(
      Object.entries(conventions)
        .filter(([name, values]) => values.includes(query.get(name)) && query.get(name) !== values[0])
        .map(([name]) => [name, query.get(name)]),
    ),
  };
}

export function writeState(state) {
  const query = new URLSearchParams();
  if (state.verses) query.set('verses', state.verses);
  if (state.against) query.set('against', state.against);
  query.set('tab', state.tab);
  if (state.contains) query.set('contains', state.contains);
  if (state.value) query.set('value', state.value);
  if (state.multipleOf) query.set('multiple-of', state.multipleOf);
  if (state.plain) query.set('plain', '1');
  if (state.by) query.set('by', state.by);
  if (state.totals) query.set('totals', '1');
  if (state.all) query.set('all', '1');
  if (state.context) query.set('context', state.context);
  if (state.concordanceSort) query.set('concordance-sort', state.concordanceSort);
  for (const [name, value] of Object.entries(state.convention)) query.set(name, value);
  if (state.sort) {
    query.set('sort', state.sort);
    if (state.descending) query.set('order', 'desc');
  }
  return `?${query}`;
}
