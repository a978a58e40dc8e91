import puppeteer from 'puppeteer-core';
import { readPng } from './Png.mjs';
const browser = await puppeteer.launch({ headless: true, executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu'] });
async function run(ratio, cssW, cssH, top, extra) {
  const page = await browser.newPage();
  await page.setViewport({ width: 400, height: 700, deviceScaleFactor: ratio });
  await page.setContent(`<body style="margin:0"><canvas id=c width=466 height=453 style="position:absolute;left:63px;top:${top}px;width:${cssW}px;height:${cssH}px;image-rendering:pixelated;${extra}"></canvas></body>`);
  const px = await page.evaluate(() => {
    const c = document.getElementById('c'), x = c.getContext('2d');
    const d = x.createImageData(466, 453);
    for (let y = 0; y < 453; ++y) for (let i = 0; i < 466; ++i) { const o = (y * 466 + i) * 4; const v = ((y * 7 + i * 13) % 5) * 60; d.data[o] = v; d.data[o + 1] = (y * 3) & 255; d.data[o + 2] = (i * 5) & 255; d.data[o + 3] = 255; }
    x.putImageData(d, 0, 0);
    const out = []; for (let o = 0; o < d.data.length; o += 4) out.push((d.data[o] << 16) | (d.data[o + 1] << 8) | d.data[o + 2]);
    return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(out))));
  });
  const rect = await page.evaluate(() => { const r = document.getElementById('c').getBoundingClientRect(); return [r.left * devicePixelRatio, r.top * devicePixelRatio, r.width * devicePixelRatio, r.height * devicePixelRatio]; });
  const img = readPng(await page.screenshot({ type: 'png' }));
  const k = Math.round(rect[2] / 466);
  const L = Math.round(rect[0]), T = Math.round(rect[1]);
  let bad = 0, minrow = Infinity, mincol = Infinity;
  for (let y = 0; y < 453 * k; ++y) for (let x = 0; x < 466 * k; ++x) {
    if (img.pixels[(T + y) * img.width + L + x] !== px[Math.floor(y / k) * 466 + Math.floor(x / k)]) { ++bad; minrow = Math.min(minrow, y); mincol = Math.min(mincol, x); }
  }
  console.log(ratio, cssW, cssH, top, extra, rect.map((v) => +v.toFixed(3)), 'bad', bad, minrow, mincol);
  await page.close();
}
await run(2, 233, 226.5, 366, '');
await run(2, 233, 226.5, 366, 'will-change:transform');
await run(2, 233, 226.5, 366.5, '');
await run(2, 233, 227, 366, '');
await run(1.5, 310.671875, 302, 72, '');
await run(1.5, 310.671875, 302, 72, 'will-change:transform');
await run(3, 310.671875, 302, 366, '');
await run(3, 310.671875, 302, 366, 'will-change:transform');
await run(3, 310.6666666, 302, 366, '');
await run(1.1, 423.640625, 411.828125, 70, '');
await browser.close();
