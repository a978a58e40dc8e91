// The initial Draw's picture as the Linux desktop draws it, read from the file
// that tests/forms/ReferencePicture.cpp writes ("width height", the number
// of label cells, "x y w h" a cell, then a row of hexadecimal 0xRRGGBB values
// a line), and the comparison of a picture shown as k x k blocks with it
// outside the label cells. The page draws its labels with the browser's own
// sans-serif, whose cells may be up to four pixels wider or taller than the
// desktop's and, centred on their ticks, stand that much to either side:
// so each cell is widened by a margin. Where the picture is on the screen is
// left to the caller.
import { readFileSync } from 'node:fs';

export const kLabelMargin = 4;

export function readReference(path) {
  const words = readFileSync(path, 'latin1').split(/\s+/).filter(Boolean);
  let at = 0;
  const width = Number(words[at++]), height = Number(words[at++]), count = Number(words[at++]);
  const cells = [];
  for (let i = 0; i < count; ++i) {
    const [x, y, w, h] = words.slice(at, at + 4).map(Number);
    at += 4;
    cells.push({ x, y, w, h });
  }
  const pixels = new Uint32Array(width * height);
  for (let y = 0; y < height; ++y) {
    const row = words[at++] ?? '';
    if (row.length !== width * 6) throw new Error(`${path}: row ${y} is not ${width} pixels`);
    for (let x = 0; x < width; ++x) pixels[y * width + x] = parseInt(row.slice(x * 6, x * 6 + 6), 16);
  }
  const inCell = (x, y) => cells.some((c) =>
    x >= c.x - kLabelMargin && x < c.x + c.w + kLabelMargin &&
    y >= c.y - kLabelMargin && y < c.y + c.h + kLabelMargin);
  return { width, height, cells, pixels, inCell };
}

// Compares the reference with an image (size and 0xRRGGBB pixels) where the
// picture's top-left pixel is at (left, top) and each of its pixels a k x k
// block. Counts the pixels outside the cells that differ from the reference,
// the blocks anywhere that are not of one colour, and the pixels compared.
export function compareWithReference(reference, image, left, top, k) {
  let different = 0, broken = 0, compared = 0;
  const { width, height } = reference;
  if (left < 0 || top < 0 || left + width * k > image.width || top + height * k > image.height)
    return { different: -1, broken: -1, compared: 0, where: 'the picture is off the image' };
  let where = '', brokenAt = '';
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const shown = image.pixels[(top + y * k) * image.width + left + x * k];
      for (let dy = 0; dy < k; ++dy)
        for (let dx = 0; dx < k; ++dx)
          if (image.pixels[(top + y * k + dy) * image.width + left + x * k + dx] !== shown && !broken++)
            brokenAt = `the first broken block at (${x}, ${y})`;
      if (reference.inCell(x, y)) continue;
      ++compared;
      if (shown !== reference.pixels[y * width + x]) {
        if (!different) where = `first at (${x}, ${y}): ${hex(shown)}, expected ${hex(reference.pixels[y * width + x])}`;
        ++different;
      }
    }
  }
  return { different, broken, compared, where: [where, brokenAt].filter(Boolean).join('; ') };
}

const hex = (v) => '#' + v.toString(16).padStart(6, '0');
