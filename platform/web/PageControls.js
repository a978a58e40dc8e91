// The controls: buttons, edits, check boxes and static texts as the page's own
// elements, and the image control's canvas element; their places in the
// client area, texts, carets and check marks, the focus and the Tab order,
// the names and descriptions that a screen reader reads, and a paste. What
// the canvas shows, and the presses on it, are PageCanvas.js's; the frames
// around the controls PageWindows.js's.
mergeInto(LibraryManager.library, {
  $leaving: false,  // Escape was pressed: the next Tab leaves Trigon

  $place: function (element, l, t, w, h) {
    element.style.left = l + 'px';
    element.style.top = t + 'px';
    element.style.width = w + 'px';
    element.style.height = h + 'px';
  },

  $placeControl: function (id) {
    var b = parts[id].rect, s = parts[parts[id].form].scale;
    place(elements[id], b[0] * s, b[1] * s, up64(b[2] * s), up64(b[3] * s));
    if (parts[id].kind === IMAGE) sizeCanvas(id);
  },
  $placeControl__deps: ['$parts', '$place', '$elements', '$up64', '$IMAGE', '$sizeCanvas'],

  // Tab and Shift+Tab walk the form's own order, the last back to the first;
  // Return on a button clicks it once, not again while the key repeats (a
  // field takes no Return: there is no default button); Ctrl+C copies the
  // picture where the form has one.
  //
  // The ring keeps the keyboard inside Trigon, so Escape, then Tab (or
  // Shift+Tab) leaves it for the rest of a page that holds it, as the page
  // says (#trigon-keys); a form without a control to take the focus (the
  // plane) hands Tab to one that has.
  $key: function (form, e) {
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
        if (other !== undefined) _ActivateForm(other);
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
  },
  $key__deps: ['$parts', '$leaving', '$elements', '$forms', 'ActivateForm', '$EDIT', '$BUTTON',
    '$send', '$COPY'],

  CreateControl: function (form, kind, l, t, w, h, text, font) {
    text = UTF8ToString(text);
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
  },
  CreateControl__deps: ['$BUTTON', '$EDIT', '$CHECK_BOX', '$STATIC_TEXT', '$IMAGE', '$add',
    '$parts', '$placeControl', '$send', '$CLICK', '$insertLine', '$layout', '$touchDown', '$press',
    '$touchMove', '$touchUp'],

  $insertLine: function (element, text) {
    var cut = text.search(/[\r\n]/);
    if (cut >= 0) text = text.slice(0, cut);
    element.setRangeText(text, element.selectionStart, element.selectionEnd, 'end');
    element.dispatchEvent(new Event('input', {bubbles: true}));
  },

  SetBounds: function (id, l, t, w, h) {
    parts[id].rect = [l, t, w, h];
    placeControl(id);
  },
  SetBounds__deps: ['$parts', '$placeControl'],

  Text: function (id, lengthPtr) {
    var part = parts[id], element = elements[id], s;
    if (part.kind === 'form') {
      s = part.title.textContent;
    } else if (part.kind === EDIT) {
      s = element.value;
    } else if (part.kind === CHECK_BOX) {
      s = part.caption;
    } else {
      s = element.textContent;
    }
    return newText(s, lengthPtr);
  },
  Text__deps: ['$parts', '$elements', '$EDIT', '$CHECK_BOX', '$newText'],

  SetText: function (id, p, bytes) {
    var s = readText(p, bytes);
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
  },
  SetText__deps: ['$readText', '$parts', '$elements', '$EDIT', '$CHECK_BOX'],

  // The caret in characters, where the field counts UTF-16 units: a pair of
  // surrogates is one character, and so is a lone one (U+FFFD to the
  // module).
  $characters: function (s, units) {
    var n = 0;
    for (var i = 0; i < units; ++i, ++n) {
      if (paired(s, i) && i + 1 < units) ++i;
    }
    return n;
  },
  $characters__deps: ['$paired'],

  $units: function (s, count) {
    var i = 0;
    for (var n = 0; n < count && i < s.length; ++n) i += paired(s, i) ? 2 : 1;
    return i;
  },
  $units__deps: ['$paired'],

  // Whether the unit at i begins a surrogate pair.
  $paired: function (s, i) {
    var c = s.charCodeAt(i), d = s.charCodeAt(i + 1);
    return c >= 0xD800 && c < 0xDC00 && d >= 0xDC00 && d < 0xE000;
  },

  Caret: function (id) {
    var element = elements[id];
    return characters(element.value, element.selectionEnd || 0);
  },
  Caret__deps: ['$elements', '$characters'],

  SetCaret: function (id, count) {
    var element = elements[id];
    var at = units(element.value, count);
    element.setSelectionRange(at, at);
  },
  SetCaret__deps: ['$elements', '$units'],

  SelectedText: function (id, lengthPtr) {
    var element = elements[id];
    return newText(element.value.slice(element.selectionStart || 0, element.selectionEnd || 0),
                   lengthPtr);
  },
  SelectedText__deps: ['$elements', '$newText'],

  Paste: function (id) {
    clipboard.readText(function (t) { if (elements[id]) insertLine(elements[id], t); });
  },
  Paste__deps: ['$clipboard', '$elements', '$insertLine'],

  Checked: function (id) { return elements[id].checked; },
  Checked__deps: ['$elements'],

  SetChecked: function (id, checked) { elements[id].checked = checked; },
  SetChecked__deps: ['$elements'],

  HasFocus: function (id) { return document.activeElement === elements[id]; },
  HasFocus__deps: ['$elements'],

  // A control of a window that is not the active one takes the focus when
  // its window next is.
  Focus: function (id) {
    var form = parts[id].form;
    parts[form].last = id;
    var active = formOf(document.activeElement);
    if (!elements[form].hidden && (active === form || active < 0)) elements[id].focus();
  },
  Focus__deps: ['$parts', '$formOf', '$elements'],

  Click: function (id) { elements[id].click(); },
  Click__deps: ['$elements'],

  // The numbers of the controls in their order, `n` of them at `p`.
  SetTabOrder: function (p, n) {
    var ids = Array.from(HEAP32.subarray(p >> 2, (p >> 2) + n));
    if (!ids.length) return;
    parts[parts[ids[0]].form].order = ids;
  },
  SetTabOrder__deps: ['$parts'],

  SetAccessibleName: function (id, name) {
    name = UTF8ToString(name);
    if (name) {
      elements[id].setAttribute('aria-label', name);
    } else {
      elements[id].removeAttribute('aria-label');
    }
  },
  SetAccessibleName__deps: ['$elements'],

  // A new description is spoken once when a command made it; the one the
  // start sets is only there to be read.
  SetAccessibleDescription: function (id, description) {
    description = UTF8ToString(description);
    parts[id].description.textContent = description;
    if (inEvent) announce(description);
  },
  SetAccessibleDescription__deps: ['$parts', '$inEvent', '$announce']
});
