// The window manager: the page's desktop, the forms as frames in it, their
// layout to fit the viewport, activation and stacking, the caption's drag and
// the close box, and the end of the program. What the frames hold is left to
// the controls (PageControls.js) and the canvas (PageCanvas.js).
mergeInto(LibraryManager.library, {
  $desktop: null,
  $finished: false,  // the windows gone: nothing more to lay out, nor to ask the module
  $raised: 0,     // the stacking order's top
  $forms: [],     // the forms' numbers, in the order they were made
  $laidOut: {width: -1, ratio: -1},  // what the last layout was for
  $watchedRatio: -1,  // the ratio whose change is listened for
  $statusRegion: null,  // the live region that speaks each new description

  // A frame's parts around its client area, in CSS pixels (trigon.css).
  $BORDER: 1, $CAPTION: 22,
  // Between windows and the viewport's edge, where the design's places do not fit.
  $GAP: 8,

  $css: function (color) {
    return 'rgb(' + (color & 255) + ',' + ((color >> 8) & 255) + ',' + ((color >> 16) & 255) + ')';
  },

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
  $layout: function () {
    if (!desktop || finished) return;
    var ratio = window.devicePixelRatio || 1;
    var width = document.documentElement.clientWidth || window.innerWidth;
    laidOut = {width: width, ratio: ratio};
    var list = forms.filter(function (id) { return elements[id]; });
    // A ratio a hair under a whole number (1.9999999 from a zoom) counts as it.
    var k = _trigon_whole_scale(ratio + 1e-6);
    for (; k > 1; --k) {
      var fit = list.every(function (id) {
        return !parts[id].pictured || frameWidth(id, k / ratio) + 2 * GAP <= width;
      });
      if (fit) break;
    }
    list.forEach(function (id) {
      parts[id].k = parts[id].pictured ? k : 1;
      sizeClient(id, parts[id].pictured ? k / ratio : 1);
    });
    var order = list.slice().sort(function (a, b) { return parts[a].place[0] - parts[b].place[0]; });
    var sizes = order.map(function (id) {
      return [frameWidth(id, parts[id].scale), parts[id].size[1] * parts[id].scale + CAPTION + 2 * BORDER];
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
  },
  $layout__deps: ['$desktop', '$finished', '$laidOut', '$forms', '$elements', '$parts',
    '$frameWidth', '$GAP', '$sizeClient', '$CAPTION', '$BORDER', '$align', '$watchedRatio',
    '$relayout'],

  $relayout: function () {
    var width = document.documentElement.clientWidth || window.innerWidth;
    if (width !== laidOut.width || (window.devicePixelRatio || 1) !== laidOut.ratio) layout();
  },
  $relayout__deps: ['$laidOut', '$layout'],

  $frameWidth: function (id, scale) { return parts[id].size[0] * scale + 2 * BORDER; },
  $frameWidth__deps: ['$parts', '$BORDER'],

  // The client area at its design size times the scale, and its controls at
  // their places times the scale (not a CSS transform: at 1.1 its scale
  // times the ratio is not exactly 1, and Chromium resamples the layer).
  // Chromium lays out in 64ths of a CSS pixel: at 2.625, 932 device pixels
  // are 355.0476 CSS pixels, which it would round down to 355.03125. Each
  // size is rounded up to a 64th, so that a picture's client area clips none
  // of its k x k blocks.
  $sizeClient: function (id, scale) {
    var part = parts[id];
    part.scale = scale;
    part.client.style.width = up64(part.size[0] * scale) + 'px';
    part.client.style.height = up64(part.size[1] * scale) + 'px';
    for (var i = 0; i < parts.length; ++i) {
      if (elements[i] && parts[i].form === id) placeControl(i);
    }
  },
  $sizeClient__deps: ['$parts', '$up64', '$elements', '$placeControl'],

  $up64: function (v) { return Math.ceil(v * 64 - 1e-6) / 64; },

  // At a fractional ratio, moves a picture's form by a few CSS pixels at
  // most so that its client area starts on a whole CSS pixel that is also a
  // whole device pixel (at 1.5, every 2 CSS pixels; at 1.1, every 10), where
  // its canvas can be drawn exactly (sizeCanvas); a mouse whose events carry
  // whole CSS pixels then reaches the same picture pixels on every layout.
  // The browser's own rounding (a 1 CSS pixel border is 1 device pixel at
  // 1.5) is measured, not assumed.
  $align: function (id, ratio) {
    var part = parts[id];
    if (!part.pictured) return;
    var step = cssStep(ratio);
    var frame = elements[id], origin = desktop.getBoundingClientRect();
    var r = part.client.getBoundingClientRect();
    var dx = r.left - origin.left, dy = r.top - origin.top;
    var nx = Math.round(dx / step) * step, ny = Math.round(dy / step) * step;
    frame.style.left = parseFloat(frame.style.left) + nx - dx + 'px';
    frame.style.top = parseFloat(frame.style.top) + ny - dy + 'px';
  },
  $align__deps: ['$parts', '$cssStep', '$elements', '$desktop'],

  // The fewest whole CSS pixels that are also whole device pixels: 1 at a
  // whole ratio, 2 at 1.5, 4 at 1.25 and 1.75, 8 at 2.625, 10 at 1.1 (and 1
  // where none is within 16).
  $cssStep: function (ratio) {
    for (var n = 1; n <= 16; ++n) {
      if (Math.abs(n * ratio - Math.round(n * ratio)) < 1e-4) return n;
    }
    return 1;
  },

  StartPage: function () {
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
    statusRegion = document.createElement('div');
    statusRegion.id = 'trigon-status';
    statusRegion.className = 'trigon-unseen';
    statusRegion.setAttribute('role', 'status');
    statusRegion.setAttribute('aria-live', 'polite');
    document.body.append(statusRegion);
    window.addEventListener('resize', relayout);
    // The active window is the one with the focus; its caption says so.
    document.addEventListener('focusin', markActive);
    document.addEventListener('focusout', function () { setTimeout(markActive, 0); });
  },
  StartPage__deps: ['$desktop', '$statusRegion', '$relayout', '$markActive'],

  $formOf: function (element) {
    for (var e = element; e; e = e.parentElement) {
      if (e.classList && e.classList.contains('form') && e.trigonId !== undefined) return e.trigonId;
    }
    return -1;
  },

  $markActive: function () {
    var active = formOf(document.activeElement);
    for (var i = 0; i < elements.length; ++i) {
      if (elements[i] && parts[i].kind === 'form') {
        elements[i].classList.toggle('active', i === active);
      }
    }
  },
  $markActive__deps: ['$formOf', '$elements', '$parts'],

  $raise: function (form) {
    elements[form].style.zIndex = String(++raised);
  },
  $raise__deps: ['$elements', '$raised'],

  // A window that gets the focus as a whole (a press on its background or
  // caption) hands it to the control that had it when the window was left.
  $focusIn: function (form, e) {
    var part = parts[form];
    raise(form);
    if (e.target === elements[form]) {
      if (part.last >= 0 && elements[part.last]) elements[part.last].focus();
    } else if (e.target.trigonId !== undefined) {
      part.last = e.target.trigonId;
    }
  },
  $focusIn__deps: ['$parts', '$raise', '$elements'],

  // The caption drags its window.
  $dragByCaption: function (frame, bar) {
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
  },

  CreateForm: function (caption, l, t, w, h, color, font) {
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
    title.textContent = UTF8ToString(caption);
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
  },
  CreateForm__deps: ['$css', '$add', '$sizeClient', '$forms', '$send', '$CLOSE', '$key', '$focusIn',
    '$raise', '$dragByCaption', '$desktop'],

  ShowForm: function (id, visible) {
    elements[id].hidden = !visible;
    if (visible) {
      raise(id);
      layout();
    }
  },
  ShowForm__deps: ['$elements', '$raise', '$layout'],

  FormVisible: function (id) { return !elements[id].hidden; },
  FormVisible__deps: ['$elements'],

  SetClientSize: function (id, w, h) {
    parts[id].size = [w, h];
    layout();
  },
  SetClientSize__deps: ['$parts', '$layout'],


  ActivateForm: function (id) {
    var part = parts[id];
    raise(id);
    if (part.last >= 0 && elements[part.last]) {
      elements[part.last].focus();
    } else {
      elements[id].focus();
    }
    markActive();
  },
  ActivateForm__deps: ['$parts', '$raise', '$elements', '$markActive'],

  FocusedElement: function (form) {
    var active = document.activeElement;
    if (active && active.trigonId !== undefined && formOf(active) === form &&
        active.trigonId !== form) {
      return active.trigonId;
    }
    return parts[form].last;
  },
  FocusedElement__deps: ['$formOf', '$parts'],

  $announce: function (s) {
    if (statusRegion && statusRegion.textContent !== s) statusRegion.textContent = s;
  },
  $announce__deps: ['$statusRegion'],

  // The program has ended: its windows leave the page, which says so where
  // the topmost of them stood, with the focus and aloud.
  EndPage: function () {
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
  },
  EndPage__deps: ['$finished', '$elements', '$parts', '$desktop', '$GAP', '$announce'],

  DestroyElement: function (id) {
    if (!elements[id]) return;
    elements[id].remove();
    if (parts[id].description) parts[id].description.remove();
    elements[id] = null;
  },
  DestroyElement__deps: ['$elements', '$parts']
});
