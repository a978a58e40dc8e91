// Space on the focused Draw draws, and the plane's canvas, read back from a
// screenshot, is the Linux desktop's picture outside the label cells: at a
// device pixel ratio of 1, at 2 and 3 (each picture pixel a 2 x 2 or 3 x 3
// block) and at 1.5, where the windows stay unscaled and each picture pixel
// must be one screen pixel, neither smoothed nor a row or column off.
import { compareWithReference } from './Reference.mjs';
import { kDrawn, openTrigon, screenshot, waitUntil } from './Trigon.mjs';

export default async function pictureCheck(t) {
  for (const ratio of [1, 2, 3, 1.5]) {
    const name = `Space draws the Linux picture at device pixel ratio ${ratio}`;
    if (!t.reference) {
      t.skip(name, 'no reference picture (TRIGON_LINUX_PICTURE)');
      continue;
    }
    const page = await openTrigon(t, { ratio });
    try {
      await waitUntil(page, () => trigon.focused() === 'Draw');
      await page.keyboard.press(' ');
      if (!await waitUntil(page, (s) => trigon.description() === s, kDrawn)) {
        t.fail(name, `the description is "${await page.evaluate(() => trigon.description())}"`);
        continue;
      }
      // The paint follows at the next frame: wait for two.
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      const r = await page.evaluate(() => trigon.canvas());
      const k = Math.max(1, Math.floor(ratio));
      const image = await screenshot(page);
      const left = Math.round(r.left * ratio), top = Math.round(r.top * ratio);
      const size = [Math.round(r.width * ratio), Math.round(r.height * ratio)];
      const found = compareWithReference(t.reference, image, left, top, k);
      const reasons = [];
      if (size[0] !== t.reference.width * k || size[1] !== t.reference.height * k)
        reasons.push(`the canvas is ${size[0]} x ${size[1]} screen pixels`);
      if (found.different) reasons.push(`${found.different} of ${found.compared} pixels differ (${found.where})`);
      if (found.broken) reasons.push(`${found.broken} screen pixels break their ${k} x ${k} block`);
      if (found.compared < t.reference.width * t.reference.height * 0.9)
        reasons.push(`only ${found.compared} pixels outside the label cells`);
      if (reasons.length) t.fail(name, reasons.join('; '));
      else t.pass(name);
    } finally {
      await page.close();
    }
  }
}
