// Three left presses on the plane pick A, B and C and write them into the
// fields in the 7:3 form; a tap of a finger picks as a press does. The
// presses are at the pixels of Draw's corners; world to pixel truncates, so
// they come back a column left (and, but for B, a row up). Each press is at
// a whole CSS pixel inside its pixel, which a browser whose pointer events
// carry whole CSS pixels (Firefox) keeps as it is.
import { openTrigon, pickAt, pickedTexts, waitUntil } from './Trigon.mjs';

const kPresses = [[84, 370], [211, 123], [296, 226]];
const kPicked = ['-20.172', ' -9.845', '  9.807', ' 50.132', ' 29.871', ' 25.121'];

export default async function pickingCheck(t) {
  // At 1.5 a picture pixel is two thirds of a CSS pixel, and a press must
  // still find the picture's pixel under it; Firefox's presses carry whole
  // CSS pixels, so each goes to the first whole CSS pixel inside its pixel
  // (C's column 296 holds none at 1.5: the press goes to 297).
  for (const ratio of [1, 1.5]) {
    const name = `three presses pick A, B, C into the fields at device pixel ratio ${ratio}`;
    const page = await openTrigon(t, { ratio });
    try {
      const { pressed, fields } = await pickAt(page, kPresses, false);
      t.expect(name, fields[2], ratio === 1 ? kPicked : pickedTexts(pressed));
      if (ratio !== 1) continue;

      const r = await page.evaluate(() => trigon.canvas());
      const at = (x, y) => [r.left + (x + 0.25) * r.width / 466, r.top + (y + 0.25) * r.height / 453];
      await page.evaluate(() => { for (const n of ['A x', 'A y']) trigon.field(n).value = '0'; });
      await page.touchscreen.tap(...at(...kPresses[0]));
      await waitUntil(page, () => trigon.field('A y').value === ' -9.845');
      t.expect('a tap picks A as a press does',
        await page.evaluate(() => ['A x', 'A y'].map((n) => trigon.field(n).value)), kPicked.slice(0, 2));
    } finally {
      await page.close();
    }
  }
}
