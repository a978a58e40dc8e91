// Tab walks the panel's ring from Draw round to Draw in the program's own
// order; Shift+Tab walks it back.
import { openTrigon, waitUntil } from './Trigon.mjs';

const kRing = ['A x', 'A y', 'B x', 'B y', 'C y', 'Exit', 'C x', 'x1', 'x2', 'y1', 'y2',
  'Show Axes', 'Clear Image', 'Draw'];

export default async function tabCheck(t) {
  const page = await openTrigon(t);
  try {
    await waitUntil(page, () => trigon.focused() === 'Draw');
    const walk = async (shift) => {
      const seen = [];
      if (shift) await page.keyboard.down('Shift');
      for (let i = 0; i < kRing.length; ++i) {
        await page.keyboard.press('Tab');
        seen.push(await page.evaluate(() => trigon.focused()));
      }
      if (shift) await page.keyboard.up('Shift');
      return seen;
    };
    t.expect('Tab walks the ring round to Draw', await walk(false), kRing);
    t.expect('Shift+Tab walks it back', await walk(true),
      [...kRing.slice(0, -1).reverse(), 'Draw']);
  } finally {
    await page.close();
  }
}
