// A browser whose canvas measures no font box (TextMetrics'
// fontBoundingBox*, new in 2023: Firefox ESR 115 has none) still draws the
// axes' labels: with those metrics taken away, Draw shows the Linux picture
// outside the label cells, and about as much ink inside them as with them.
// And a label's thin strokes keep their ink at every pixel ratio: the minus
// sign's row and the one's column, which Chromium, drawing its fonts
// unhinted above ratio 1, would spread over two lighter pixels.
import { comparePicture, kDrawn, openTrigon, waitUntil } from './Trigon.mjs';

function withoutFontBox() {
  for (const name of ['fontBoundingBoxAscent', 'fontBoundingBoxDescent']) {
    Object.defineProperty(TextMetrics.prototype, name, { get: () => undefined, configurable: true });
  }
}

// The pixels in the reference's label cells that are not white.
async function labelInk(t, page) {
  const pixels = await page.evaluate(() => {
    const c = document.querySelector('canvas');
    return [...c.getContext('2d').getImageData(0, 0, 466, 453).data];
  });
  let ink = 0;
  for (let y = 0; y < 453; ++y) {
    for (let x = 0; x < 466; ++x) {
      const i = (y * 466 + x) * 4;
      if (t.reference.inCell(x, y) && (pixels[i] & pixels[i + 1] & pixels[i + 2]) !== 255) ++ink;
    }
  }
  return ink;
}

export default async function fontCheck(t) {
  const name = 'without font-box metrics, Draw still draws the labels';
  if (!t.reference) {
    t.skip(name, 'no reference picture (TRIGON_LINUX_PICTURE)');
    return;
  }
  const ink = [];
  for (const before of [null, withoutFontBox]) {
    const page = await openTrigon(t, { before });
    try {
      await page.evaluate(() => [...document.querySelectorAll('button')].find((b) => b.textContent === 'Draw').click());
      await waitUntil(page, (s) => trigon.description() === s, kDrawn);
      const reasons = await comparePicture(t, page, 1, 1);
      ink.push(await labelInk(t, page));
      if (before) {
        const [with_, without] = ink;
        if (without < with_ / 2 || without > with_ * 2) reasons.push(`${without} pixels of ink in the label cells, ${with_} with the metrics`);
        if (reasons.length) t.fail(name, reasons.join('; '));
        else t.pass(name);
      }
    } finally {
      await page.close();
    }
  }
}

// The longest run of ink in one row, and in one column, of a text's glyphs as
// the page hands them to the program.
function strokes(text) {
  const sizes = _malloc(8);
  const bytes = new TextEncoder().encode(text);
  const utf8 = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, utf8);
  HEAPU8[utf8 + bytes.length] = 0;
  const glyphs = _ShapeText(utf8, sizes, sizes + 4);
  _free(utf8);
  const w = HEAP32[sizes >> 2], h = HEAP32[(sizes >> 2) + 1];
  let row = 0, column = 0;
  for (let y = 0; y < h; ++y) {
    for (let x = 0, run = 0; x < w; ++x) row = Math.max(row, run = HEAPU8[glyphs + y * w + x] ? run + 1 : 0);
  }
  for (let x = 0; x < w; ++x) {
    for (let y = 0, run = 0; y < h; ++y) column = Math.max(column, run = HEAPU8[glyphs + y * w + x] ? run + 1 : 0);
  }
  _free(glyphs);
  _free(sizes);
  return [row, column];
}

export async function strokeCheck(t) {
  const seen = [];
  for (const ratio of [1, 2, 2.625, 3]) {
    const page = await openTrigon(t, { ratio, viewport: { width: 1100, height: 600 } });
    try {
      const [minus, one] = await page.evaluate((f) => [eval(`(${f})`)('-'), eval(`(${f})`)('1')], strokes.toString());
      seen.push([ratio, minus[0] >= 2, one[1] >= 6]);
    } finally {
      await page.close();
    }
  }
  t.expect('the minus sign\'s row and the one\'s column keep their ink at ratios 1, 2, 2.625 and 3', seen,
    [[1, true, true], [2, true, true], [2.625, true, true], [3, true, true]]);
}
