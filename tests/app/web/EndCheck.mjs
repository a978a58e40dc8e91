// The windows' frames and the end: each close box named by its window; the
// captions' texts at 4.5:1 or more against their backgrounds, active or not;
// the plane's close box hides the plane alone; Exit, and the panel's close
// box, end Trigon, and "Trigon has ended" stands in view where the windows
// were, with the focus, and is spoken.
import { clickButton, openTrigon, waitUntil } from './Trigon.mjs';

const kEnded = 'Trigon has ended. Reload the page to start it again.';

// The contrast of two CSS colours "rgb(r, g, b)", as WCAG reckons it.
function contrast(a, b) {
  const luminance = (c) => {
    const [r, g, bl] = c.match(/\d+/g).slice(0, 3).map((v) => {
      const s = v / 255;
      return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
}

async function ended(page) {
  await waitUntil(page, () => !!document.getElementById('trigon-ended')?.checkVisibility?.() ||
    !!document.getElementById('trigon-ended')?.offsetParent);
  return page.evaluate(() => {
    const p = document.getElementById('trigon-ended'), r = p.getBoundingClientRect();
    return { text: p.textContent, 'in view': r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth,
      focused: document.activeElement === p, spoken: trigon.spoken(), windows: document.querySelectorAll('section.form').length };
  });
}

export default async function endCheck(t) {
  const want = { text: kEnded, 'in view': true, focused: true, spoken: kEnded, windows: 0 };
  let page = await openTrigon(t);
  try {
    const names = [];
    for (const caption of ['Control Panel', 'Graphic Plane']) {
      names.push(!!await page.$(`::-p-aria([name="Close ${caption}"][role="button"])`));
    }
    t.expect('each close box is named by its window', names, [true, true]);
    const colours = await page.evaluate(() => [...document.querySelectorAll('.form > .caption')].map((c) => {
      const s = getComputedStyle(c);
      return [c.parentElement.classList.contains('active'), s.color, s.backgroundColor];
    }));
    t.expect('captions, active and not, at 4.5:1 or more',
      colours.map(([active, fg, bg]) => [active, contrast(fg, bg) >= 4.5]).sort(),
      [[false, true], [true, true]]);

    await (await page.$('::-p-aria([name="Close Graphic Plane"][role="button"])')).click();
    await waitUntil(page, () => trigon.frames().length === 1);
    t.expect('the plane\'s close box hides the plane alone', await page.evaluate(() => trigon.frames().map((f) => f.caption)),
      ['Control Panel']);
    await clickButton(page, 'Exit');
    t.expect('Exit: "Trigon has ended" in view, focused and spoken', await ended(page), want);
  } finally {
    await page.close();
  }
  // On a phone, where the windows stand one above the other.
  page = await openTrigon(t, { ratio: 3, viewport: { width: 390, height: 844 }, mobile: true });
  try {
    await (await page.$('::-p-aria([name="Close Control Panel"][role="button"])')).click();
    t.expect('on a phone, the panel\'s close box: "Trigon has ended" in view, focused and spoken', await ended(page), want);
  } finally {
    await page.close();
  }
}
