// Writes the site's page and its first script (run under Node.js, once the
// program's script and module are built): platform/web/Start.js with the
// module's hash in place of @WASM_INTEGRITY@, as trigon-start.js, and
// platform/web/site/index.html with the hashes of the module, trigon-start.js
// and trigon.js in place of @WASM_INTEGRITY@ (its preload), @START_INTEGRITY@
// and @SCRIPT_INTEGRITY@, so that the page runs only the script and the
// module of its own build. Each file is written again only when it changed.
//
// The first script goes out minified by esbuild, as the program's does.
//
// Usage: node cmake/WebPage.mjs ESBUILD SITE_FOLDER START_JS INDEX_HTML
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';

const [esbuild, site, start, index] = process.argv.slice(2);
const integrity = (bytes) => 'sha384-' + createHash('sha384').update(bytes).digest('base64');
// Each placeholder, quoted as it stands in code, replaced once; one missing
// fails the build.
const filled = (text, pairs) => pairs.reduce((t, [placeholder, value]) => {
  if (!t.includes(placeholder)) throw new Error(`WebPage.mjs: no ${placeholder}`);
  return t.replace(placeholder, value);
}, text);
const write = (file, text) => {
  if (!existsSync(file) || readFileSync(file, 'utf8') !== text) writeFileSync(file, text);
};
const wasm = integrity(readFileSync(join(site, 'trigon.wasm')));
const startText = execFileSync(esbuild, ['--minify', '--log-level=warning'], {
  input: filled(readFileSync(start, 'utf8'), [["'@WASM_INTEGRITY@'", `'${wasm}'`]]),
  encoding: 'utf8',
});
write(join(site, 'trigon-start.js'), startText);
write(join(site, 'index.html'), filled(readFileSync(index, 'utf8'), [
  ['"@WASM_INTEGRITY@"', `"${wasm}"`],
  ['"@START_INTEGRITY@"', `"${integrity(Buffer.from(startText))}"`],
  ['"@SCRIPT_INTEGRITY@"', `"${integrity(readFileSync(join(site, 'trigon.js')))}"`]]));
