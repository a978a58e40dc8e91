// The controls: buttons, edits, check boxes and static texts as the page's own
// elements, and the image control's canvas element; their places in the
// client area, texts, carets and check marks, the focus and the Tab order,
// the names and descriptions that a screen reader reads, and a paste. What
// the canvas shows, and the presses on it, are PageCanvas.js's; the frames
// around the controls PageWindows.js's.

var leaving = false;  // Escape was pressed: the next Tab leaves Trigon

function place(element, l, t, w, h) {
  element.style.left = l + 'px';
  element.style.top = t + 'px';
  element.style.width = w + 'px';
  element.style.height = h + 'px';
}

function placeControl(id) {
  var b = parts[id].rect, s = parts[parts[id].form].scale;
  place(elements[id], b[0] * s, b[1] * s, up64(b[2] * s), up64(b[3] * s));
  if (parts[id].kind === IMAGE) sizeCanvas(id);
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
function focusControl(id) {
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
