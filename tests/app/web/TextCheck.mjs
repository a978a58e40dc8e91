// Each field's text reaches the program whole, as the field holds it: a NUL
// in it, a lone surrogate (U+FFFD to the program, one character alike in
// the message and in the caret's place), a character beyond the Basic
// Multilingual Plane; the error box names the character and the caret waits
// before it. A text dropped on a field keeps its first line, as a paste does.
import { clickButton, openTrigon, waitUntil } from './Trigon.mjs';

// name, A x's text, the message, the caret (in the field's UTF-16 units).
const kRows = [
  ['a NUL', '5\u0000x', 'The field "A x" holds "5\u0000x": character 2 ("\u0000") is not part of a number.', 1],
  ['a lone surrogate', '1\uD800x', 'The field "A x" holds "1\uFFFDx": character 2 ("\uFFFD") is not part of a number.', 1],
  ['a lone surrogate before a character beyond the plane', '\uD8001\uD83D\uDE00',
    'The field "A x" holds "\uFFFD1\uD83D\uDE00": character 1 ("\uFFFD") is not part of a number.', 0],
  ['a character beyond the plane', '12\uD83D\uDE00', 'The field "A x" holds "12\uD83D\uDE00": character 3 ("\uD83D\uDE00") is not part of a number.', 2],
];

export default async function textCheck(t) {
  const page = await openTrigon(t);
  try {
    for (const [name, text, message, caret] of kRows) {
      await page.evaluate((s) => { trigon.field('A x').value = s; }, text);
      await clickButton(page, 'Draw');
      await waitUntil(page, () => trigon.dialog());
      const shown = await page.evaluate(() => trigon.dialog()?.[2]);
      await page.keyboard.press('Escape');
      await waitUntil(page, () => !document.querySelector('dialog'));
      const at = await page.evaluate(() => [trigon.focused(), document.activeElement.selectionStart]);
      t.expect(`${name}: read whole, named in the message, the caret before it`, [shown, at], [message, ['A x', caret]]);
    }
    await page.evaluate(() => { trigon.field('A x').value = '-20'; });
    // A drop of two lines on A y, its text selected: the first line in its place.
    await page.evaluate(() => {
      const field = trigon.field('A y');
      field.select();
      const data = new DataTransfer();
      data.setData('text/plain', '12.5\r\n99');
      field.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    });
    t.expect('a dropped text keeps its first line, as a paste does', await page.evaluate(() => trigon.field('A y').value), '12.5');
  } finally {
    await page.close();
  }
}
