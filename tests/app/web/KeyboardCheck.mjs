// No keyboard trap: after a click on the plane, Tab goes to the panel; in a
// course page that frames Trigon, the panel's ring keeps Tab, and Escape,
// then Tab (or Shift+Tab) moves on to the page's next (or previous) element.
import { openTrigon, waitUntil } from './Trigon.mjs';

export default async function keyboardCheck(t) {
  const page = await openTrigon(t);
  try {
    const r = await page.evaluate(() => trigon.canvas());
    await page.mouse.click(r.left + 40, r.top + 40);
    await page.keyboard.press('Tab');
    t.expect('Tab after a click on the plane goes to the panel',
      await page.evaluate(() => [trigon.focused(), document.activeElement.closest('.form').querySelector('.title').textContent]),
      ['Draw', 'Control Panel']);
  } finally {
    await page.close();
  }

  const host = await t.browser.newPage();
  host.on('pageerror', (e) => t.pageErrors.push(String(e.message ?? e)));
  try {
    await host.goto(`${t.url}no-such-page`);
    await host.setContent('<a href="#" id="before">before</a>' +
      `<iframe id="trigon" src="${t.url}" width="800" height="560" allow="clipboard-write"></iframe>` +
      '<a href="#" id="after">after</a>');
    const frame = await (await host.$('#trigon')).contentFrame();
    await frame.waitForFunction(() => document.querySelectorAll('section.form:not([hidden])').length === 2,
      { timeout: 20000 });
    const draw = await frame.$('::-p-text(Draw)');
    const where = async () => [await host.evaluate(() => document.activeElement.id),
      await frame.evaluate(() => document.activeElement.getAttribute('aria-label') || document.activeElement.textContent)];
    await draw.click();
    await host.keyboard.press('Tab');
    t.expect('in a framing page, Tab keeps to the panel\'s ring', await where(), ['trigon', 'A x']);
    await host.keyboard.press('Escape');
    await host.keyboard.press('Tab');
    t.expect('Escape, then Tab, moves on to the framing page\'s next element', (await where())[0], 'after');
    await draw.click();
    await host.keyboard.press('Escape');
    await host.keyboard.down('Shift');
    await host.keyboard.press('Tab');
    await host.keyboard.up('Shift');
    t.expect('Escape, then Shift+Tab, to its previous one', (await where())[0], 'before');
    t.expect('the page says so', await frame.evaluate(() =>
      document.getElementById(document.querySelector('.form').getAttribute('aria-describedby')).textContent),
      'Escape, then Tab, leaves Trigon.');
  } finally {
    await host.close();
  }
}
