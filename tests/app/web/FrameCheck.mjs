// Trigon in a frame of a course page, on the page's own origin and on
// another one, framed as docs/PLATFORMS.md shows (allow="clipboard-write", the size
// both windows need): it starts, draws, picks A with a press, and Ctrl+C on
// the plane writes its picture as a PNG of the design's size. The clipboard's
// write is recorded in the frame (navigator.clipboard.write stubbed), which
// Firefox's headless clipboard, keeping text only, could not show.
import { serve } from '../../../tools/serve-web.mjs';
import { readPng } from './Png.mjs';
import { kDrawn } from './Trigon.mjs';

const timeout = 20000;
export const kFrame = (src) =>
  `<!doctype html><title>Course</title><p><a href="#">Before</a></p>` +
  `<iframe src="${src}" title="Trigon" width="800" height="560" allow="clipboard-write"></iframe>` +
  `<p><a href="#">After</a></p>`;

// In every frame: the picture that Ctrl+C writes, kept as PNG bytes.
export function recordClipboard() {
  if (!navigator.clipboard) return;
  navigator.clipboard.write = async (items) => {
    const blob = await items[0].getType('image/png');
    globalThis.copied = [blob.type, ...new Uint8Array(await blob.arrayBuffer())];
  };
}

export default async function frameCheck(t) {
  const trigon = await serve(t.folder, 0);
  const other = await serve(t.folder, 0, { bases: ['/nothing/'], pages: { '/course.html': kFrame(trigon.url) } });
  trigon.set({ pages: { '/course.html': kFrame('/') } });
  try {
    for (const [name, url] of [['on the same origin', trigon.url + 'course.html'], ['on another origin', other.url + 'course.html']]) {
      const page = await t.browser.newPage();
      const errors = [];
      page.on('pageerror', (e) => errors.push(String(e.message ?? e)));
      try {
        await page.evaluateOnNewDocument(recordClipboard);
        await page.setViewport({ width: 1000, height: 700 });
        await page.goto(url);
        const frame = await (await page.waitForSelector('iframe')).contentFrame();
        await frame.waitForFunction(() => document.querySelectorAll('section.form:not([hidden])').length === 2, { timeout });
        const draw = await frame.waitForSelector('::-p-text(Draw)');
        await draw.click();
        const description = () => frame.evaluate(() => {
          const c = document.querySelector('canvas');
          return document.getElementById(c.getAttribute('aria-describedby')).textContent;
        });
        await frame.waitForFunction((s) => document.getElementById(document.querySelector('canvas')
          .getAttribute('aria-describedby')).textContent === s, { timeout }, kDrawn).catch(() => {});
        const drawn = await description();
        const canvas = await frame.$('canvas');
        await canvas.click({ offset: { x: 84, y: 370 } });
        await frame.waitForFunction(() => document.querySelector('input[aria-label="A x"]').value !== '-20', { timeout }).catch(() => {});
        const picked = await frame.evaluate(() => document.querySelector('input[aria-label="A x"]').value);
        // The plane made active by a press on its caption, then Ctrl+C.
        await (await frame.$('::-p-text(Graphic Plane)')).click();
        await page.keyboard.down('Control');
        await page.keyboard.press('c');
        await page.keyboard.up('Control');
        await frame.waitForFunction(() => !!globalThis.copied, { timeout }).catch(() => {});
        const copied = await frame.evaluate(() => globalThis.copied ?? null);
        const png = copied ? readPng(Uint8Array.from(copied.slice(1))) : null;
        t.expect(`in a frame ${name}: starts, draws, picks and copies`,
          [drawn === kDrawn, picked, copied?.[0], png && [png.width, png.height], errors],
          [true, '-20.172', 'image/png', [466, 453], []]);
      } finally {
        await page.close();
      }
    }
  } finally {
    await trigon.close();
    await other.close();
  }
}
