// Drives the browser's Trigon as a user does, in Debian's headless Chromium
// and Firefox through puppeteer-core (never downloading a browser), and
// prints one line a check: "PASS|FAIL|SKIP <browser> <check>", with the
// reason after a colon when it fails or cannot run in that browser. Exits
// 1 if any check fails. Builds nothing: the site is given, and served here on
// the loopback.
//
// Usage: node tests/app/web/run.mjs SITE_FOLDER [chromium|firefox...]
//   (no browser named: both). TRIGON_LINUX_PICTURE names the Linux desktop's
//   picture of the initial Draw (written by trigon_reference_picture), which
//   the picture checks compare the screen with. TRIGON_CHECKS=a,b runs only
//   the checks of those names (Picture, Offline, ...: the first column of
//   the table below, which CTest registers one test a check and a browser
//   from, as browser_<browser>_<name>). Exits 77 when the checks run passed
//   nothing and skipped something, which CTest shows as skipped.
//
// A check is a module whose default export is an async function of one
// argument, t:
//   t.kind      'chromium' or 'firefox'
//   t.browser   the browser (puppeteer's Browser), shared by all checks of a
//               kind: open pages with openTrigon(t, {ratio}) from Trigon.mjs
//               and close them when done
//   t.url       the site's address; t.server the server, one for each
//               browser kind (serve() of tools/serve-web.mjs: url, sent,
//               close()); t.folder the site's folder. A check that serves it
//               again (on the same port, after a close) sets t.server to the
//               new server, which is closed after the kind's last check
//   t.reference the Linux picture (Reference.mjs), or null
//   t.pass(name), t.fail(name, reason), t.skip(name, reason),
//   t.expect(name, got, expected)  (equal as JSON, else a FAIL saying both)
//   t.note(text)  a line of what was measured: "NOTE <browser> <text>"
//   t.pageErrors the uncaught exceptions and console errors of pages opened
//               with openTrigon; any that a check saw fails it
// A check that throws is reported as failed under its name.
// Checks run in the order below, one after another; a check that stops the
// server runs last. One row here adds a check.
import { performance } from 'node:perf_hooks';
import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from '../../../tools/serve-web.mjs';
import { readReference } from './Reference.mjs';

const checks = [
  ['Windows', (await import('./WindowsCheck.mjs')).default],
  ['Layout', (await import('./LayoutCheck.mjs')).default],
  ['Picture', (await import('./PictureCheck.mjs')).default],
  ['Picking', (await import('./PickingCheck.mjs')).default],
  ['Tab', (await import('./TabCheck.mjs')).default],
  ['ErrorBox', (await import('./ErrorBoxCheck.mjs')).default],
  ['Paste', (await import('./PasteCheck.mjs')).default],
  ['Text', (await import('./TextCheck.mjs')).default],
  ['Font', (await import('./FontCheck.mjs')).default],
  ['FontStroke', (await import('./FontCheck.mjs')).strokeCheck],
  ['Copy', (await import('./CopyCheck.mjs')).default],
  ['Reader', (await import('./ReaderCheck.mjs')).default],
  ['Touch', (await import('./TouchCheck.mjs')).default],
  ['Keyboard', (await import('./KeyboardCheck.mjs')).default],
  ['Spoken', (await import('./SpokenCheck.mjs')).default],
  ['End', (await import('./EndCheck.mjs')).default],
  ['Failure', (await import('./FailureCheck.mjs')).default],
  ['Server', (await import('./ServerCheck.mjs')).default],
  ['Frame', (await import('./FrameCheck.mjs')).default],
  ['Icon', (await import('./IconCheck.mjs')).default],
  // Last: it stops the server.
  ['Offline', async function offline(t) {
    const { offlineCheck } = await import('./OfflineCheck.mjs');
    const { ok, reason } = await offlineCheck(t.browser, t.url, () => t.server.close());
    if (ok) t.pass('after one load, the page starts again with the server stopped');
    else t.fail('after one load, the page starts again with the server stopped', reason);
  }],
];

const only = process.env.TRIGON_CHECKS?.split(',');
const [folder, ...named] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node tests/app/web/run.mjs SITE_FOLDER [chromium|firefox...]');
  process.exit(2);
}
const kinds = named.length ? named : ['chromium', 'firefox'];
if (kinds.some((kind) => kind !== 'chromium' && kind !== 'firefox')) {
  console.error('run.mjs: the browsers are chromium and firefox');
  process.exit(2);
}
const asRoot = process.getuid?.() === 0;

// Nothing but the loopback: every other host name fails to resolve in
// Chromium, and Firefox sends all else to a proxy that is not there.
const launchOptions = {
  chromium: {
    executablePath: '/usr/bin/chromium',
    args: [...(asRoot ? ['--no-sandbox'] : []), '--disable-gpu', '--no-pings',
      '--disable-domain-reliability', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
  },
  firefox: {
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    extraPrefsFirefox: {
      'network.proxy.type': 1,
      'network.proxy.http': '127.0.0.1', 'network.proxy.http_port': 9,
      'network.proxy.ssl': '127.0.0.1', 'network.proxy.ssl_port': 9,
      'network.proxy.no_proxies_on': '127.0.0.1',
    },
  },
};

let failed = 0, passed = 0, skipped = 0;
// A picture named but not written yet (CTest run before tools/test-web's
// step that writes it) leaves the picture checks to skip, as none does.
const picture = process.env.TRIGON_LINUX_PICTURE;
const reference = picture && existsSync(picture) ? readReference(picture) : null;
for (const kind of kinds) {
  const started = performance.now();
  const server = await serve(resolve(folder), 0);
  const browser = await puppeteer.launch({ headless: true, ...launchOptions[kind] });
  const line = (word, name, reason) => console.log(`${word} ${kind} ${name}${reason ? ': ' + reason : ''}`);
  const t = {
    kind, browser, server, url: server.url, folder: resolve(folder), reference, pageErrors: [],
    pass: (name) => { ++passed; line('PASS', name); },
    fail: (name, reason) => { ++failed; line('FAIL', name, reason); },
    skip: (name, reason) => { ++skipped; line('SKIP', name, reason); },
    note: (text) => console.log(`NOTE ${kind} ${text}`),
    expect(name, got, expected) {
      const a = JSON.stringify(got), b = JSON.stringify(expected);
      if (a === b) this.pass(name);
      else this.fail(name, `got ${a.slice(0, 300)}, expected ${b.slice(0, 300)}`);
    },
  };
  try {
    for (const [name, check] of checks) {
      if (only && !only.includes(name)) continue;
      const errors = t.pageErrors.length;
      try {
        await check(t);
      } catch (e) {
        t.fail(name, String(e?.message ?? e).split('\n')[0]);
      }
      // A console error or an uncaught exception fails the check that saw it.
      if (t.pageErrors.length > errors) {
        t.fail(`${name}: no error in the page`, t.pageErrors.slice(errors).join('; ').slice(0, 300));
      }
    }
    // Not a check's pass: a run that only skipped still exits 77.
    if (t.pageErrors.length === 0) line('PASS', 'no uncaught exception in the page');
    else t.expect('no uncaught exception in the page', t.pageErrors, []);
  } finally {
    await browser.close();
    await t.server.close();
  }
  console.log(`TIME ${kind} ${((performance.now() - started) / 1000).toFixed(1)} s`);
}
process.exit(failed ? 1 : passed === 0 && skipped > 0 ? 77 : 0);
