// Ctrl+C on the plane, made active by a press on its caption, puts the
// picture on the clipboard as a PNG at its design size: after Draw, the
// Linux picture outside the label cells. Chromium lets the test read the
// clipboard once granted. Headless Firefox's clipboard keeps text only, so
// there the page's navigator.clipboard.write is stubbed and the PNG it is
// handed is read.
import { readPng } from './Png.mjs';
import { compareWithReference } from './Reference.mjs';
import { recordClipboard } from './FrameCheck.mjs';
import { clickButton, kDrawn, openTrigon, waitUntil } from './Trigon.mjs';

export default async function copyCheck(t) {
  const name = 'Ctrl+C copies the picture at design size as a PNG';
  if (!t.reference) {
    t.skip(name, 'no reference picture (TRIGON_LINUX_PICTURE)');
    return;
  }
  const real = t.kind === 'chromium';
  if (real) {
    await t.browser.defaultBrowserContext().overridePermissions(t.url.replace(/\/$/, ''),
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  }
  const page = await openTrigon(t, { ratio: 2, before: real ? null : recordClipboard });
  try {
    await clickButton(page, 'Draw');
    await waitUntil(page, (s) => trigon.description() === s, kDrawn);
    const r = await page.evaluate(() => trigon.canvas());
    await page.mouse.click(r.left + 50, r.top - 10);
    await page.keyboard.down('Control');
    await page.keyboard.press('c');
    await page.keyboard.up('Control');
    const png = await page.evaluate(async (real) => {
      for (const end = Date.now() + 10000; Date.now() < end; await new Promise((w) => setTimeout(w, 50))) {
        if (!real) {
          if (globalThis.copied) return globalThis.copied[0] === 'image/png' ? globalThis.copied.slice(1) : null;
          continue;
        }
        const item = (await navigator.clipboard.read()).find((i) => i.types.includes('image/png'));
        if (item) return [...new Uint8Array(await (await item.getType('image/png')).arrayBuffer())];
      }
      return null;
    }, real);
    if (!png) {
      t.fail(name, 'no PNG on the clipboard');
      return;
    }
    const image = readPng(Uint8Array.from(png));
    const found = compareWithReference(t.reference, image, 0, 0, 1);
    t.expect(name, [image.width, image.height, found.different, found.where],
      [t.reference.width, t.reference.height, 0, '']);
  } finally {
    await page.close();
  }
}
