// The page on phones, tablets and at the browser's zoom, a row a viewport
// (CSS pixels at a device pixel ratio; phones and tablets as Chromium's
// mobile emulation shows them, the zoom as the ratio it gives a desktop
// window of 1100 x 600, or 1100 x 800 at 200 %): the page is never zoomed out and never scrolls
// sideways, each window lies inside the width, the panel keeps its design
// size in CSS pixels (so it follows the zoom), and the picture is in whole
// k x k blocks, k the largest whole number not above the ratio at which the
// plane fits the width. Draw then shows the Linux picture, and presses (taps
// where the viewport has touch) at three pixels pick them. A rotation lays
// the page out again without reloading it.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { clickButton, comparePicture, kDrawn, openTrigon, pickAt, pickedTexts, waitUntil } from './Trigon.mjs';

// name, width, height, ratio, mobile, expected k and arrangement.
const kRows = [
  ['phone, portrait', 390, 844, 3, true, 2, 'stacked'],
  ['phone, portrait', 412, 915, 2.625, true, 2, 'stacked'],
  ['small phone, portrait', 360, 740, 2, true, 1, 'stacked'],
  ['phone, landscape', 844, 390, 3, true, 3, 'design'],
  ['phone, landscape', 915, 412, 2.625, true, 2, 'design'],
  ['tablet, portrait', 768, 1024, 2, true, 2, 'side by side'],
  ['tablet, landscape', 1024, 768, 2, true, 2, 'design'],
  ['tablet, portrait', 800, 1280, 1.5, true, 1, 'design'],
  ['desktop at 100 %', 1100, 600, 1, false, 1, 'design'],
  ['desktop at 110 %', 1000, 545, 1.1, false, 1, 'design'],
  ['desktop at 125 %', 880, 480, 1.25, false, 1, 'design'],
  ['desktop at 150 %', 733, 400, 1.5, false, 1, 'design'],
  ['desktop at 175 %', 628, 343, 1.75, false, 1, 'design'],
  ['desktop at 200 %', 550, 400, 2, false, 2, 'stacked'],
];
const kPresses = [[84, 370], [211, 123], [296, 226]];

// What a row is checked for, from the page as it stands.
async function measure(page) {
  return page.evaluate(() => {
    const frames = trigon.frames();
    const [panel, plane] = ['Control Panel', 'Graphic Plane'].map((c) => frames.find((f) => f.caption === c));
    const width = document.documentElement.clientWidth;
    const arrangement = panel.left === 109 && panel.top === 47 ? 'design'
      : Math.abs(panel.top - plane.top) < 1 ? 'side by side'
      : plane.top >= panel.top + panel.height ? 'stacked' : 'overlapping';
    const client = [...document.querySelectorAll('section.form')]
      .find((f) => f.querySelector('.title').textContent === 'Control Panel').querySelector('.client');
    const canvas = trigon.canvas();
    return {
      k: Math.round(canvas.width * devicePixelRatio / 466 * 1000) / 1000,
      arrangement,
      'zoomed out': visualViewport.scale < 1,
      'scrolls sideways': document.documentElement.scrollWidth > width,
      'windows inside the width': frames.every((f) => f.left >= 0 && f.left + f.width <= width + 0.01),
      'panel in CSS pixels': [client.offsetWidth, client.offsetHeight],
      frames: frames.map((f) => [f.caption, +f.left.toFixed(2), +f.top.toFixed(2), +f.width.toFixed(2), +f.height.toFixed(2)]),
      scrolls: document.documentElement.scrollHeight > innerHeight,
    };
  });
}

const expected = (k, arrangement) => ({
  k, arrangement, 'zoomed out': false, 'scrolls sideways': false, 'windows inside the width': true,
  'panel in CSS pixels': [183, 303],
});

export default async function layoutCheck(t) {
  for (const [what, width, height, ratio, mobile, k, arrangement] of kRows) {
    const row = `${what} ${width} x ${height} @ ${ratio}`;
    const page = await openTrigon(t, { ratio, viewport: { width, height }, mobile });
    try {
      const got = await measure(page);
      const { frames, scrolls, ...checked } = got;
      const want = expected(k, arrangement);
      // Firefox's remote protocol emulates no phone: its desktop window lays
      // the page out at the viewport's width, which a zoom-out cannot change.
      t.expect(`${row}: the layout`, checked, want);
      t.note(`${row}: k ${got.k}, ${got.arrangement}, windows ${JSON.stringify(frames)}, ` +
        `scrolls down: ${scrolls ? 'yes' : 'no'}`);

      await clickButton(page, 'Draw');
      await waitUntil(page, (s) => trigon.description() === s, kDrawn);
      if (t.reference) {
        const reasons = await comparePicture(t, page, ratio, k);
        if (reasons.length) t.fail(`${row}: Draw shows the Linux picture in ${k} x ${k} blocks`, reasons.join('; '));
        else t.pass(`${row}: Draw shows the Linux picture in ${k} x ${k} blocks`);
      } else {
        t.skip(`${row}: Draw shows the Linux picture`, 'no reference picture (TRIGON_LINUX_PICTURE)');
      }
      if (process.env.TRIGON_SCREENSHOTS) {
        await page.evaluate(() => scrollTo(0, 0));
        writeFileSync(join(process.env.TRIGON_SCREENSHOTS, `${t.kind}-${width}x${height}@${ratio}.png`),
          await page.screenshot({ type: 'png' }));
      }
      const touch = mobile && t.kind === 'chromium';
      const { pressed, fields } = await pickAt(page, kPresses, touch);
      t.expect(`${row}: ${touch ? 'taps' : 'presses'} pick A, B, C at the pixels under them`,
        fields[2], pickedTexts(pressed));

      if (what === 'phone, portrait') {
        // Turned to landscape (in Firefox, a window resized so): laid out
        // again, what was picked still there.
        const turn = t.kind === 'chromium' ? { isMobile: true, hasTouch: true, isLandscape: true } : {};
        await page.setViewport({ width: height, height: width, deviceScaleFactor: ratio, ...turn });
        await waitUntil(page, () => trigon.frames()[0].left === 109);
        const { frames: _, scrolls: __, ...turned } = await measure(page);
        const now = await page.evaluate(() => ['A x', 'A y', 'B x', 'B y', 'C x', 'C y'].map((n) => trigon.field(n).value));
        t.expect(`${row}, turned to landscape: laid out again, nothing lost`, [turned, now],
          [expected(ratio === 3 ? 3 : 2, 'design'), fields[2]]);
      }
    } finally {
      await page.close();
    }
  }
}
