// The page's and the installed app's icons: each PNG, decoded by the
// browser, is the windows' 32 x 32 picture (the XPM in app/Icon.cpp)
// enlarged pixel for pixel, every pixel of it.
import { readFileSync } from 'node:fs';
import { openTrigon } from './Trigon.mjs';

// The XPM's rows as 0xRRGGBB values, read from the source the program builds.
function iconPicture() {
  const lines = [...readFileSync(new URL('../../../app/Icon.cpp', import.meta.url), 'utf8')
    .matchAll(/^\s*"([^"]*)",?$/gm)].map((m) => m[1]);
  const [width, height, colours] = lines[0].split(' ').map(Number);
  const palette = new Map(lines.slice(1, 1 + colours).map((l) => [l[0], parseInt(l.split('#')[1], 16)]));
  const rows = lines.slice(1 + colours, 1 + colours + height);
  return { width, rows: rows.map((r) => [...r].map((c) => palette.get(c))) };
}

export default async function iconCheck(t) {
  const { width, rows } = iconPicture();
  const page = await openTrigon(t);
  try {
    for (const size of [32, 192, 512]) {
      const got = await page.evaluate(async (size) => {
        const bitmap = await createImageBitmap(await (await fetch(`icon-${size}.png`)).blob());
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
        const pixels = [];
        for (let i = 0; i < data.length; i += 4) {
          pixels.push(data[i + 3] === 255 ? (data[i] << 16 | data[i + 1] << 8 | data[i + 2]) : -1);
        }
        return { width: bitmap.width, height: bitmap.height, pixels };
      }, size);
      const factor = size / width;
      let wrong = 0, first = '';
      for (let y = 0; y < got.height; ++y) {
        for (let x = 0; x < got.width; ++x) {
          const want = rows[Math.floor(y / factor)][Math.floor(x / factor)];
          if (got.pixels[y * got.width + x] !== want && !wrong++) first = `(${x}, ${y})`;
        }
      }
      t.expect(`icon-${size}.png is the window's icon enlarged ${factor} times`,
        { size: [got.width, got.height], 'wrong pixels': wrong, first },
        { size: [size, size], 'wrong pixels': 0, first: '' });
    }
  } finally {
    await page.close();
  }
}
