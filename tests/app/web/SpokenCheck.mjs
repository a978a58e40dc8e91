// What a screen reader hears after each command, in both browsers: the
// page's polite live region (role "status", found through the accessibility
// tree by its role) takes the picture's new description once after Draw, a
// pick, Clear Image and a fault, and the focus stays where it was.
import { clickButton, openTrigon, retype, waitUntil } from './Trigon.mjs';

export default async function spokenCheck(t) {
  const page = await openTrigon(t);
  try {
    const status = await page.$('::-p-aria([role="status"])');
    t.expect('a polite live region, found by its role', status &&
      await status.evaluate((e) => [e.getAttribute('aria-live'), e.textContent]), ['polite', '']);
    await page.evaluate(() => {
      globalThis.heard = [];
      const region = document.querySelector('[role="status"]');
      new MutationObserver(() => heard.push(region.textContent)).observe(region, { childList: true, characterData: true, subtree: true });
    });
    const command = async (name, act, focus) => {
      const before = await page.evaluate(() => heard.length);
      await act();
      await waitUntil(page, (n) => heard.length > n, before);
      await new Promise((r) => setTimeout(r, 100));  // a second change would be here by now
      const [heard, description, focused] = await page.evaluate((n) => {
        const a = document.activeElement, form = a.closest('.form');
        return [heard.slice(n), trigon.description(),
          form ? form.querySelector('.title').textContent + (a === form ? '' : ': ' + trigon.focused()) : a.tagName];
      }, before);
      t.expect(`after ${name}: the new description, once${focus ? ', the focus kept' : ''}`,
        [heard, focus ? focused : focus], [[description], focus]);
    };
    await command('Draw', () => clickButton(page, 'Draw'), 'Control Panel: Draw');
    const r = await page.evaluate(() => trigon.canvas());
    // (A press on the plane makes it the active window, as on a desktop.)
    await command('a pick', () => page.mouse.click(r.left + 84, r.top + 370), 'Graphic Plane');
    await command('Clear Image', () => clickButton(page, 'Clear Image'), 'Control Panel: Clear Image');
    await retype(page, 'x2', '-40');
    await command('a fault', () => clickButton(page, 'Draw'), null);
    await page.keyboard.press('Escape');
  } finally {
    await page.close();
  }
}
