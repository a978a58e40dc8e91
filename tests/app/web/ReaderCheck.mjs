// What a screen reader is told, from Chromium's accessibility tree: the
// fields by their names, the check box "Show Axes" with its state, and the
// picture "Picture" with the sentence that describes Draw's triangle.
// Firefox's remote protocol offers no accessibility tree.
import { clickButton, kDrawn, openTrigon, waitUntil } from './Trigon.mjs';

export default async function readerCheck(t) {
  const name = 'a screen reader reads the names and the picture\'s description';
  if (t.kind !== 'chromium') {
    t.skip(name, 'Firefox\'s remote protocol offers no accessibility tree');
    return;
  }
  const page = await openTrigon(t);
  try {
    await clickButton(page, 'Draw');
    await waitUntil(page, (s) => trigon.description() === s, kDrawn);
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
      ...['A x', 'A y', 'B x', 'B y', 'C y', 'C x', 'x1', 'x2', 'y1', 'y2'].map((f) => ['textbox', f, '']),
      ['checkbox', 'Show Axes', 'true'],
      ['image', 'Picture', kDrawn],
    ]);
  } finally {
    await page.close();
  }
}
