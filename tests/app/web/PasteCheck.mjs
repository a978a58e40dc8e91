// A million characters pasted with Ctrl+V over A x's text are kept whole and
// read whole by Draw: a point, 999,992 zeros, then 7e999993, which reads as 7
// only if no character anywhere is lost.
import { clickButton, clickField, openTrigon, waitUntil } from './Trigon.mjs';

const kText = '.' + '0'.repeat(999992) + '7e999993';
const kDrawnWithAx7 =
  'Triangle A (7.000, -10.000), B (10.000, 50.000), C (30.000, 25.000); x from -40.000 to ' +
  '70.000, y from -30.000 to 80.000; axes with ticks every 10^1 on x and 10^1 on y.';

export default async function pasteCheck(t) {
  const name = 'a million pasted characters kept and read by Draw';
  if (t.kind === 'chromium') {
    await t.browser.defaultBrowserContext().overridePermissions(t.url.replace(/\/$/, ''),
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  }
  const page = await openTrigon(t);
  try {
    await clickField(page, 'A x');
    // The text put on the clipboard from the page, right after the click
    // that lets it write there.
    const offered = await page.evaluate((s) => navigator.clipboard.writeText(s).then(() => '', (e) => String(e)), kText);
    if (offered) {
      // Chromium, granted the clipboard, must take it; Firefox headless may not.
      if (t.kind === 'chromium') t.fail(name, `the page could not put text on the clipboard (${offered})`);
      else t.skip(name, `Firefox's headless clipboard refused the page's text (${offered})`);
      return;
    }
    await page.evaluate(() => trigon.field('A x').select());
    await page.keyboard.down('Control');
    await page.keyboard.press('v');
    await page.keyboard.up('Control');
    await waitUntil(page, (n) => trigon.field('A x').value.length === n, kText.length);
    const kept = await page.evaluate((s) => trigon.field('A x').value === s, kText);
    await clickButton(page, 'Draw');
    await waitUntil(page, (s) => trigon.description() === s, kDrawnWithAx7);
    const read = await page.evaluate(() => trigon.description());
    if (!kept) t.fail(name, `A x holds ${await page.evaluate(() => trigon.field('A x').value.length)} characters, not the text pasted`);
    else t.expect(name, read, kDrawnWithAx7);
  } finally {
    await page.close();
  }
}
