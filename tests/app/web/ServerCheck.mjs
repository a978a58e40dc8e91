// The page as school servers serve it, a row a setting: strict policies
// (no inline script or style, Trusted Types), a sub-path, two copies on one
// origin, hosts that redirect /index.html to / or / to /index.html, optional
// files missing, a half-uploaded new deployment. In each, Trigon starts and
// draws with no policy violation, its worker takes the page, and with the
// server stopped it starts and draws again from the worker's cache. Then a
// copy is retired by the worker the build puts beside its own. Each row has
// a server of its own, on a port (an origin) of its own.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from '../../../tools/serve-web.mjs';
import { kDrawn } from './Trigon.mjs';

const kStrict = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
  "worker-src 'self'; manifest-src 'self'";
const kTrusted = `${kStrict}; require-trusted-types-for 'script'`;
const timeout = 20000;

// A page of the browser that records policy violations and, unless allowed,
// console errors and uncaught exceptions into `errors`.
async function newPage(t, errors, allowed = /^$/) {
  const page = await t.browser.newPage();
  page.on('pageerror', (e) => errors.push(String(e.message ?? e)));
  page.on('console', (m) => {
    if (m.type() === 'error' && !allowed.test(m.text())) errors.push(`console: ${m.text()}`);
  });
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('securitypolicyviolation', (e) => {
      console.error(`violation: ${e.violatedDirective} ${e.blockedURI}`);
    });
  });
  await page.setViewport({ width: 1100, height: 600 });
  return page;
}

// Both windows, and Draw draws.
async function started(page) {
  try {
    await page.waitForFunction(() => document.querySelectorAll('section.form:not([hidden])').length === 2 &&
      [...document.querySelectorAll('button')].some((b) => b.textContent === 'Draw'), { timeout, polling: 50 });
    await page.evaluate(() => [...document.querySelectorAll('button')].find((b) => b.textContent === 'Draw').click());
    await page.waitForFunction((s) => {
      const c = document.querySelector('canvas');
      return document.getElementById(c.getAttribute('aria-describedby')).textContent === s;
    }, { timeout, polling: 50 }, kDrawn);
    return true;
  } catch {
    return false;
  }
}

// The worker has taken the page.
async function kept(page) {
  try {
    await page.waitForFunction(() => !!navigator.serviceWorker?.controller, { timeout, polling: 100 });
    return true;
  } catch {
    return false;
  }
}

async function goto(page, url) {
  try {
    await page.goto(url, { timeout });
  } catch {
    // An offline load that failed shows as not started.
  }
}

export default async function serverCheck(t) {
  // name, the server's settings, the addresses loaded (a path under the
  // server), console errors that the row expects, and what happens between
  // the first load and the server's stop.
  const rows = [
    ['a strict policy', { headers: { 'Content-Security-Policy': kStrict } }, ['/']],
    ['Trusted Types required', { headers: { 'Content-Security-Policy': kTrusted } }, ['/'], undefined, errorBox],
    ['a sub-path', { bases: ['/maths/trigon/'] }, ['/maths/trigon/']],
    ['two copies on one origin', { bases: ['/maths/trigon/', '/physics/trigon/'] },
      ['/maths/trigon/', '/physics/trigon/']],
    ['a host that sends /index.html to /', { redirect: 'to-folder' }, ['/index.html', '/']],
    ['a host that sends / to /index.html', { redirect: 'to-index' }, ['/', '/index.html']],
    ['the icons and the manifest missing', { files: { 'icon-192.png': null, 'icon-512.png': null, 'icon-32.png': null,
      'trigon.webmanifest': null } }, ['/'], /404|Failed to load resource|[Mm]anifest/],
    ['a new deployment half uploaded', {}, ['/'], /404|Failed to load resource|ServiceWorker|service worker|script/i,
      halfUploaded],
  ];
  for (const [name, settings, paths, allowed, between] of rows) {
    const errors = [];
    const server = await serve(t.folder, 0, settings);
    const url = (path) => server.url.replace(/\/$/, '') + path;
    const pages = [];
    try {
      const first = [];
      for (const path of paths) {
        const page = await newPage(t, errors, allowed);
        pages.push(page);
        await goto(page, url(path));
        first.push(await started(page) && await kept(page));
      }
      if (between) await between(t, server, pages[0], errors);
      const cachesSeen = await pages[0].evaluate(async () => (await caches.keys()).filter((n) => n.startsWith('trigon-')).length);
      await server.close();
      const offline = [];
      for (const [i, path] of paths.entries()) {
        await goto(pages[i], url(path));
        offline.push(await started(pages[i]));
      }
      t.expect(`${name}: starts and draws, its worker keeps it, and it starts again with the server stopped`,
        { first, offline, caches: cachesSeen, errors },
        { first: paths.map(() => true), offline: paths.map(() => true), caches: (settings.bases ?? ['/']).length,
          errors: [] });
    } finally {
      for (const page of pages) await page.close();
      await server.close();
    }
  }
  await retire(t);
}

// Under Trusted Types the error box still shows: x2 equal to x1.
async function errorBox(t, server, page) {
  await page.evaluate(() => {
    document.querySelector('input[aria-label="x2"]').value = '-40';
    [...document.querySelectorAll('button')].find((b) => b.textContent === 'Draw').click();
  });
  const shown = await page.waitForFunction(() => document.querySelector('dialog[open] p')?.textContent,
    { timeout, polling: 50 }).then((h) => h.jsonValue(), () => null);
  t.expect('Trusted Types required: the error box shows', shown, 'Floating point division by zero.');
  await page.keyboard.press('Escape');
  await page.evaluate(() => { document.querySelector('input[aria-label="x2"]').value = '70'; });
}

// A new worker on the server beside a truncated module: it does not install,
// the worker before it keeps its cache, and the page still runs this build.
async function halfUploaded(t, server, page) {
  const worker = readFileSync(join(t.folder, 'service-worker.js'), 'utf8');
  const wasm = readFileSync(join(t.folder, 'trigon.wasm'));
  server.set({ files: { 'service-worker.js': worker + '\n// the next build\n', 'trigon.wasm': wasm.subarray(0, 4096) } });
  const outcome = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update().catch(() => {});
    // The new worker's install runs and fails.
    for (let i = 0; i < 100 && registration.installing; ++i) await new Promise((r) => setTimeout(r, 100));
    const cached = await caches.match('trigon.wasm');
    return [!!registration.waiting, cached ? (await cached.arrayBuffer()).byteLength : -1];
  });
  t.expect('a new deployment half uploaded: its worker is refused, this build\'s module kept whole',
    outcome, [false, wasm.length]);
}

// The copy retired: its worker replaced by the one the build puts beside it,
// its other files removed. The next load still runs from the cache and takes
// the new worker, which deletes the caches and unregisters; the load after
// that finds the server's 404.
async function retire(t) {
  const errors = [];
  const server = await serve(t.folder, 0);
  const page = await newPage(t, errors, /404|Failed to load resource/);
  try {
    await goto(page, server.url);
    const before = await started(page) && await kept(page);
    server.set({ files: { 'service-worker.js': readFileSync(join(t.folder, 'retire-service-worker.js')),
      'index.html': null, 'trigon.js': null, 'trigon.wasm': null } });
    await goto(page, server.url);
    let left = null;
    for (const end = Date.now() + timeout; Date.now() < end; await new Promise((r) => setTimeout(r, 200))) {
      left = await page.evaluate(async () => [!!(await navigator.serviceWorker.getRegistration()),
        (await caches.keys()).filter((n) => n.startsWith('trigon-')).length]).catch(() => null);
      if (left && !left[0] && !left[1]) break;
    }
    const next = await page.goto(server.url).then((r) => r.status(), (e) => String(e));
    t.expect('a copy retired: its worker and its caches gone, the next load the server\'s',
      [before, left, next, errors], [true, [false, 0], 404, []]);
  } finally {
    await page.close();
    await server.close();
  }
}
