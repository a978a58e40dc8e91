// The page's side of the web platform, put in front of the module's script
// at the link: the windows, the controls and the error box as the page's own
// elements, known to the module by number, and the page's events handed to
// the module's one entry, trigon_event. What the events mean is left to the
// module; the look to trigon.css.
var TrigonPage = (function () {
  'use strict';

  // The event kinds, as the module numbers them (platform/web/Page.h).
  var CLICK = 0, CLOSE = 1, MOUSE_DOWN = 2, PAINT = 3, COPY = 4;
  // The kinds of control elements.
  var BUTTON = 0, EDIT = 1, CHECK_BOX = 2, STATIC_TEXT = 3, IMAGE = 4;
  // The canvas's label font: the page's own sans-serif at the design's size.
  var LABEL_FONT = '11px sans-serif';

  // The module's script, read while it runs for the first time: the title
  // rule reads its file name.
  var scriptPath = typeof document !== 'undefined' && document.currentScript
      ? document.currentScript.src : '';

  var elements = [];  // by number: a form's frame or a control's element
  var parts = [];     // by number: what goes with it
  var desktop = null;
  var finished = false;  // the windows gone: nothing more to lay out, nor to ask the module
  var raised = 0;     // the stacking order's top
  var dialogs = [];   // error boxes waiting for the one that shows
  var dialogOpen = false;
  var glyphCanvas = null;
  var paintsAsked = [];  // images that repaint at the next frame
  var forms = [];     // the forms' numbers, in the order they were made
  var laidOut = {width: -1, ratio: -1};  // what the last layout was for
  var watchedRatio = -1;  // the ratio whose change is listened for
  var status = null;  // the live region that speaks each new description
  var inEvent = 0;    // inside an event of the page's (not the start)
  var leaving = false;  // Escape was pressed: the next Tab leaves Trigon

  // A frame's parts around its client area, in CSS pixels (trigon.css).
  var BORDER = 1, CAPTION = 22;
  // Between windows and the viewport's edge, where the design's places do not fit.
  var GAP = 8;
  // A finger that moves further than this (CSS pixels) before it lifts swipes.
  var TAP_SLOP = 10;

  // The browser's clipboard, which answers later: a text read hands it to
  // `done`, a picture is written from a canvas. Test programs put a record
  // of their own in its place (useClipboard), which answers at once.
  var clipboard = {
    readText: function (done) {
      if (!navigator.clipboard || !navigator.clipboard.readText) return;
      navigator.clipboard.readText().then(done, function () {});
    },
    writePicture: function (canvas) {
      if (!navigator.clipboard || typeof ClipboardItem === 'undefined') return;
      // The image is handed over as a promise, which keeps the key's
      // permission to write.
      var png = new Promise(function (resolve) { canvas.toBlob(resolve, 'image/png'); });
      navigator.clipboard.write([new ClipboardItem({'image/png': png})]).catch(function () {});
    }
  };

  function add(element, part) {
    var id = elements.length;
    elements.push(element);
    parts.push(part);
    element.trigonId = id;
    return id;
  }

  // Hands an event to the module. The end of the program unwinds from inside
  // the module as an exception of the runtime's, which ends here.
  function send(id, kind, x, y, flags) {
    ++inEvent;
    try {
      _trigon_event(id, kind, x | 0, y | 0, flags | 0);
    } catch (e) {
      if (e === 'unwind' || (typeof ExitStatus !== 'undefined' && e instanceof ExitStatus)) return;
      throw e;
    } finally {
      --inEvent;
    }
  }

  function css(color) {
    return 'rgb(' + (color & 255) + ',' + ((color >> 8) & 255) + ',' + ((color >> 16) & 255) + ')';
  }

  function place(element, l, t, w, h) {
    element.style.left = l + 'px';
    element.style.top = t + 'px';
    element.style.width = w + 'px';
    element.style.height = h + 'px';
  }

  var encoder = new TextEncoder(), decoder = new TextDecoder();

  // A text in memory of the module's allocator, which the module frees:
  // UTF-8 and whole, a NUL in it included, its length in bytes written at
  // `lengthPtr` (where not 0); a lone surrogate, which UTF-8 cannot hold,
  // becomes U+FFFD, as it counts in `characters`.
  function newText(s, lengthPtr) {
    var bytes = encoder.encode(s);
    var p = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, p);
    HEAPU8[p + bytes.length] = 0;
    if (lengthPtr) HEAP32[lengthPtr >> 2] = bytes.length;
    return p;
  }

  // A text of the module's, `bytes` long, NULs and all.
  function readText(p, bytes) {
    return decoder.decode(HEAPU8.subarray(p, p + bytes));
  }

  // The page's layout, again whenever the viewport's width or the device's
  // pixel ratio changes (a rotation, a resize, the browser's zoom). The
  // panel and every control are laid out in CSS pixels, so they follow the
  // browser's zoom as any page's text does. A form that holds a picture shows
  // it in whole k x k blocks of device pixels: k the largest whole number not
  // above the pixel ratio at which the form still fits the viewport's width
  // (at least 1), its client area scaled by k / ratio. On a phone of 390 CSS
  // pixels at ratio 3, k is 2 and the plane's 466 picture pixels take 932
  // device pixels, 310.67 CSS pixels.
  //
  // The windows stand at the design's places where those fit the width; else
  // side by side from the left edge; else one above the other, each centred,
  // in the design's order from left to right (the panel first: the work
  // starts there, and the picture then stands right below its Draw button).
  function layout() {
    if (!desktop || finished) return;
    var ratio = window.devicePixelRatio || 1;
    var width = document.documentElement.clientWidth || window.innerWidth;
    laidOut = {width: width, ratio: ratio};
    var list = forms.filter(function (id) { return elements[id]; });
    // A ratio a hair under a whole number (1.9999999 from a zoom) counts as it.
    var k = _trigon_whole_scale(ratio + 1e-6);
    for (; k > 1; --k) {
      var fit = list.every(function (id) {
        return !parts[id].pictured || outerWidth(id, k / ratio) + 2 * GAP <= width;
      });
      if (fit) break;
    }
    list.forEach(function (id) {
      parts[id].k = parts[id].pictured ? k : 1;
      sizeClient(id, parts[id].pictured ? k / ratio : 1);
    });
    var order = list.slice().sort(function (a, b) { return parts[a].place[0] - parts[b].place[0]; });
    var sizes = order.map(function (id) {
      return [outerWidth(id, parts[id].scale), parts[id].size[1] * parts[id].scale + CAPTION + 2 * BORDER];
    });
    var places = order.map(function (id) { return parts[id].place; });
    var designFits = order.every(function (id, i) { return places[i][0] + sizes[i][0] <= width; });
    var sideBySide = sizes.reduce(function (sum, s) { return sum + s[0] + GAP; }, GAP) <= width;
    var x = GAP, y = GAP;
    order.forEach(function (id, i) {
      var frame = elements[id];
      if (designFits) {
        frame.style.left = places[i][0] + 'px';
        frame.style.top = places[i][1] + 'px';
      } else if (sideBySide) {
        frame.style.left = x + 'px';
        frame.style.top = GAP + 'px';
        x += sizes[i][0] + GAP;
      } else {
        frame.style.left = Math.max(GAP, Math.floor((width - sizes[i][0]) / 2)) + 'px';
        frame.style.top = y + 'px';
        y += sizes[i][1] + GAP;
      }
    });
    if (Math.abs(ratio - Math.round(ratio)) > 1e-6) list.forEach(function (id) { align(id, ratio); });
    if (window.matchMedia && watchedRatio !== ratio) {
      watchedRatio = ratio;
      matchMedia('(resolution: ' + ratio + 'dppx)').addEventListener('change', relayout, {once: true});
    }
  }

  function relayout() {
    var width = document.documentElement.clientWidth || window.innerWidth;
    if (width !== laidOut.width || (window.devicePixelRatio || 1) !== laidOut.ratio) layout();
  }

  function outerWidth(id, scale) { return parts[id].size[0] * scale + 2 * BORDER; }

  // The client area at its design size times the scale, and its controls at
  // their places times the scale (not a CSS transform: at 1.1 its scale
  // times the ratio is not exactly 1, and Chromium resamples the layer).
  // Chromium lays out in 64ths of a CSS pixel: at 2.625, 932 device pixels
  // are 355.0476 CSS pixels, which it would round down to 355.03125. Each
  // size is rounded up to a 64th, so that a picture's client area clips none
  // of its k x k blocks.
  function sizeClient(id, scale) {
    var part = parts[id];
    part.scale = scale;
    part.client.style.width = up64(part.size[0] * scale) + 'px';
    part.client.style.height = up64(part.size[1] * scale) + 'px';
    for (var i = 0; i < parts.length; ++i) {
      if (elements[i] && parts[i].form === id) placeControl(i);
    }
  }

  function placeControl(id) {
    var b = parts[id].rect, s = parts[parts[id].form].scale;
    place(elements[id], b[0] * s, b[1] * s, up64(b[2] * s), up64(b[3] * s));
    if (parts[id].kind === IMAGE) sizeCanvas(id);
  }

  // A picture's canvas is sized in whole CSS pixels that are whole device
  // pixels too, its buffer a pixel a device pixel, and the picture drawn in
  // its top-left corner in k x k blocks; the client area, the picture's
  // exact size, clips the rest. Chromium draws a canvas whose CSS size is a
  // fraction (233 x 226.5 CSS pixels for 466 x 453 device pixels at ratio 2,
  // with k = 1) with a row stretched, whatever its device size: so no canvas
  // is given one. At ratio 1 the canvas is the picture's size, as before.
  function sizeCanvas(id) {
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
  }

  function up64(v) { return Math.ceil(v * 64 - 1e-6) / 64; }

  // At a fractional ratio, moves a picture's form by a few CSS pixels at
  // most so that its client area starts on a whole CSS pixel that is also a
  // whole device pixel (at 1.5, every 2 CSS pixels; at 1.1, every 10), where
  // its canvas can be drawn exactly (sizeCanvas); a mouse whose events carry
  // whole CSS pixels then reaches the same picture pixels on every layout.
  // The browser's own rounding (a 1 CSS pixel border is 1 device pixel at
  // 1.5) is measured, not assumed.
  function align(id, ratio) {
    var part = parts[id];
    if (!part.pictured) return;
    var step = cssStep(ratio);
    var frame = elements[id], origin = desktop.getBoundingClientRect();
    var r = part.client.getBoundingClientRect();
    var dx = r.left - origin.left, dy = r.top - origin.top;
    var nx = Math.round(dx / step) * step, ny = Math.round(dy / step) * step;
    frame.style.left = parseFloat(frame.style.left) + nx - dx + 'px';
    frame.style.top = parseFloat(frame.style.top) + ny - dy + 'px';
  }

  // The fewest whole CSS pixels that are also whole device pixels: 1 at a
  // whole ratio, 2 at 1.5, 4 at 1.25 and 1.75, 8 at 2.625, 10 at 1.1 (and 1
  // where none is within 16).
  function cssStep(ratio) {
    for (var n = 1; n <= 16; ++n) {
      if (Math.abs(n * ratio - Math.round(n * ratio)) < 1e-4) return n;
    }
    return 1;
  }

  function start() {
    desktop = document.getElementById('trigon-desktop');
    if (!desktop) {
      desktop = document.createElement('main');
      desktop.id = 'trigon-desktop';
      document.body.append(desktop);
    }
    var keys = document.createElement('p');
    keys.id = 'trigon-keys';
    keys.className = 'trigon-unseen';
    keys.textContent = 'Escape, then Tab, leaves Trigon.';
    desktop.after(keys);
    // Each new description of a picture, spoken once, politely, where the
    // focus stays; and the end.
    status = document.createElement('div');
    status.id = 'trigon-status';
    status.className = 'trigon-unseen';
    status.setAttribute('role', 'status');
    status.setAttribute('aria-live', 'polite');
    document.body.append(status);
    window.addEventListener('resize', relayout);
    // The active window is the one with the focus; its caption says so.
    document.addEventListener('focusin', markActive);
    document.addEventListener('focusout', function () { setTimeout(markActive, 0); });
  }

  function formOf(element) {
    for (var e = element; e; e = e.parentElement) {
      if (e.classList && e.classList.contains('form') && e.trigonId !== undefined) return e.trigonId;
    }
    return -1;
  }

  function markActive() {
    var active = formOf(document.activeElement);
    for (var i = 0; i < elements.length; ++i) {
      if (elements[i] && parts[i].kind === 'form') {
        elements[i].classList.toggle('active', i === active);
      }
    }
  }

  function raise(form) {
    elements[form].style.zIndex = String(++raised);
  }

  // Tab and Shift+Tab walk the form's own order, the last back to the first;
  // Return on a button clicks it once, not again while the key repeats (a
  // field takes no Return: there is no default button); Ctrl+C copies the
  // picture where the form has one.
  //
  // The ring keeps the keyboard inside Trigon, so Escape, then Tab (or
  // Shift+Tab) leaves it for the rest of a page that holds it, as the page
  // says (#trigon-keys); a form without a control to take the focus (the
  // plane) hands Tab to one that has.
  function key(form, e) {
    var part = parts[form];
    var wasLeaving = leaving;
    // (Shift alone, on its way to Shift+Tab, keeps an Escape's leave.)
    if (e.key !== 'Shift') leaving = e.key === 'Escape' && !e.ctrlKey && !e.altKey && !e.metaKey;
    if (e.key === 'Tab' && !e.ctrlKey && !e.altKey && !e.metaKey) {
      if (wasLeaving) {
        // The browser's own Tab moves on from the document's last element in
        // its order (Shift+Tab: its first), out of the document: into the
        // page that frames Trigon, or the browser's own bar. From an element
        // outside the order, both browsers would go to the first one.
        var all = Array.prototype.filter.call(
            document.querySelectorAll('button, input, [tabindex]'), function (el) {
              return el.tabIndex >= 0 && !el.disabled && el.getClientRects().length > 0;
            });
        if (all.length) all[e.shiftKey ? 0 : all.length - 1].focus({preventScroll: true});
        return;
      }
      e.preventDefault();
      var order = part.order.filter(function (id) {
        return elements[id] && !elements[id].disabled;
      });
      if (!order.length) {
        var other = forms.find(function (id) {
          return id !== form && elements[id] && !elements[id].hidden && parts[id].order.length;
        });
        if (other !== undefined) activate(other);
        return;
      }
      var at = order.indexOf(document.activeElement ? document.activeElement.trigonId : -1);
      var next = at < 0 ? (e.shiftKey ? order.length - 1 : 0)
                        : (at + (e.shiftKey ? order.length - 1 : 1)) % order.length;
      var target = elements[order[next]];
      target.focus();
      if (parts[order[next]].kind === EDIT) target.select();
      return;
    }
    var plain = !e.ctrlKey && !e.altKey && !e.shiftKey && !e.metaKey;
    if (e.key === 'Enter' && plain && e.target.trigonId !== undefined &&
        parts[e.target.trigonId].kind === BUTTON) {
      e.preventDefault();
      if (!e.repeat) e.target.click();
      return;
    }
    if (part.copy >= 0 && e.ctrlKey && !e.shiftKey && !e.altKey && !e.metaKey &&
        (e.code === 'KeyC' || e.key === 'c' || e.key === 'C')) {
      e.preventDefault();
      send(part.copy, COPY);
    }
  }

  // A window that gets the focus as a whole (a press on its background or
  // caption) hands it to the control that had it when the window was left.
  function focusIn(form, e) {
    var part = parts[form];
    raise(form);
    if (e.target === elements[form]) {
      if (part.last >= 0 && elements[part.last]) elements[part.last].focus();
    } else if (e.target.trigonId !== undefined) {
      part.last = e.target.trigonId;
    }
  }

  // The caption drags its window.
  function dragByCaption(frame, bar) {
    bar.addEventListener('pointerdown', function (e) {
      if (e.button !== 0 || e.target.tagName === 'BUTTON') return;
      var zoom = frame.getBoundingClientRect().width / frame.offsetWidth || 1;
      var x0 = e.clientX, y0 = e.clientY;
      var l0 = parseFloat(frame.style.left), t0 = parseFloat(frame.style.top);
      bar.setPointerCapture(e.pointerId);
      function move(m) {
        frame.style.left = Math.round(l0 + (m.clientX - x0) / zoom) + 'px';
        frame.style.top = Math.max(0, Math.round(t0 + (m.clientY - y0) / zoom)) + 'px';
      }
      function up() {
        bar.removeEventListener('pointermove', move);
        bar.removeEventListener('pointerup', up);
        bar.removeEventListener('pointercancel', up);
      }
      bar.addEventListener('pointermove', move);
      bar.addEventListener('pointerup', up);
      bar.addEventListener('pointercancel', up);
    });
  }

  function createForm(caption, l, t, w, h, color, font) {
    var frame = document.createElement('section');
    frame.className = 'form';
    frame.tabIndex = -1;
    frame.hidden = true;
    frame.style.left = l + 'px';
    frame.style.top = t + 'px';
    var bar = document.createElement('div');
    bar.className = 'caption';
    var title = document.createElement('span');
    title.className = 'title';
    title.textContent = caption;
    var close = document.createElement('button');
    close.type = 'button';
    close.className = 'close';
    close.tabIndex = -1;
    close.setAttribute('aria-label', 'Close');
    close.textContent = '\u00d7';
    bar.append(title, close);
    var client = document.createElement('div');
    client.className = 'client';
    client.style.fontSize = font + 'px';
    if (color >= 0) client.style.background = css(color);
    frame.append(bar, client);
    var id = add(frame, {kind: 'form', client: client, title: title, order: [],
                         last: -1, copy: -1, place: [l, t], size: [w, h], scale: 1,
                         pictured: false});
    sizeClient(id, 1);
    forms.push(id);
    title.id = 'trigon-caption-' + id;
    // The close box is named by its window: "Close Graphic Plane".
    close.id = 'trigon-close-' + id;
    close.setAttribute('aria-labelledby', close.id + ' ' + title.id);
    frame.setAttribute('role', 'region');
    frame.setAttribute('aria-labelledby', title.id);
    frame.setAttribute('aria-describedby', 'trigon-keys');
    close.addEventListener('click', function () { send(id, CLOSE); });
    // The close box takes no focus: the window's control keeps it.
    close.addEventListener('mousedown', function (e) { e.preventDefault(); });
    frame.addEventListener('keydown', function (e) { key(id, e); });
    frame.addEventListener('focusin', function (e) { focusIn(id, e); });
    frame.addEventListener('pointerdown', function () { raise(id); }, true);
    dragByCaption(frame, bar);
    desktop.append(frame);
    return id;
  }

  function showForm(id, visible) {
    elements[id].hidden = !visible;
    if (visible) {
      raise(id);
      layout();
    }
  }

  function activate(id) {
    var part = parts[id];
    raise(id);
    if (part.last >= 0 && elements[part.last]) {
      elements[part.last].focus();
    } else {
      elements[id].focus();
    }
    markActive();
  }

  function focusedIn(form) {
    var active = document.activeElement;
    if (active && active.trigonId !== undefined && formOf(active) === form &&
        active.trigonId !== form) {
      return active.trigonId;
    }
    return parts[form].last;
  }

  function createControl(form, kind, l, t, w, h, text, font, checked) {
    var element, part = {kind: kind, form: form, caption: text, rect: [l, t, w, h]};
    if (kind === BUTTON) {
      element = document.createElement('button');
      element.type = 'button';
      element.textContent = text;
    } else if (kind === EDIT) {
      element = document.createElement('input');
      element.type = 'text';
      element.value = text;
      element.autocomplete = 'off';
      element.spellcheck = false;
      element.setAttribute('autocapitalize', 'off');
    } else if (kind === CHECK_BOX) {
      element = document.createElement('input');
      element.type = 'checkbox';
      element.checked = checked;
    } else if (kind === STATIC_TEXT) {
      element = document.createElement('div');
      element.className = 'static';
      element.textContent = text;
    } else {
      element = document.createElement('canvas');
      element.width = 0;
      element.height = 0;
      element.setAttribute('role', 'img');
      part.description = document.createElement('div');
      part.description.hidden = true;
    }
    if (kind !== STATIC_TEXT && kind !== IMAGE) element.tabIndex = 0;
    element.style.fontSize = font + 'px';
    var id = add(element, part);
    var client = parts[form].client;
    client.append(element);
    placeControl(id);
    if (kind === BUTTON) {
      element.addEventListener('click', function () { send(id, CLICK); });
    } else if (kind === EDIT) {
      // A paste, or a drop, keeps the first line of the text, in place of
      // the selection.
      element.addEventListener('paste', function (e) {
        e.preventDefault();
        insertLine(element, e.clipboardData ? e.clipboardData.getData('text/plain') : '');
      });
      element.addEventListener('drop', function (e) {
        var dropped = e.dataTransfer ? e.dataTransfer.getData('text/plain') : '';
        if (!dropped) return;
        e.preventDefault();
        element.focus();
        insertLine(element, dropped);
      });
    } else if (kind === IMAGE) {
      part.description.id = 'trigon-description-' + id;
      element.setAttribute('aria-describedby', part.description.id);
      client.append(part.description);
      part.context = element.getContext('2d');
      part.lastPress = null;
      part.touch = null;
      if (!parts[form].pictured) {
        parts[form].pictured = true;
        layout();
      }
      element.addEventListener('pointerdown', function (e) {
        if (e.pointerType === 'touch') touchDown(id, e); else press(id, e);
      });
      element.addEventListener('pointermove', function (e) { touchMove(id, e); });
      element.addEventListener('pointerup', function (e) { touchUp(id, e); });
      element.addEventListener('pointercancel', function () { part.touch = null; });
      element.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    }
    return id;
  }

  function insertLine(element, text) {
    var cut = text.search(/[\r\n]/);
    if (cut >= 0) text = text.slice(0, cut);
    element.setRangeText(text, element.selectionStart, element.selectionEnd, 'end');
    element.dispatchEvent(new Event('input', {bubbles: true}));
  }

  // A press of a mouse button, or a touch or a pen on the canvas, at the
  // picture pixel under it: each a k x k block of device pixels from the
  // canvas's corner.
  function press(id, e) {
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
  }

  // A finger picks when it lifts, where it first touched: a tap. The canvas
  // lets the browser pan and zoom the page (touch-action: manipulation), and
  // the browser says when a touch became a swipe or a pinch: it cancels the
  // pointer. A finger that moved more than TAP_SLOP CSS pixels, or a second
  // finger on the picture, makes the touch a gesture too; a gesture picks
  // nothing.
  function touchDown(id, e) {
    var part = parts[id];
    part.touch = e.isPrimary && e.button === 0 ? {pointerId: e.pointerId, down: e} : null;
  }

  function touchMove(id, e) {
    var touch = parts[id].touch;
    if (!touch || touch.pointerId !== e.pointerId) return;
    if (Math.hypot(e.clientX - touch.down.clientX, e.clientY - touch.down.clientY) > TAP_SLOP) {
      parts[id].touch = null;
    }
  }

  function touchUp(id, e) {
    var touch = parts[id].touch;
    if (!touch || touch.pointerId !== e.pointerId) return;
    parts[id].touch = null;
    press(id, touch.down);
  }

  function setBounds(id, l, t, w, h) {
    parts[id].rect = [l, t, w, h];
    placeControl(id);
  }

  function text(id) {
    var part = parts[id], element = elements[id];
    if (part.kind === 'form') return part.title.textContent;
    if (part.kind === EDIT) return element.value;
    if (part.kind === CHECK_BOX) return part.caption;
    return element.textContent;
  }

  function setText(id, s) {
    var part = parts[id], element = elements[id];
    if (part.kind === EDIT) {
      element.value = s;
    } else if (part.kind === 'form') {
      part.title.textContent = s;
    } else if (part.kind === CHECK_BOX) {
      part.caption = s;
    } else {
      element.textContent = s;
    }
  }

  // The caret in characters, where the field counts UTF-16 units: a pair of
  // surrogates is one character, and so is a lone one (U+FFFD to the
  // module).
  function characters(s, units) {
    var n = 0;
    for (var i = 0; i < units; ++i, ++n) {
      if (paired(s, i) && i + 1 < units) ++i;
    }
    return n;
  }

  function units(s, count) {
    var i = 0;
    for (var n = 0; n < count && i < s.length; ++n) i += paired(s, i) ? 2 : 1;
    return i;
  }

  // Whether the unit at i begins a surrogate pair.
  function paired(s, i) {
    var c = s.charCodeAt(i), d = s.charCodeAt(i + 1);
    return c >= 0xD800 && c < 0xDC00 && d >= 0xDC00 && d < 0xE000;
  }

  function caret(id) {
    var element = elements[id];
    return characters(element.value, element.selectionEnd || 0);
  }

  function setCaret(id, count) {
    var element = elements[id];
    var at = units(element.value, count);
    element.setSelectionRange(at, at);
  }

  function selected(id) {
    var element = elements[id];
    return element.value.slice(element.selectionStart || 0, element.selectionEnd || 0);
  }

  function paste(id) {
    clipboard.readText(function (t) { if (elements[id]) insertLine(elements[id], t); });
  }

  // A control of a window that is not the active one takes the focus when
  // its window next is.
  function focus(id) {
    var form = parts[id].form;
    parts[form].last = id;
    var active = formOf(document.activeElement);
    if (!elements[form].hidden && (active === form || active < 0)) elements[id].focus();
  }

  function setTabOrder(ids) {
    if (!ids.length) return;
    parts[parts[ids[0]].form].order = ids;
  }

  function setName(id, name) {
    if (name) {
      elements[id].setAttribute('aria-label', name);
    } else {
      elements[id].removeAttribute('aria-label');
    }
  }

  // A new description is spoken once when a command made it; the one the
  // start sets is only there to be read.
  function setDescription(id, description) {
    parts[id].description.textContent = description;
    if (inEvent) announce(description);
  }

  function announce(s) {
    if (status && status.textContent !== s) status.textContent = s;
  }

  function askPaint(id) {
    if (!paintsAsked.length) requestAnimationFrame(paintAsked);
    paintsAsked.push(id);
  }

  // The repaints that wait, now: at the frame, or when a test program lets
  // the events that wait run.
  function paintAsked() {
    var ids = paintsAsked;
    paintsAsked = [];
    ids.forEach(function (id) { if (elements[id]) send(id, PAINT); });
  }

  // The pixels come as R, G, B, A bytes, the image data's own order, which
  // the module writes (a loop here cost some 30 ms at the first paint, before
  // the script engine had compiled it).
  function imageData(context, bytes, w, h) {
    var image = context.createImageData(w, h);
    image.data.set(bytes);
    return image;
  }

  // The picture is kept (part.picture: its image data, or 'white') for the
  // canvas to show again after a layout resized it.
  function paint(id, bytes, w, h) {
    parts[id].picture = w > 0 && h > 0 ? imageData(parts[id].context, bytes, w, h) : null;
    show(id);
  }

  // Opaque white all over, the same pixels as a white buffer's.
  function paintWhite(id, w, h) {
    parts[id].picture = w > 0 && h > 0 ? 'white' : null;
    show(id);
  }

  // The picture on the canvas in k x k blocks: at k = 1 its pixels as they
  // are; else through a canvas of the picture's size, enlarged without
  // smoothing.
  function show(id) {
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
  }

  function copyOnCtrlC(form, image) { parts[form].copy = image; }

  // The picture at its design size as a PNG on the clipboard.
  function copy(bytes, w, h) {
    var canvas = document.createElement('canvas');
    canvas.width = w;
    canvas.height = h;
    var context = canvas.getContext('2d');
    context.putImageData(imageData(context, bytes, w, h), 0, 0);
    clipboard.writePicture(canvas);
  }

  // A text's cell in the label font: the advance by the font's height, the
  // baseline at its ascent, and a pixel ink where the glyphs made it darker
  // than half way from white to black. One byte a pixel, in the module's
  // memory, which the module frees.
  function shape(s, widthPtr, heightPtr) {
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
  }

  // A stroke one pixel thick that the browser drew across two pixels, each
  // lighter than half (Chromium leaves its fonts unhinted at a device pixel
  // ratio above 1, so the minus of "-4" falls between two rows and the "1"
  // of "-1" between two columns), inks the darker of the two where together
  // they hold three quarters of a pixel's ink: the stroke stays, one pixel
  // thick, and the faint edges of a stroke already inked stay white.
  function keepSplitStrokes(d, p, w, h) {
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
  }

  // The label font's ascent and descent in whole pixels: its font box where
  // the browser measures one (TextMetrics' fontBoundingBox*, from 2023, so
  // not in Firefox ESR 115), else the ink of "Hg|" (the tallest ascender and
  // the deepest descender), measured once, so that every label's cell is as
  // high.
  var fallbackBox = null;
  function fontBox(context, m) {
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
  }

  // The error box: the title as caption, a stop sign, the message and one OK
  // button, modal (the windows are inert while it shows), read as an alert;
  // Escape and Return close it, and the focus goes back where it was. A
  // second fault while it shows waits for it.
  function errorBox(caption, message) {
    if (dialogOpen) {
      dialogs.push([caption, message]);
      return;
    }
    dialogOpen = true;
    var previous = document.activeElement;
    var selection = previous && previous.setSelectionRange && previous.type === 'text'
        ? [previous.selectionStart, previous.selectionEnd] : null;
    var box = document.createElement('dialog');
    box.className = 'error-box';
    box.setAttribute('role', 'alertdialog');
    var bar = document.createElement('div');
    bar.className = 'caption';
    bar.id = 'trigon-error-caption';
    bar.textContent = caption;
    var body = document.createElement('div');
    body.className = 'body';
    // Made as elements, not from markup, which a page's Trusted Types policy
    // refuses.
    body.append(svg('svg', {'class': 'stop', viewBox: '0 0 32 32', 'aria-hidden': 'true'}, [
      svg('polygon', {points: '10,1 22,1 31,10 31,22 22,31 10,31 1,22 1,10', fill: '#d00',
                      stroke: '#800', 'stroke-width': '1'}),
      svg('path', {d: 'M10 10 L22 22 M22 10 L10 22', stroke: '#fff', 'stroke-width': '3.5',
                   'stroke-linecap': 'round'})]));
    var text = document.createElement('p');
    text.id = 'trigon-error-text';
    text.textContent = message;
    body.append(text);
    var buttons = document.createElement('div');
    buttons.className = 'buttons';
    var ok = document.createElement('button');
    ok.type = 'button';
    ok.textContent = 'OK';
    buttons.append(ok);
    box.append(bar, body, buttons);
    box.setAttribute('aria-labelledby', bar.id);
    box.setAttribute('aria-describedby', text.id);
    ok.addEventListener('click', function () { box.close(); });
    box.addEventListener('keydown', function (e) {
      if (e.key !== 'Enter') return;
      e.preventDefault();  // a held Return neither closes it nor clicks on
      if (!e.repeat) box.close();
    });
    box.addEventListener('close', function () {
      box.remove();
      dialogOpen = false;
      if (previous && previous.isConnected) {
        previous.focus();
        if (selection) previous.setSelectionRange(selection[0], selection[1]);
      }
      markActive();
      if (dialogs.length) errorBox.apply(null, dialogs.shift());
    });
    desktop.append(box);
    box.showModal();
    ok.focus();
  }

  function svg(name, attributes, children) {
    var element = document.createElementNS('http://www.w3.org/2000/svg', name);
    Object.keys(attributes).forEach(function (a) { element.setAttribute(a, attributes[a]); });
    (children || []).forEach(function (c) { element.append(c); });
    return element;
  }

  function setTitle(title) { document.title = title; }

  function scriptName() {
    try {
      return decodeURIComponent(new URL(scriptPath, location.href).pathname);
    } catch (e) {
      return scriptPath;
    }
  }

  // The program has ended: its windows leave the page, which says so where
  // the topmost of them stood, with the focus and aloud.
  function end() {
    finished = true;
    var top = Infinity, left = Infinity;
    for (var i = 0; i < elements.length; ++i) {
      if (elements[i] && parts[i].kind === 'form') {
        if (!elements[i].hidden && elements[i].offsetTop < top) {
          top = elements[i].offsetTop;
          left = elements[i].offsetLeft;
        }
        elements[i].remove();
      }
    }
    var box = desktop.querySelector('dialog');
    if (box) box.remove();
    var ended = document.getElementById('trigon-ended');
    if (!ended) {
      ended = document.createElement('p');
      ended.id = 'trigon-ended';
      ended.textContent = 'Trigon has ended. Reload the page to start it again.';
    }
    if (top === Infinity) top = left = GAP;
    ended.style.left = left + 'px';
    ended.style.top = top + 'px';
    ended.tabIndex = -1;
    desktop.append(ended);
    ended.hidden = false;
    ended.focus();
    announce(ended.textContent);
  }

  function destroy(id) {
    if (!elements[id]) return;
    elements[id].remove();
    if (parts[id].description) parts[id].description.remove();
    elements[id] = null;
  }

  return {
    start: start, scriptName: scriptName, newText: newText, readText: readText, setTitle: setTitle,
    errorBox: errorBox, end: end, createForm: createForm, showForm: showForm,
    formVisible: function (id) { return !elements[id].hidden; },
    setClientSize: function (id, w, h) {
      parts[id].size = [w, h];
      layout();
    },
    makeMain: function (id) { parts[id].main = true; },
    activate: activate, focusedIn: focusedIn, destroy: destroy, createControl: createControl,
    setBounds: setBounds, text: text, setText: setText, caret: caret, setCaret: setCaret,
    selected: selected, paste: paste,
    checked: function (id) { return elements[id].checked; },
    setChecked: function (id, c) { elements[id].checked = c; },
    hasFocus: function (id) { return document.activeElement === elements[id]; },
    focus: focus,
    click: function (id) { elements[id].click(); },
    setName: setName, setDescription: setDescription, setTabOrder: setTabOrder,
    askPaint: askPaint, paint: paint, paintWhite: paintWhite, copyOnCtrlC: copyOnCtrlC, copy: copy,
    shape: shape,
    // For test programs only (platform/web/Driver.cpp): an element by its
    // number, the repaints that wait, and a clipboard of their own.
    element: function (id) { return elements[id] || null; },
    paintAsked: paintAsked,
    useClipboard: function (record) { clipboard = record; }
  };
})();
