// Touch on a phone (390 x 600 at ratio 3, where the page scrolls): a tap
// picks at its pixel when the finger lifts; a swipe or a pinch that starts
// on the picture moves or zooms the page and picks nothing; a pen picks as
// a mouse press does. Chromium through its own touch events; Firefox's
// remote protocol emulates no touch screen, so a synthesized swipe moves no
// page there: it still must pick nothing.
import { openTrigon, pickAt, pickedTexts, waitUntil } from './Trigon.mjs';

const kViewport = { width: 390, height: 600 };
const fields = (page) => page.evaluate(() => ['A x', 'A y'].map((n) => trigon.field(n).value));
// A whole CSS pixel inside picture pixel (84, 370) or just after it, and the
// picture pixel it is in.
function near(r) {
  const at = { x: Math.ceil(r.left + 84 * r.width / 466), y: Math.ceil(r.top + 370 * r.height / 453) };
  return { at, pixel: [Math.floor((at.x - r.left) * 466 / r.width), Math.floor((at.y - r.top) * 453 / r.height)] };
}
const frames = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

export default async function touchCheck(t) {
  const page = await openTrigon(t, { ratio: 3, viewport: kViewport, mobile: true });
  try {
    // A tap picks A, when the finger lifts.
    const { pressed, fields: picked } = await pickAt(page, [[84, 370]], true);
    t.expect('a tap picks at its pixel, when the finger lifts', picked[0].slice(0, 2), pickedTexts(pressed));
    const { at, pixel } = near(await page.evaluate(() => trigon.canvas()));

    const session = t.kind === 'chromium' ? await page.createCDPSession() : null;
    if (session) {
      // A pen: pressed and lifted at one place, it picks there (the next
      // vertex, B, into A's fields' neighbours).
      for (const type of ['mousePressed', 'mouseReleased']) {
        await session.send('Input.dispatchMouseEvent', { type, ...at, button: 'left', clickCount: 1, pointerType: 'pen' });
      }
      await waitUntil(page, () => trigon.field('B x').value !== '10');
      t.expect('a pen picks at its pixel', await page.evaluate(() => ['B x', 'B y'].map((n) => trigon.field(n).value)),
        pickedTexts([pixel]));
    } else {
      t.skip('a pen picks at its pixel', 'Firefox\'s remote protocol dispatches no pen');
    }

    // From the page's foot, a swipe down that starts on the picture, in ten
    // moves of 15 CSS pixels: the page scrolls back up.
    await page.evaluate(() => scrollTo(0, document.documentElement.scrollHeight));
    const top = await page.evaluate(() => scrollY);
    const r = await page.evaluate(() => trigon.canvas());
    const start = { x: Math.round(r.left + r.width / 2), y: Math.round(Math.max(r.top, 0) + 20) };
    await page.touchscreen.touchStart(start.x, start.y);
    for (let i = 1; i <= 10; ++i) await page.touchscreen.touchMove(start.x, start.y + 15 * i);
    await page.touchscreen.touchEnd();
    await frames(page);
    await new Promise((r) => setTimeout(r, 300));
    const scrolled = await page.evaluate(() => scrollY);
    const unpicked = picked[0].slice(0, 2);
    t.expect('a swipe that starts on the picture picks nothing', await fields(page), unpicked);
    if (session) t.expect('a swipe that starts on the picture scrolls the page', [top > 0, scrolled < top], [true, true]);
    else t.skip('a swipe that starts on the picture scrolls the page', 'Firefox\'s remote protocol emulates no touch screen: its synthesized touches move no page');

    if (session) {
      // Two fingers down on the picture, moving apart: a pinch.
      const c = { x: start.x, y: start.y + 60 };
      const points = (d) => [{ x: c.x - d, y: c.y, id: 1 }, { x: c.x + d, y: c.y, id: 2 }];
      await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(10) });
      for (let d = 20; d <= 80; d += 10) await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points(d) });
      await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await frames(page);
      t.expect('a pinch that starts on the picture picks nothing', await fields(page), unpicked);
    } else {
      t.skip('a pinch that starts on the picture picks nothing', 'Firefox\'s remote protocol dispatches no two fingers');
    }
    t.expect('the page may be pinch-zoomed', await page.evaluate(() =>
      !/user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*1(\.0*)?\b/.test(document.querySelector('meta[name=viewport]').content)), true);
  } finally {
    await page.close();
  }
}
