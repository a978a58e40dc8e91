// Three left presses on the plane pick A, B and C and write them into the
// fields in the 7:3 form; a tap of a finger picks as a press does. The
// presses are at the pixels of Draw's corners; world to pixel truncates, so
// they come back a column left (and, but for B, a row up). Each press is a
// quarter pixel into its pixel, where a browser that rounds the position to
// whole pixels still finds it.
import { openTrigon, waitUntil } from './Trigon.mjs';

const kPresses = [[84, 370], [211, 123], [296, 226]];
const kFields = ['A x', 'A y', 'B x', 'B y', 'C x', 'C y'];
const kPicked = ['-20.172', ' -9.845', '  9.807', ' 50.132', ' 29.871', ' 25.121'];

export default async function pickingCheck(t) {
  // At 1.5 the page is scaled as a whole, and a press must still find the
  // picture's pixel under it.
  for (const ratio of [1, 1.5]) {
    const name = `three presses pick A, B, C into the fields at device pixel ratio ${ratio}`;
    if (ratio !== 1 && t.kind === 'firefox') {
      t.skip(name, 'Firefox\'s pointer events carry whole CSS pixels, here a picture pixel and a ' +
        'half each, so that the pixel at column 84 is under none of them');
      continue;
    }
    const page = await openTrigon(t, { ratio });
    try {
      const r = await page.evaluate(() => trigon.canvas());
      const at = (x, y) => [r.left + (x + 0.25) * r.width / 466, r.top + (y + 0.25) * r.height / 453];
      const fields = () => page.evaluate((names) => names.map((n) => trigon.field(n).value), kFields);
      for (let i = 0; i < 3; ++i) {
        await page.mouse.click(...at(...kPresses[i]));
        // Each pick is taken before the next press, as a user's are.
        await waitUntil(page, (n, s) => trigon.field(n).value === s, kFields[2 * i + 1], kPicked[2 * i + 1]);
      }
      t.expect(name, await fields(), kPicked);
      if (ratio !== 1) continue;

      await page.evaluate(() => { for (const n of ['A x', 'A y']) trigon.field(n).value = '0'; });
      await page.touchscreen.tap(...at(...kPresses[0]));
      await waitUntil(page, () => trigon.field('A y').value === ' -9.845');
      t.expect('a tap picks A as a press does', (await fields()).slice(0, 2), kPicked.slice(0, 2));
    } finally {
      await page.close();
    }
  }
}
