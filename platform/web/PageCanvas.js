// The canvas and the glyphs: the image control's canvas sized to the layout,
// the picture painted on it in whole blocks of device pixels, the repaints
// asked for the next frame, the presses and taps on it, the picture copied to
// the clipboard, and the label font's glyphs shaped into cells of ink. The
// canvas element itself is made as the other controls are (PageControls.js).
mergeInto(LibraryManager.library, {
  // The canvas's label font: the page's own sans-serif at the design's size.
  $LABEL_FONT: "='11px sans-serif'",

  $glyphCanvas: null,
  $paintsAsked: [],  // images that repaint at the next frame

  // A finger that moves further than this (CSS pixels) before it lifts swipes.
  $TAP_SLOP: 10,

  // A picture's canvas is sized in whole CSS pixels that are whole device
  // pixels too, its buffer a pixel a device pixel, and the picture drawn in
  // its top-left corner in k x k blocks; the client area, the picture's
  // exact size, clips the rest. Chromium draws a canvas whose CSS size is a
  // fraction (233 x 226.5 CSS pixels for 466 x 453 device pixels at ratio 2,
  // with k = 1) with a row stretched, whatever its device size: so no canvas
  // is given one. At ratio 1 the canvas is the picture's size, as before.
  $sizeCanvas: function (id) {
    var part = parts[id], canvas = elements[id], form = parts[part.form];
    var ratio = laidOut.ratio > 0 ? laidOut.ratio : window.devicePixelRatio || 1;
    var k = form.k || 1, step = cssStep(ratio);
    var w = part.rect[2] * k / ratio, h = part.rect[3] * k / ratio;
    var cw = Math.ceil(w / step - 1e-6) * step, ch = Math.ceil(h / step - 1e-6) * step;
    canvas.style.width = cw + 'px';
    canvas.style.height = ch + 'px';
    var dw = Math.round(cw * ratio), dh = Math.round(ch * ratio);
    if (part.k === k && canvas.width === dw && canvas.height === dh) return;
    part.k = k;
    canvas.width = dw;
    canvas.height = dh;
    show(id);
  },
  $sizeCanvas__deps: ['$parts', '$elements', '$laidOut', '$cssStep', '$show'],

  // A press of a mouse button, or a touch or a pen on the canvas, at the
  // picture pixel under it: each a k x k block of device pixels from the
  // canvas's corner.
  $press: function (id, e) {
    var part = parts[id], canvas = elements[id];
    var button = e.button === 0 ? 0 : e.button === 2 ? 1 : e.button === 1 ? 2 : -1;
    if (button < 0) return;
    // An area without pixels in one direction (a window made 0 high) still
    // takes the press, at 0 in that direction, as the desktops pass it on.
    var r = canvas.getBoundingClientRect();
    var w = part.rect[2], h = part.rect[3];
    var perCss = canvas.width > 0 && r.width > 0 ? canvas.width / r.width / (part.k || 1) : 1;
    var x = r.width > 0 ? Math.floor((e.clientX - r.left) * perCss + 1e-6) : 0;
    var y = r.height > 0 ? Math.floor((e.clientY - r.top) * perCss + 1e-6) : 0;
    x = Math.max(Math.min(x, w - 1), 0);
    y = Math.max(Math.min(y, h - 1), 0);
    // The second press of a double click: the same button soon after, close by.
    var now = e.timeStamp, last = part.lastPress, double = false;
    if (last && last.button === button && now - last.time < 500 &&
        Math.abs(last.x - x) <= 4 && Math.abs(last.y - y) <= 4) {
      double = true;
      part.lastPress = null;
    } else {
      part.lastPress = {button: button, time: now, x: x, y: y};
    }
    var held = e.buttons || (button === 0 ? 1 : button === 1 ? 2 : 4);
    var flags = (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.ctrlKey ? 4 : 0) |
                (held & 1 ? 8 : 0) | (held & 2 ? 16 : 0) | (held & 4 ? 32 : 0) |
                (double ? 64 : 0);
    send(id, MOUSE_DOWN, x, y, button | (flags << 2));
  },
  $press__deps: ['$parts', '$elements', '$send', '$MOUSE_DOWN'],

  // A finger picks when it lifts, where it first touched: a tap. The canvas
  // lets the browser pan and zoom the page (touch-action: manipulation), and
  // the browser says when a touch became a swipe or a pinch: it cancels the
  // pointer. A finger that moved more than TAP_SLOP CSS pixels, or a second
  // finger on the picture, makes the touch a gesture too; a gesture picks
  // nothing.
  $touchDown: function (id, e) {
    var part = parts[id];
    part.touch = e.isPrimary && e.button === 0 ? {pointerId: e.pointerId, down: e} : null;
  },
  $touchDown__deps: ['$parts'],

  $touchMove: function (id, e) {
    var touch = parts[id].touch;
    if (!touch || touch.pointerId !== e.pointerId) return;
    if (Math.hypot(e.clientX - touch.down.clientX, e.clientY - touch.down.clientY) > TAP_SLOP) {
      parts[id].touch = null;
    }
  },
  $touchMove__deps: ['$parts', '$TAP_SLOP'],

  $touchUp: function (id, e) {
    var touch = parts[id].touch;
    if (!touch || touch.pointerId !== e.pointerId) return;
    parts[id].touch = null;
    press(id, touch.down);
  },
  $touchUp__deps: ['$parts', '$press'],

  AskPaint: function (id) {
    if (!paintsAsked.length) requestAnimationFrame(paintAsked);
    paintsAsked.push(id);
  },
  AskPaint__deps: ['$paintsAsked', '$paintAsked'],

  // The repaints that wait, now: at the frame, or when a test program lets
  // the events that wait run.
  $paintAsked: function () {
    var ids = paintsAsked;
    paintsAsked = [];
    ids.forEach(function (id) { if (elements[id]) send(id, PAINT); });
  },
  $paintAsked__deps: ['$paintsAsked', '$elements', '$send', '$PAINT'],

  // The pixels come as R, G, B, A bytes, the image data's own order, which
  // the module writes (a loop here cost some 30 ms at the first paint, before
  // the script engine had compiled it): w x h of them at `rgba` in the
  // module's memory.
  $imageData: function (context, bytes, w, h) {
    var image = context.createImageData(w, h);
    image.data.set(bytes);
    return image;
  },

  // The picture is kept (part.picture: its image data, or 'white') for the
  // canvas to show again after a layout resized it.
  PaintRgba: function (id, rgba, w, h) {
    var bytes = HEAPU8.subarray(rgba, rgba + w * h * 4);
    parts[id].picture = w > 0 && h > 0 ? imageData(parts[id].context, bytes, w, h) : null;
    show(id);
  },
  PaintRgba__deps: ['$parts', '$imageData', '$show'],

  // Opaque white all over, the same pixels as a white buffer's.
  PaintWhite: function (id, w, h) {
    parts[id].picture = w > 0 && h > 0 ? 'white' : null;
    show(id);
  },
  PaintWhite__deps: ['$parts', '$show'],

  // The picture on the canvas in k x k blocks: at k = 1 its pixels as they
  // are; else through a canvas of the picture's size, enlarged without
  // smoothing.
  $show: function (id) {
    var part = parts[id], canvas = elements[id], context = part.context, picture = part.picture;
    if (!picture || !canvas.width || !canvas.height) return;
    var k = part.k || 1;
    if (picture === 'white') {
      context.fillStyle = '#fff';
      context.fillRect(0, 0, canvas.width, canvas.height);
      return;
    }
    if (k === 1) {
      context.putImageData(picture, 0, 0);
      return;
    }
    if (!part.source) part.source = document.createElement('canvas');
    var source = part.source;
    if (source.width !== picture.width) source.width = picture.width;
    if (source.height !== picture.height) source.height = picture.height;
    source.getContext('2d').putImageData(picture, 0, 0);
    context.imageSmoothingEnabled = false;
    context.drawImage(source, 0, 0, picture.width * k, picture.height * k);
  },
  $show__deps: ['$parts', '$elements'],

  CopyOnCtrlC: function (form, image) { parts[form].copy = image; },
  CopyOnCtrlC__deps: ['$parts'],

  // The picture at its design size as a PNG on the clipboard.
  CopyRgba: function (rgba, w, h) {
    var bytes = HEAPU8.slice(rgba, rgba + w * h * 4);
    var canvas = document.createElement('canvas');
    canvas.width = w;
    canvas.height = h;
    var context = canvas.getContext('2d');
    context.putImageData(imageData(context, bytes, w, h), 0, 0);
    clipboard.writePicture(canvas);
  },
  CopyRgba__deps: ['$imageData', '$clipboard'],

  // A text's cell in the label font: the advance by the font's height, the
  // baseline at its ascent, and a pixel ink where the glyphs made it darker
  // than half way from white to black. One byte a pixel, in the module's
  // memory, which the module frees.
  ShapeText: function (s, widthPtr, heightPtr) {
    s = UTF8ToString(s);
    if (!glyphCanvas) glyphCanvas = document.createElement('canvas');
    var context = glyphCanvas.getContext('2d', {willReadFrequently: true});
    context.font = LABEL_FONT;
    var m = context.measureText(s), box = fontBox(context, m);
    var ascent = box[0], descent = box[1];
    var w = Math.round(m.width), h = ascent + descent;
    HEAP32[widthPtr >> 2] = w;
    HEAP32[heightPtr >> 2] = h;
    if (w <= 0 || h <= 0) return 0;
    if (glyphCanvas.width < w) glyphCanvas.width = w;
    if (glyphCanvas.height < h) glyphCanvas.height = h;
    context.font = LABEL_FONT;
    context.fillStyle = '#fff';
    context.fillRect(0, 0, w, h);
    context.fillStyle = '#000';
    context.textBaseline = 'alphabetic';
    context.fillText(s, 0, ascent);
    var d = context.getImageData(0, 0, w, h).data;
    var p = _malloc(w * h);
    for (var i = 0; i < w * h; ++i) HEAPU8[p + i] = d[i * 4 + 1] < 128 ? 1 : 0;
    keepSplitStrokes(d, p, w, h);
    return p;
  },
  ShapeText__deps: ['$glyphCanvas', '$LABEL_FONT', '$fontBox', '$keepSplitStrokes'],

  // A stroke one pixel thick that the browser drew across two pixels, each
  // lighter than half (Chromium leaves its fonts unhinted at a device pixel
  // ratio above 1, so the minus of "-4" falls between two rows and the "1"
  // of "-1" between two columns), inks the darker of the two where together
  // they hold three quarters of a pixel's ink: the stroke stays, one pixel
  // thick, and the faint edges of a stroke already inked stay white.
  $keepSplitStrokes: function (d, p, w, h) {
    function ink(i) { return 255 - d[i * 4 + 1]; }
    for (var y = 0; y < h; ++y) {
      for (var x = 0; x < w; ++x) {
        var i = y * w + x;
        if (HEAPU8[p + i]) continue;
        [[x + 1 < w, i + 1], [y + 1 < h, i + w]].forEach(function (pair) {
          var j = pair[1];
          if (!pair[0] || HEAPU8[p + j] || ink(i) + ink(j) < 192) return;
          HEAPU8[p + (ink(i) >= ink(j) ? i : j)] = 1;
        });
      }
    }
  },

  // The label font's ascent and descent in whole pixels: its font box where
  // the browser measures one (TextMetrics' fontBoundingBox*, from 2023, so
  // not in Firefox ESR 115), else the ink of "Hg|" (the tallest ascender and
  // the deepest descender), measured once, so that every label's cell is as
  // high.
  $fallbackBox: null,
  $fontBox: function (context, m) {
    if (typeof m.fontBoundingBoxAscent === 'number' && typeof m.fontBoundingBoxDescent === 'number') {
      return [Math.ceil(m.fontBoundingBoxAscent), Math.ceil(m.fontBoundingBoxDescent)];
    }
    if (!fallbackBox) {
      var ink = context.measureText('Hg|');
      fallbackBox = typeof ink.actualBoundingBoxAscent === 'number'
          ? [Math.ceil(ink.actualBoundingBoxAscent) + 1, Math.ceil(ink.actualBoundingBoxDescent) + 1]
          : [Math.ceil(parseFloat(LABEL_FONT) * 0.9), Math.ceil(parseFloat(LABEL_FONT) * 0.25)];
    }
    return fallbackBox;
  },
  $fontBox__deps: ['$fallbackBox', '$LABEL_FONT']
});
