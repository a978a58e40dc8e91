#!/usr/bin/env node
// Times the browser's Trigon in headless Chromium and prints its figures in
// the style of tools/bench: the start-up to both windows shown against the
// bare page (bench/web/BarePage.cpp), the two loaded alternately, each into a
// fresh browser context as a first visit is; the Draw of the panel's initial
// window and of the hardest of the drawing benchmarks' windows
// (bench/Windows.h), timed in the page around clicks on Draw; the start-up
// and the Largest Contentful Paint under Lighthouse's mobile profile, again
// against the bare page, alternately; and the bytes of every file the page
// has sent, plain and compressed, as tools/serve-web.mjs sends them.
// Building both sites is left to tools/bench.
//
// Usage: bench/web/PageBench.mjs BUILD_DIR [START_UP_RUNS]   (defaults to 31)
//   BUILD_DIR: a web build with the bench on, holding site/ and bench-site/
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import { get } from 'node:http';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../../tools/serve-web.mjs';

const root = fileURLToPath(new URL('../../', import.meta.url));
// The browser tests' puppeteer-core, installed by their npm ci.
const puppeteer = createRequire(resolve(root, 'tests/app/web/package.json'))('puppeteer-core');

const [build, runsText] = process.argv.slice(2);
if (!build) {
  console.error('usage: bench/web/PageBench.mjs BUILD_DIR [START_UP_RUNS]');
  process.exit(2);
}
const runs = Number(runsText ?? 31);

// The benchmarks' windows, read from their one table: name, x1, x2, the
// vertices' x; and the y range that every window shares.
const table = readFileSync(resolve(root, 'bench/Windows.h'), 'utf8');
const windows = [...table.matchAll(
  /\{"([^"]+)", "([^"]+)", "([^"]+)", [^{}]*\{"([^"]+)", "([^"]+)", "([^"]+)"\}\}/g)]
  .map(([, name, x1, x2, a, b, c]) => ({ name, x1, x2, vertexX: [a, b, c] }));
const y1 = table.match(/kY1Text = "([^"]+)"/)[1], y2 = table.match(/kY2Text = "([^"]+)"/)[1];
if (!windows.some((w) => w.name === 'default') || windows.length < 2) {
  throw new Error('bench/Windows.h: the windows table does not read');
}

// Before anything of the page runs: the time of the first frame in which
// both windows are shown with the panel's Draw button, from the navigation.
function watchWindows() {
  const shown = () => [...document.querySelectorAll('.form')].filter((f) => !f.hidden).length >= 2 &&
    [...document.querySelectorAll('button')].some((b) => b.textContent === 'Draw');
  const observer = new MutationObserver(() => {
    if (!shown()) return;
    observer.disconnect();
    requestAnimationFrame(() => { window.benchShown = performance.now(); });
  });
  observer.observe(document, { subtree: true, childList: true, attributes: true });
}

// Loads the page into a fresh browser context, as a first visit, waits until
// both windows are shown and hands the page to `work`; closes the context.
async function firstVisit(browser, url, work) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(watchWindows);
    await page.goto(url);
    await page.waitForFunction(() => window.benchShown !== undefined, { timeout: 30000 });
    return await work(page);
  } finally {
    await context.close();
  }
}

const startUp = (browser, url) => firstVisit(browser, url, (page) => page.evaluate(() => window.benchShown));

// Lighthouse's mobile profile, as its DevTools throttling sets it: 562.5 ms
// of latency, 1,474.56 Kbit/s down and 675 up, the processor slowed 4 times,
// a 412 x 823 phone at ratio 1.75 with touch.
const kMobile = {
  network: { latency: 562.5, download: 188743, upload: 86400 },
  cpu: 4,
  viewport: { width: 412, height: 823, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true },
};

// Before anything of the page runs: the latest Largest Contentful Paint.
function watchPaint() {
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.benchPaint = entry.startTime;
  }).observe({ type: 'largest-contentful-paint', buffered: true });
}

// A first visit under the mobile profile: both windows shown, and the
// Largest Contentful Paint once the page has been still for a second.
async function mobileVisit(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(kMobile.viewport);
    await page.emulateNetworkConditions(kMobile.network);
    await page.emulateCPUThrottling(kMobile.cpu);
    await page.evaluateOnNewDocument(watchWindows);
    await page.evaluateOnNewDocument(watchPaint);
    await page.goto(url, { timeout: 60000 });
    await page.waitForFunction(() => window.benchShown !== undefined, { timeout: 60000 });
    await new Promise((done) => setTimeout(done, 1000));
    return await page.evaluate(() => [window.benchShown, window.benchPaint]);
  } finally {
    await context.close();
  }
}

// In the page: each window typed into the fields, one Draw to warm up, then
// batches of clicks on Draw, each batch timed; the median batch's time per
// Draw in microseconds (performance.now is coarse; a batch is not). null
// where a Draw ended in the error box.
function timeDraws(windows, y1, y2, batch, batches) {
  const field = (label) => document.querySelector(`input[aria-label="${label}"]`);
  const draw = [...document.querySelectorAll('button')].find((b) => b.textContent === 'Draw');
  const figures = {};
  for (const w of windows) {
    const typed = { x1: w.x1, x2: w.x2, y1, y2, 'A x': w.vertexX[0], 'B x': w.vertexX[1], 'C x': w.vertexX[2] };
    for (const [label, text] of Object.entries(typed)) field(label).value = text;
    draw.click();
    if (document.querySelector('dialog[open]')) {
      figures[w.name] = null;
      document.querySelector('dialog[open]').close();
      continue;
    }
    const times = [];
    for (let b = 0; b < batches; ++b) {
      const start = performance.now();
      for (let i = 0; i < batch; ++i) draw.click();
      times.push((performance.now() - start) * 1000 / batch);
    }
    times.sort((p, q) => p - q);
    figures[w.name] = times[batches >> 1];
  }
  return figures;
}

async function draws(browser, url) {
  return firstVisit(browser, url, async (page) => {
    // The first Draw after the start, alone and cold.
    const first = await page.evaluate(() => {
      const draw = [...document.querySelectorAll('button')].find((b) => b.textContent === 'Draw');
      const start = performance.now();
      draw.click();
      return (performance.now() - start) * 1000;
    });
    // One unmeasured round of every window first: the engine compiles the
    // module's hot functions again, optimised, only once they have run a while.
    await page.evaluate(timeDraws, windows, y1, y2, 50, 3);
    return { first, ...(await page.evaluate(timeDraws, windows, y1, y2, 50, 9)) };
  });
}

// A file as the server sends it for the given Accept-Encoding (none: plain).
function fetchAs(url, encoding) {
  return new Promise((done, failed) => {
    get(url, { headers: encoding ? { 'Accept-Encoding': encoding } : {} }, (response) => {
      response.resume();
      response.on('end', done);
    }).on('error', failed);
  });
}

// Every file the page has the server send on a first visit (the worker's
// install fetches those the page itself does not), each counted once, as the
// browser takes them, then each again plain and with gzip only. (The worker's
// install fetches the page's own files a second time, past the browser's
// cache, so a first visit moves the page, script and module twice.)
async function bytes(browser, server) {
  server.sent.clear();
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(server.url, { waitUntil: 'load' });
    await page.evaluate(() => navigator.serviceWorker.ready);
  } finally {
    await context.close();
  }
  const files = [...server.sent.keys()].sort();
  const measure = async (encoding) => {
    for (const path of files) await fetchAs(new URL(path.slice(1), server.url), encoding);
    return new Map(files.map((path) => [path, server.sent.get(path)]));
  };
  const browserSent = new Map(server.sent);
  return { files, br: browserSent, gzip: await measure('gzip'), plain: await measure('') };
}

const median = (values) => {
  const v = [...values].sort((p, q) => p - q);
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
};
const sum = (map) => [...map.values()].reduce((s, n) => s + n, 0);
const kib = (n) => `${(n / 1024).toFixed(1)} KiB`;
function row(what, figure, shown, limit, limitShown) {
  console.log(`${what.padEnd(44)} ${shown.padStart(12)} ${limitShown.padStart(12)}  ${figure <= limit ? 'met' : 'MISSED'}`);
}
const info = (what, shown) => console.log(`${what.padEnd(44)} ${shown.padStart(12)}`);

const trigon = await serve(resolve(build, 'site'));
const bare = await serve(resolve(build, 'bench-site'));
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
try {
  // One unmeasured load of each, then the two alternately.
  await startUp(browser, trigon.url);
  await startUp(browser, bare.url);
  const times = { trigon: [], bare: [] };
  for (let i = 0; i < runs; ++i) {
    times.trigon.push(await startUp(browser, trigon.url));
    times.bare.push(await startUp(browser, bare.url));
  }
  // The mobile profile, alternately too, fewer times: each load takes
  // seconds.
  const mobileRuns = Math.max(3, Math.min(runs, 11));
  const mobile = { trigon: [], bare: [] };
  for (let i = 0; i < mobileRuns; ++i) {
    mobile.trigon.push(await mobileVisit(browser, trigon.url));
    mobile.bare.push(await mobileVisit(browser, bare.url));
  }
  const drawn = await draws(browser, trigon.url);
  const sent = await bytes(browser, trigon);

  const t = median(times.trigon), b = median(times.bare);
  console.log(`web start-up, median of ${runs} runs       both windows`);
  console.log(`${'trigon page'.padEnd(30)} ${t.toFixed(1).padStart(9)} ms`);
  console.log(`${'bare page'.padEnd(30)} ${b.toFixed(1).padStart(9)} ms`);
  console.log();
  const failed = Object.keys(drawn).filter((name) => drawn[name] === null);
  let hardest = '';
  for (const w of windows) {
    if (w.name !== 'default' && drawn[w.name] !== null && (!hardest || drawn[w.name] > drawn[hardest])) hardest = w.name;
  }
  const largest = sent.files.reduce((m, p) => (sent.br.get(p) > sent.br.get(m) ? p : m));
  console.log(`${'Web target (headless Chromium)'.padEnd(44)} ${'figure'.padStart(12)} ${'limit'.padStart(12)}`);
  row(`start-up, trigon / bare page (${t.toFixed(0)} / ${b.toFixed(0)} ms)`, t / b, (t / b).toFixed(2), 1.15, '1.15');
  const ms = mobile.trigon.map((v) => v[0]), mb = mobile.bare.map((v) => v[0]);
  const ps = mobile.trigon.map((v) => v[1]), pb = mobile.bare.map((v) => v[1]);
  const [mt, mbb, pt, pbb] = [median(ms), median(mb), median(ps), median(pb)];
  row(`mobile profile, start-up (${mt.toFixed(0)} / ${mbb.toFixed(0)} ms)`, mt / mbb, (mt / mbb).toFixed(2), 1.15, '1.15');
  row(`mobile profile, LCP (${pt.toFixed(0)} / ${pbb.toFixed(0)} ms)`, pt / pbb, (pt / pbb).toFixed(2), 1.15, '1.15');
  row('Draw, default window (median)', drawn.default, `${drawn.default.toFixed(0)} us`, 1000, '1000 us');
  row(`hardest Draw (${hardest}) (median)`, drawn[hardest], `${drawn[hardest].toFixed(0)} us`, 1000, '1000 us');
  row(`hardest / default Draw`, drawn[hardest] / drawn.default, (drawn[hardest] / drawn.default).toFixed(2), 2, '2');
  info('first Draw after start-up (one click)', `${drawn.first.toFixed(0)} us`);
  if (failed.length) row(`Draws ending in an error: ${failed.join(', ')}`, 1, String(failed.length), 0, '0');
  row(`the site's ${sent.files.length} files as sent, Brotli`, sum(sent.br), kib(sum(sent.br)), 40 * 1024, '40 KiB');
  info(`the site's files as sent, gzip only`, kib(sum(sent.gzip)));
  info(`the site's files as sent, plain`, kib(sum(sent.plain)));
  info(`largest: ${largest.slice(1)}, Brotli / plain`, `${kib(sent.br.get(largest))} / ${kib(sent.plain.get(largest))}`);
} finally {
  await browser.close();
  await trigon.close();
  await bare.close();
}
