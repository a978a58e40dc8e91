// At start both windows stand at their designed places, captioned, with
// their client areas at the designed sizes, and the focus is on Draw.
import { kPanel, kPlane, openTrigon, waitUntil } from './Trigon.mjs';

export default async function windowsCheck(t) {
  const page = await openTrigon(t);
  try {
    const frames = await page.evaluate(() => [...document.querySelectorAll('section.form')].map((f) => {
      const r = f.getBoundingClientRect(), c = f.querySelector('.client');
      return { caption: f.querySelector('.title').textContent, left: r.left, top: r.top,
        width: c.clientWidth, height: c.clientHeight };
    }));
    t.expect('windows at their places', frames, [kPanel, kPlane]);
    await waitUntil(page, () => trigon.focused() === 'Draw');
    t.expect('focus on Draw at start', await page.evaluate(() => trigon.focused()), 'Draw');
  } finally {
    await page.close();
  }
}
