// A fault in Draw shows the error box: x2 equal to x1 divides by zero;
// Escape closes the box and the focus is back on Draw. A malformed field
// names itself and the character; Return closes the box and the caret
// stands before that character.
import { clickButton, openTrigon, retype, waitUntil } from './Trigon.mjs';

export default async function errorBoxCheck(t) {
  const page = await openTrigon(t);
  const box = () => page.evaluate(() => trigon.dialog());
  const closed = () => waitUntil(page, () => !document.querySelector('dialog'));
  try {
    await retype(page, 'x2', '-40');
    await clickButton(page, 'Draw');
    await waitUntil(page, () => trigon.dialog());
    t.expect('x2 = x1: the error box', [await box(), await page.evaluate(() => trigon.focused())],
      [['alertdialog', 'trigon', 'Floating point division by zero.'], 'OK']);
    await page.keyboard.press('Escape');
    await closed();
    t.expect('Escape closes it, the focus back on Draw',
      [await box(), await page.evaluate(() => trigon.focused())], [null, 'Draw']);

    await retype(page, 'x2', '70');
    await retype(page, 'B y', '12x5');
    await clickButton(page, 'Draw');
    await waitUntil(page, () => trigon.dialog());
    t.expect('a malformed field: the error box', await box(),
      ['alertdialog', 'trigon', 'The field "B y" holds "12x5": character 3 ("x") is not part of a number.']);
    await page.keyboard.press('Enter');
    await closed();
    t.expect('Return closes it, the caret before the bad character',
      [await box(), await page.evaluate(() => [trigon.focused(), document.activeElement.selectionStart,
        document.activeElement.selectionEnd])], [null, ['B y', 2, 2]]);
  } finally {
    await page.close();
  }
}
