// Where Trigon cannot start, the page says so in one visible line, and why,
// in words a student understands (the detail goes to the console, which the
// check expects here): the module missing, truncated or of another build,
// the program's script missing or of another build, no WebAssembly, a
// browser older than the page's floor, a policy that refuses WebAssembly,
// the page opened as a file.
import { pathToFileURL } from 'node:url';
import { join } from 'node:path';
import { readFileSync } from 'node:fs';
import { serve } from '../../../tools/serve-web.mjs';

const kWhy = {
  missing: (name) => `Trigon could not start: the server has no file ${name} (it answered 404). ` +
    'The site may be incompletely copied to the server.',
  damaged: 'Trigon could not start: the file trigon.wasm arrived damaged or incomplete. Reload ' +
    'the page; if this persists, the copy on the server is damaged.',
  other: (name) => `Trigon could not start: the server holds parts of two different versions of ` +
    `Trigon (${name} is of another one). Reload the page, or ask whoever looks after the site to ` +
    'copy it whole again.',
  noWasm: 'Trigon could not start: this browser runs no WebAssembly (it may have been switched ' +
    'off). Try another browser, or ask whoever looks after this one.',
  old: 'Trigon could not start: this browser is too old for it. It needs Chrome 95, Firefox 100 ' +
    'or Safari 15.4, or a later version.',
  policy: 'Trigon could not start: the web server\'s security policy does not let this page run ' +
    'WebAssembly (its Content-Security-Policy needs \'wasm-unsafe-eval\' in script-src).',
  file: 'Trigon could not start: it was opened as a file. Trigon runs from a web server: open ' +
    'its address (http:// or https://) instead.',
  // Chromium runs no script of a page opened as a file that carries an
  // integrity check: the page's own line stands.
  noScript: 'Trigon could not start: its scripts did not run. Open it at its web address ' +
    '(http:// or https://), not as a file, in a browser with JavaScript switched on.',
};

// A valid module that is not Trigon's: one empty function.
const kOtherModule = Uint8Array.from([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0,
  10, 4, 1, 2, 0, 11]);

export default async function failureCheck(t) {
  const wasm = readFileSync(join(t.folder, 'trigon.wasm'));
  const script = readFileSync(join(t.folder, 'trigon.js'));
  const rows = [
    ['the module missing', { files: { 'trigon.wasm': null } }, kWhy.missing('trigon.wasm')],
    ['the module truncated', { files: { 'trigon.wasm': wasm.subarray(0, wasm.length >> 1) } }, kWhy.damaged],
    ['the module of another build', { files: { 'trigon.wasm': kOtherModule } }, kWhy.other('trigon.wasm')],
    ['the program\'s script missing', { files: { 'trigon.js': null } }, kWhy.missing('trigon.js')],
    ['the program\'s script of another build', { files: { 'trigon.js': Buffer.concat([script, Buffer.from('\n')]) } },
      kWhy.other('trigon.js')],
    ['no WebAssembly', {}, kWhy.noWasm, () => { delete globalThis.WebAssembly; }],
    ['a browser without the dialog element', {}, kWhy.old, () => { delete globalThis.HTMLDialogElement; }],
    ['a policy without \'wasm-unsafe-eval\'', { headers: { 'Content-Security-Policy': "script-src 'self'" } }, kWhy.policy],
    ['opened as a file', null, t.kind === 'chromium' ? kWhy.noScript : kWhy.file],
  ];
  for (const [name, settings, why, before] of rows) {
    const server = settings ? await serve(t.folder, 0, settings) : null;
    const page = await t.browser.newPage();
    try {
      if (before) await page.evaluateOnNewDocument(before);
      await page.setViewport({ width: 1100, height: 600 });
      await page.goto(server ? server.url : pathToFileURL(join(t.folder, 'index.html')).href);
      const shown = await page.waitForFunction(() => {
        const line = document.getElementById('trigon-failed');
        return line && line.getBoundingClientRect().height > 0 && [line.textContent, line.getAttribute('role'),
          document.querySelectorAll('section.form:not([hidden])').length];
      }, { timeout: 10000, polling: 50 }).then((h) => h.jsonValue(), () => null);
      t.expect(`${name}: one visible line says why`, shown, [why, 'alert', 0]);
    } finally {
      await page.close();
      await server?.close();
    }
  }
}
