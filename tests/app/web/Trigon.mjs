// The program's page as a user meets it, for the checks: a page opened at a
// device pixel ratio with both windows showing, and the elements a user
// reads or presses, found by what they say (a field by its name, a button by
// its text). What to check is left to the check modules.
import { readPng } from './Png.mjs';
import { compareWithReference } from './Reference.mjs';

// The viewport in CSS pixels: room for both windows at their places.
export const kViewport = { width: 1100, height: 600 };

// The design's places: frames' top-left corners and client sizes.
export const kPanel = { caption: 'Control Panel', left: 109, top: 47, width: 183, height: 303 };
export const kPlane = { caption: 'Graphic Plane', left: 301, top: 48, width: 466, height: 453 };

export const kDrawn =
  'Triangle A (-20.000, -10.000), B (10.000, 50.000), C (30.000, 25.000); x from -40.000 to ' +
  '70.000, y from -30.000 to 80.000; axes with ticks every 10^1 on x and 10^1 on y.';

// Opens the program in a new page of the browser at the ratio, in a
// viewport of the given CSS size (a desktop window's by default), as a phone
// or a tablet shows it when `mobile` (Chromium's mobile emulation, with
// touch; Firefox's remote protocol has none: there the viewport alone);
// resolves once both windows show; `before` runs in the page before its own
// scripts. A console error, or a page's uncaught exception, is recorded for
// the check that saw it.
export async function openTrigon(t, { ratio = 1, viewport = kViewport, mobile = false, url = t.url, before = null } = {}) {
  const page = await t.browser.newPage();
  if (before) await page.evaluateOnNewDocument(before);
  page.on('pageerror', (e) => t.pageErrors.push(String(e.message ?? e)));
  page.on('console', (m) => { if (m.type() === 'error') t.pageErrors.push(`console: ${m.text()}`); });
  const emulated = mobile && t.kind === 'chromium' ? { isMobile: true, hasTouch: true } : {};
  await page.setViewport({ ...viewport, deviceScaleFactor: ratio, ...emulated });
  await page.goto(url);
  await page.waitForFunction(
    () => document.querySelectorAll('section.form:not([hidden])').length === 2,
    { timeout: 20000, polling: 50 });
  await page.evaluate(helpers);
  return page;
}

// Waits, polling, until fn (run in the page) returns a true value; a false
// one at the deadline is returned, not thrown, for the check to report.
export async function waitUntil(page, fn, ...args) {
  try {
    await page.waitForFunction(fn, { timeout: 10000, polling: 50 }, ...args);
    return true;
  } catch {
    return false;
  }
}

// In the page, as globalThis.trigon: an element by its name or text, and
// what a user reads.
const helpers = `globalThis.trigon = {
  field: (name) => document.querySelector('input[aria-label="' + name + '"]'),
  button: (text) => [...document.querySelectorAll('.client button')].find((e) => e.textContent === text),
  focused: () => document.activeElement.getAttribute('aria-label') || document.activeElement.textContent,
  description: () => document.getElementById(document.querySelector('canvas').getAttribute('aria-describedby')).textContent,
  dialog: () => {
    const d = document.querySelector('dialog[open]');
    return d && [d.getAttribute('role'), d.querySelector('.caption').textContent, d.querySelector('p').textContent];
  },
  centre: (e) => { const r = e.getBoundingClientRect(); return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; },
  // The picture on the screen: the plane's client area, which its canvas fills (or overfills by less than a block, clipped).
  canvas: () => { const r = document.querySelector('canvas').parentElement.getBoundingClientRect(); return { left: r.left, top: r.top, width: r.width, height: r.height }; },
  frames: () => [...document.querySelectorAll('section.form:not([hidden])')].map((f) => {
    const r = f.getBoundingClientRect();
    return { caption: f.querySelector('.title').textContent, left: r.left + scrollX, top: r.top + scrollY, width: r.width, height: r.height };
  }),
  spoken: () => document.querySelector('[role="status"][aria-live="polite"]')?.textContent ?? null,
};`;

// The viewport as the screen shows it, in device pixels.
export async function screenshot(page) {
  return readPng(await page.screenshot({ type: 'png', captureBeyondViewport: false }));
}

// Clicks a button or a field as the mouse does, at its centre.
export async function clickButton(page, text) {
  const at = await page.evaluate((s) => trigon.centre(trigon.button(s)), text);
  await page.mouse.click(at.x, at.y);
}
export async function clickField(page, name) {
  const at = await page.evaluate((s) => trigon.centre(trigon.field(s)), name);
  await page.mouse.click(at.x, at.y);
}

// Replaces a field's text as a user does: the field clicked, its text
// selected whole, the new text typed over it.
export async function retype(page, name, text) {
  await clickField(page, name);
  await page.evaluate((s) => trigon.field(s).select(), name);
  await page.keyboard.type(text);
}

// Picks at picture pixels as a user does, each press (or tap) at a whole CSS
// pixel of the viewport, which is what Firefox's pointer events and
// Chromium's touches carry: at the first whole CSS pixel inside the pixel
// asked for, or inside its nearest neighbour that holds one (at ratio 3 with
// 2 x 2 blocks a picture pixel is 2/3 of a CSS pixel). Each press is
// scrolled into view first and taken before the next, as a user's are.
// Returns the pixels pressed and the fields' texts after each.
export async function pickAt(page, pixels, touch) {
  const pressed = [], fields = [];
  for (const [x, y] of pixels) {
    await page.evaluate((x, y) => {
      const r = document.querySelector('canvas').getBoundingClientRect();
      scrollTo(0, Math.max(0, Math.round(r.top + scrollY + y * r.height / 453 - innerHeight / 2)));
      return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
    }, x, y);
    const [r, ratio] = await page.evaluate(() => [trigon.canvas(), devicePixelRatio]);
    // Each picture pixel a k x k block of device pixels from the picture's
    // corner: whole CSS pixel `at` is in picture pixel floor((at - start) *
    // ratio / k).
    const perCss = ratio / Math.round(r.width * ratio / 466);
    const one = (start, p) => {
      for (const q of [p, p + 1, p - 1, p + 2, p - 2]) {
        const at = Math.ceil(start + q / perCss - 1e-6);
        if (Math.floor((at - start) * perCss + 1e-6) === q) return [q, at];
      }
      throw new Error(`no whole CSS pixel near picture pixel ${p} (from ${start}, ${perCss} a CSS pixel)`);
    };
    const [px, cx] = one(r.left, x), [py, cy] = one(r.top, y);
    const before = await page.evaluate(() => trigon.spoken());
    if (touch) await page.touchscreen.tap(cx, cy);
    else await page.mouse.click(cx, cy);
    await waitUntil(page, (s) => trigon.spoken() !== s, before);
    pressed.push([px, py]);
    fields.push(await page.evaluate(() => ['A x', 'A y', 'B x', 'B y', 'C x', 'C y'].map((n) => trigon.field(n).value)));
  }
  return { pressed, fields };
}

// The fields' texts that picking these pixels writes, in the initial fields'
// window (x from -40 to 70, y from -30 to 80; 466 x 453 pixels, the world
// coordinate of a pixel's top-left corner), seven characters with three
// decimals.
export function pickedTexts(pixels) {
  const text = (v) => v.toFixed(3).padStart(7);
  return pixels.flatMap(([x, y]) => [text(-40 + x * 110 / 466), text(80 - y * 110 / 453)]);
}

// The picture of the initial Draw at pixel ratio `ratio`, compared with the
// Linux one: the canvas scrolled into view, read back from a screenshot.
// Returns the reasons it differs (none: the same).
export async function comparePicture(t, page, ratio, k) {
  // The paint follows at the next frame: wait for two.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  // Read from screenshots of the viewport: the picture scrolled to its top,
  // and where it is taller than the viewport, also to its bottom, its rows
  // taken from the first where they show. (A screenshot of the whole page
  // is no good: Chromium's mobile emulation lays the page out again for it.)
  const shots = [];
  for (const block of ['start', 'end']) {
    const shot = await page.evaluate((block) => {
      document.querySelector('canvas').parentElement.scrollIntoView({ block });
      return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(trigon.canvas()))));
    }, block);
    shots.push({ r: shot, image: await screenshot(page) });
    if (shot.top >= 0 && shot.top + shot.height <= shots[0].image.height / ratio) break;
  }
  const r = shots[0].r, left = Math.round(r.left * ratio), top = 0;
  const size = [Math.round(r.width * ratio), Math.round(r.height * ratio)];
  const { width } = shots[0].image;
  const image = { width, height: size[1], pixels: new Array(width * size[1]).fill(-1) };
  for (let y = 0; y < size[1]; ++y) {
    for (const { r: at, image: shot } of shots) {
      const row = Math.round(at.top * ratio) + y;
      if (row < 0 || row >= shot.height) continue;
      for (let x = 0; x < width; ++x) image.pixels[y * width + x] = shot.pixels[row * width + x];
      break;
    }
  }
  const found = compareWithReference(t.reference, image, left, top, k);
  const reasons = [];
  if (size[0] !== t.reference.width * k || size[1] !== t.reference.height * k)
    reasons.push(`the canvas is ${size[0]} x ${size[1]} screen pixels`);
  if (found.different) reasons.push(`${found.different} of ${found.compared} pixels differ (${found.where})`);
  if (found.broken) reasons.push(`${found.broken} screen pixels break their ${k} x ${k} block (${found.where})`);
  if (found.compared < t.reference.width * t.reference.height * 0.9)
    reasons.push(`only ${found.compared} pixels outside the label cells`);
  return reasons;
}
