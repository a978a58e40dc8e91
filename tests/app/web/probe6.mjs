import puppeteer from 'puppeteer-core';
import { serve } from '/work/main/tools/serve-web.mjs';
import { readPng } from './Png.mjs';
const FULL = process.argv[2] === 'full';
const server = await serve('/work/main/build/web-tests/site', 0);
const browser = await puppeteer.launch({ headless: true, executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu'] });
async function run(w, h, r, k, tweak) {
  const page = await browser.newPage();
  await page.setViewport({ width: w, height: h, deviceScaleFactor: r });
  await page.goto(server.url);
  await page.waitForFunction(() => document.querySelectorAll('section.form:not([hidden])').length === 2);
  await page.evaluate(() => [...document.querySelectorAll('button')].find((b) => b.textContent === 'Draw').click());
  await page.evaluate(() => new Promise((r) => setTimeout(() => requestAnimationFrame(() => requestAnimationFrame(r)), 200)));
  if (tweak) await page.evaluate(tweak);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const info = await page.evaluate(() => { const c = document.querySelector('canvas'); const r = c.getBoundingClientRect(); const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data; const px = []; for (let i = 0; i < d.length; i += 4) px.push((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]); return { left: r.left * devicePixelRatio, top: r.top * devicePixelRatio, w: r.width * devicePixelRatio, h: r.height * devicePixelRatio, px, style: [c.style.width, c.style.height] }; });
  const img = readPng(await page.screenshot({ type: 'png', fullPage: FULL }));
  const L = Math.round(info.left), T = Math.round(info.top);
  let bad = 0; const rows = new Set(), cols = new Set();
  for (let y = 0; y < 453 * k; ++y) for (let x = 0; x < 466 * k; ++x) {
    const want = info.px[Math.floor(y / k) * 466 + Math.floor(x / k)];
    const got = img.pixels[(T + y) * img.width + L + x];
    if (got !== want) { ++bad; rows.add(y); cols.add(x); }
  }
  // where the picture's first red/blue row appears
  console.log(w, h, r, tweak ? 'tweak' : '', info.style, 'rect', info.left, info.top, info.w, info.h, 'bad', bad, 'minrow', Math.min(...rows), 'mincol', Math.min(...cols));
  await page.close();
}
await run(360, 740, 2, 1);
await run(360, 740, 2, 1, () => { const c = document.querySelector('canvas'); c.style.height = '227px'; c.parentElement.style.height = '227px'; });
await run(360, 740, 2, 1, () => { const c = document.querySelector('canvas'); c.style.top = '0.5px'; });
await run(390, 844, 3, 2);
await run(1000, 545, 1.1, 1);
await run(733, 400, 1.5, 1);
await browser.close(); await server.close();
