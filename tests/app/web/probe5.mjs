import puppeteer from 'puppeteer-core';
import { serve } from '/work/main/tools/serve-web.mjs';
import { readPng } from './Png.mjs';
const server = await serve('/work/main/build/web-tests/site', 0);
const browser = await puppeteer.launch({ headless: true, executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu'] });
for (const [w, h, r, m, k] of [[360, 740, 2, true, 1], [360, 740, 2, false, 1], [390, 844, 3, true, 2], [390, 844, 3, false, 2], [1000, 545, 1.1, false, 1]]) {
  const page = await browser.newPage();
  await page.setViewport({ width: w, height: h, deviceScaleFactor: r, ...(m ? { isMobile: true, hasTouch: true } : {}) });
  await page.goto(server.url);
  await page.waitForFunction(() => document.querySelectorAll('section.form:not([hidden])').length === 2);
  await page.evaluate(() => [...document.querySelectorAll('button')].find((b) => b.textContent === 'Draw').click());
  await page.evaluate(() => new Promise((r) => setTimeout(() => requestAnimationFrame(() => requestAnimationFrame(r)), 200)));
  const info = await page.evaluate(() => { const c = document.querySelector('canvas'); const r = c.getBoundingClientRect(); const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data; const px = []; for (let i = 0; i < d.length; i += 4) px.push((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]); return { left: r.left * devicePixelRatio, top: r.top * devicePixelRatio, w: r.width * devicePixelRatio, px, scale: visualViewport.scale, iw: innerWidth }; });
  const img = readPng(await page.screenshot({ type: 'png' }));
  const L = Math.round(info.left), T = Math.round(info.top);
  let bad = 0, rows = new Map(), cols = new Map();
  for (let y = 0; y < 453 * k; ++y) for (let x = 0; x < 466 * k; ++x) {
    const want = info.px[Math.floor(y / k) * 466 + Math.floor(x / k)];
    const got = img.pixels[(T + y) * img.width + L + x];
    if (got !== want) { ++bad; rows.set(y, (rows.get(y) || 0) + 1); cols.set(x, (cols.get(x) || 0) + 1); }
  }
  const top = (m) => [...m.entries()].sort((a, b) => b[1] - a[1]).slice(0, 8);
  console.log(w, h, r, m, 'img', img.width, img.height, 'canvas', info.left, info.top, info.w, 'vv', info.scale, info.iw, 'bad', bad, 'rows', JSON.stringify(top(rows)), 'cols', JSON.stringify(top(cols)));
  await page.close();
}
await browser.close(); await server.close();
