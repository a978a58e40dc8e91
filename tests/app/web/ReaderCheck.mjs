// What a screen reader is told, from Chromium's accessibility tree: the
// fields by their names, the check box "Show Axes" with its state, and the
// picture "Picture" with the sentence that describes Draw's triangle. In
// Firefox, the roles and names alone.
import { clickButton, kDrawn, openTrigon, waitUntil } from './Trigon.mjs';

const kFields = ['A x', 'A y', 'B x', 'B y', 'C y', 'C x', 'x1', 'x2', 'y1', 'y2'];

export default async function readerCheck(t) {
  const name = 'a screen reader reads the names and the picture\'s description';
  const page = await openTrigon(t);
  try {
    await clickButton(page, 'Draw');
    await waitUntil(page, (s) => trigon.description() === s, kDrawn);
    if (t.kind !== 'chromium') {
      // Firefox's BiDi finds elements by role and name in its accessibility
      // tree (locateNodes; a role="img" is an "image" there), but reads no
      // description or state from it.
      const found = [];
      for (const [role, label] of [...kFields.map((f) => ['textbox', f]), ['checkbox', 'Show Axes'], ['image', 'Picture']]) {
        found.push([role, label, !!await page.$(`::-p-aria([name="${label}"][role="${role}"])`)]);
      }
      t.expect('a screen reader finds the fields, the check box and the picture by their names', found,
        [...kFields.map((f) => ['textbox', f, true]), ['checkbox', 'Show Axes', true], ['image', 'Picture', true]]);
      t.skip('a screen reader reads the check box\'s state and the picture\'s description',
        'Firefox\'s remote protocol reads no state or description from its accessibility tree');
      return;
    }
    const session = await page.createCDPSession();
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const seen = [];
    for (const n of nodes) {
      const role = n.role?.value, label = n.name?.value;
      if (!['textbox', 'checkbox', 'image'].includes(role) || !label) continue;
      const checked = (n.properties ?? []).find((p) => p.name === 'checked')?.value.value;
      seen.push([role, label, role === 'checkbox' ? checked : n.description?.value ?? '']);
    }
    t.expect(name, seen, [
      ...kFields.map((f) => ['textbox', f, '']),
      ['checkbox', 'Show Axes', 'true'],
      ['image', 'Picture', kDrawn],
    ]);
  } finally {
    await page.close();
  }
}
