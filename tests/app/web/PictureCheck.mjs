// Space on the focused Draw draws, and the plane's canvas, read back from a
// screenshot, is the Linux desktop's picture outside the label cells: at a
// device pixel ratio of 1, at 2 and 3 (each picture pixel a 2 x 2 or 3 x 3
// block) and at 1.5, where the panel follows the ratio and each picture pixel
// must be one screen pixel, neither smoothed nor a row or column off.
import { comparePicture, kDrawn, openTrigon, waitUntil } from './Trigon.mjs';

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
      const reasons = await comparePicture(t, page, ratio, Math.max(1, Math.floor(ratio)));
      if (reasons.length) t.fail(name, reasons.join('; '));
      else t.pass(name);
    } finally {
      await page.close();
    }
  }
}
