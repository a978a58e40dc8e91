// Checks that each entry of the page's library files (platform/web/Page*.js)
// lists in its __deps every other entry of theirs that it uses. The link
// keeps only what the program calls and what that lists, so a missing name
// fails nowhere but in the browser, on the one path that uses it: a repaint
// of an error box, say, long after every check has passed.
//
//   node tools/check-page-deps.mjs platform/web/Page*.js
//
// An entry's code is its function's text, or the texts of an object's
// functions; a name counts as used where it stands alone (not after a dot,
// not as an object's key) and the entry does not declare it itself.
import fs from 'node:fs';
import vm from 'node:vm';

const library = {};
const context = vm.createContext({
  LibraryManager: {library},
  mergeInto: (target, entries) => Object.assign(target, entries)
});
const files = process.argv.slice(2);
if (files.length === 0) {
  console.error('usage: node tools/check-page-deps.mjs FILE.js...');
  process.exit(2);
}
for (const file of files) vm.runInContext(fs.readFileSync(file, 'utf8'), context, {filename: file});

// What each entry is called in the code: $name is name there.
const entries = Object.keys(library).filter((key) => !key.includes('__'));
const byCodeName = new Map(entries.map((key) => [key.replace(/^\$/, ''), key]));

function codeOf(value) {
  if (typeof value === 'function' || typeof value === 'string') return String(value);
  if (value && typeof value === 'object') return Object.values(value).map(codeOf).join('\n');
  return '';
}

// Comments and the texts of strings go: their words are not names.
function withoutCommentsAndStrings(code) {
  return code.replace(/\/\*[\s\S]*?\*\/|\/\/[^\n]*|'(?:\\.|[^'\\])*'|"(?:\\.|[^"\\])*"|`(?:\\.|[^`\\])*`/g,
                      ' ');
}

// The entry's own names: its functions' parameters and what it declares.
function declared(code) {
  const names = new Set();
  for (const m of code.matchAll(/function\s*[\w$]*\s*\(([^)]*)\)/g))
    for (const p of m[1].split(',')) if (p.trim()) names.add(p.trim());
  for (const m of code.matchAll(/\b(?:var|let|const)\s+([\w$]+)/g)) names.add(m[1]);
  for (const m of code.matchAll(/\bfunction\s+([\w$]+)/g)) names.add(m[1]);
  for (const m of code.matchAll(/\(([\w$\s,]*)\)\s*=>|([\w$]+)\s*=>/g))
    for (const p of (m[1] || m[2]).split(',')) if (p.trim()) names.add(p.trim());
  return names;
}

let missing = 0;
for (const key of entries) {
  const code = withoutCommentsAndStrings(codeOf(library[key]));
  const own = declared(code);
  const deps = new Set(library[key + '__deps'] || []);
  const seen = new Set();
  for (const m of code.matchAll(/(\.\s*)?([A-Za-z_$][\w$]*)(\s*:)?/g)) {
    const [, dot, name, colon] = m;
    // A key follows { or , and precedes a colon; a ternary's middle does not.
    const before = code.slice(0, m.index).trimEnd().slice(-1);
    const isKey = colon && (before === '{' || before === ',');
    if (dot || isKey || own.has(name) || seen.has(name)) continue;
    const entry = byCodeName.get(name);
    if (!entry || entry === key) continue;
    seen.add(name);
    if (!deps.has(entry)) {
      console.error(`${key} uses ${name} without '${entry}' in ${key}__deps`);
      ++missing;
    }
  }
}
if (missing) process.exit(1);
console.log(`check-page-deps: ${entries.length} entries, each lists what it uses`);
