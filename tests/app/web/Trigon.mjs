// The program's page as a user meets it, for the checks: a page opened at a
// device pixel ratio with both windows showing, and the elements a user
// reads or presses, found by what they say (a field by its name, a button by
// its text). What to check is left to the check modules.
import { readPng } from './Png.mjs';

// The viewport in CSS pixels: room for both windows at their places.
export const kViewport = { width: 1100, height: 600 };

// The design's places: frames' top-left corners and client sizes.
export const kPanel = { caption: 'Control Panel', left: 109, top: 47, width: 183, height: 303 };
export const kPlane = { caption: 'Graphic Plane', left: 301, top: 48, width: 466, height: 453 };

export const kDrawn =
  'Triangle A (-20.000, -10.000), B (10.000, 50.000), C (30.000, 25.000); x from -40.000 to ' +
  '70.000, y from -30.000 to 80.000; axes with ticks every 10^1 on x and 10^1 on y.';

// Opens the program in a new page of the browser at the ratio; resolves once
// both windows show.
export async function openTrigon(t, { ratio = 1 } = {}) {
  const page = await t.browser.newPage();
  page.on('pageerror', (e) => t.pageErrors.push(String(e.message ?? e)));
  await page.setViewport({ ...kViewport, deviceScaleFactor: ratio });
  await page.goto(t.url);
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
  button: (text) => [...document.querySelectorAll('.client > button')].find((e) => e.textContent === text),
  focused: () => document.activeElement.getAttribute('aria-label') || document.activeElement.textContent,
  description: () => document.getElementById(document.querySelector('canvas').getAttribute('aria-describedby')).textContent,
  dialog: () => {
    const d = document.querySelector('dialog[open]');
    return d && [d.getAttribute('role'), d.querySelector('.caption').textContent, d.querySelector('p').textContent];
  },
  centre: (e) => { const r = e.getBoundingClientRect(); return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; },
  canvas: () => { const r = document.querySelector('canvas').getBoundingClientRect(); return { left: r.left, top: r.top, width: r.width, height: r.height }; },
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
