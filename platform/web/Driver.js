// The test driver's side in the page (platform/web/Driver.cpp), for test
// programs only: what a user's keyboard, mouse and clipboard do, made as the
// page's own DOM events on the page's own elements (TrigonPage.element), so
// that the handlers of the page's scripts (Page*.js) and of the browser's
// controls take them as they take a user's. Each call returns when the
// handlers have run. What the events mean is left to the page's scripts and
// the module.
//
// Events made by a script have no default action, so the browser's own part
// of a key or a press (typing into a field, moving the caret, the focus that
// a press gives, a paste, a copy) is done here, after the page's handlers,
// and only when they did not cancel the event, as the browser does it.
var TrigonDriver = (function () {
  'use strict';

  // The keys of platform::driver::Key, in its order.
  var KEYS = [
    {key: 'Tab', code: 'Tab', keyCode: 9},
    {key: 'Tab', code: 'Tab', keyCode: 9, shift: true},  // Backtab
    {key: ' ', code: 'Space', keyCode: 32},
    {key: 'Enter', code: 'Enter', keyCode: 13},
    {key: 'Enter', code: 'NumpadEnter', keyCode: 13, location: 3},
    {key: 'Escape', code: 'Escape', keyCode: 27},
    {key: 'Delete', code: 'Delete', keyCode: 46},
    {key: 'End', code: 'End', keyCode: 35},
    {key: 'a', code: 'KeyA', keyCode: 65},
    {key: 'c', code: 'KeyC', keyCode: 67},
    {key: 'v', code: 'KeyV', keyCode: 86}
  ];
  // Modifier bits, as Driver.cpp passes them.
  var SHIFT = 1, CTRL = 2, ALT = 4;

  // The clipboard of the test program: what Ctrl+C and the picture copy
  // wrote and what a paste reads, in place of the browser's, which answers
  // only later and only to a page that the user lets read it. The page's
  // code takes the same path up to the browser's calls (Page*.js, clipboard).
  var record = {text: '', picture: null};
  var clipboard = {
    readText: function (done) { done(record.picture ? '' : record.text); },
    writePicture: function (canvas) {
      var image = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
      record = {text: '', picture: image};
    }
  };

  // A clock of the driver's own for the presses' time stamps: a press comes
  // a second after the one before, past the double click's interval, and
  // the second press of a double click soon after the first, whatever the
  // machine's speed.
  var clock = 0;

  function isText(element) {
    return element && element.tagName === 'INPUT' && element.type === 'text';
  }

  function modifiers(bits) {
    return {shiftKey: !!(bits & SHIFT), ctrlKey: !!(bits & CTRL), altKey: !!(bits & ALT)};
  }

  function assign(target, source) {
    for (var k in source) target[k] = source[k];
    return target;
  }

  function fire(element, event) { return element.dispatchEvent(event); }

  // The focus that the browser gives on a press: to the element, or when it
  // takes none, to the nearest that does (a window's frame).
  function focusOnPress(element) {
    for (var e = element; e; e = e.parentElement) {
      if (e.tabIndex >= 0 || e.hasAttribute('tabindex')) {
        if (!e.disabled) e.focus();
        return;
      }
    }
  }

  // Text typed or pasted into a field: `beforeinput` first, which may cancel
  // it, then the field changes and `input` follows.
  function edit(element, inputType, data, change) {
    var init = {inputType: inputType, data: data, bubbles: true, composed: true};
    if (!fire(element, new InputEvent('beforeinput', assign({cancelable: true}, init)))) return;
    change();
    fire(element, new InputEvent('input', init));
  }

  function insert(element, text) {
    edit(element, 'insertText', text, function () {
      element.setRangeText(text, element.selectionStart, element.selectionEnd, 'end');
    });
  }

  // Delete removes the selection, or else the character after the caret (a
  // surrogate pair whole).
  function deleteForward(element) {
    var s = element.selectionStart, e = element.selectionEnd, v = element.value;
    if (s === e) {
      if (e >= v.length) return;
      var c = v.charCodeAt(e);
      e += c >= 0xD800 && c < 0xDC00 && e + 1 < v.length ? 2 : 1;
    }
    edit(element, 'deleteContentForward', null, function () {
      element.setRangeText('', s, e, 'end');
    });
  }

  // A clipboard event carrying the data. Firefox leaves a script's
  // clipboardData out of the event it makes, so it is put on the event.
  function clipboardEvent(type, data) {
    var event = new ClipboardEvent(type, {bubbles: true, cancelable: true, composed: true,
                                          clipboardData: data});
    if (event.clipboardData !== data) Object.defineProperty(event, 'clipboardData', {value: data});
    return event;
  }

  function copyText(element) {
    var go = fire(element, clipboardEvent('copy', new DataTransfer()));
    if (!go || !isText(element) || element.selectionStart === element.selectionEnd) return;
    record = {text: element.value.slice(element.selectionStart, element.selectionEnd),
              picture: null};
  }

  function pasteText(element) {
    var data = new DataTransfer();
    if (!record.picture) data.setData('text/plain', record.text);
    if (fire(element, clipboardEvent('paste', data)) && isText(element))
      insert(element, record.picture ? '' : record.text);
  }

  // What the browser does with a key that the page's handlers left alone.
  function keyDefault(element, k, m) {
    var plain = !m.ctrlKey && !m.altKey;
    if (isText(element)) {
      if (k.code === 'KeyA' && m.ctrlKey && !m.altKey) return element.select();
      if (k.code === 'KeyC' && m.ctrlKey && !m.altKey) return copyText(element);
      if (k.code === 'KeyV' && m.ctrlKey && !m.altKey) return pasteText(element);
      if (k.key === 'Delete' && plain) return deleteForward(element);
      if (k.key === 'End' && plain) {
        var end = element.value.length;
        return element.setSelectionRange(m.shiftKey ? element.selectionStart : end, end);
      }
      if (k.key === ' ' && plain) return insert(element, ' ');
      return;
    }
    if (k.code === 'KeyC' && m.ctrlKey && !m.altKey) copyText(element);
  }

  // A key pressed and released on the element, with its modifiers held.
  function keyClick(element, index, bits) {
    var k = KEYS[index];
    var m = modifiers(bits | (k.shift ? SHIFT : 0));
    var init = assign({key: m.shiftKey && k.key.length === 1 ? k.key.toUpperCase() : k.key,
                       code: k.code, keyCode: k.keyCode, which: k.keyCode,
                       location: k.location || 0, bubbles: true, cancelable: true,
                       composed: true, view: window}, m);
    if (fire(element, new KeyboardEvent('keydown', init))) keyDefault(element, k, m);
    var target = document.activeElement || element;
    fire(target, new KeyboardEvent('keyup', init));
    // Space clicks a button or a check box when it is released.
    if (k.key === ' ' && !m.ctrlKey && !m.altKey && target === element &&
        (element.tagName === 'BUTTON' || (element.tagName === 'INPUT' &&
                                          element.type === 'checkbox'))) {
      element.click();
    }
  }

  // Each character a key of its own: keydown, keypress, then the text.
  function type(element, text) {
    for (var c of text) {
      var init = {key: c, bubbles: true, cancelable: true, composed: true, view: window,
                  charCode: c.codePointAt(0)};
      var go = fire(element, new KeyboardEvent('keydown', init)) &&
               fire(element, new KeyboardEvent('keypress', init));
      if (go && isText(element)) insert(element, c);
      fire(element, new KeyboardEvent('keyup', init));
    }
  }

  // A press and release of a mouse button (0 left, 1 middle, 2 right, as
  // the DOM numbers them) at design pixel (x, y) of the element, with the
  // pointer's and the mouse's events, in the order the browser sends them.
  function press(element, x, y, button, bits, second) {
    var r = element.getBoundingClientRect();
    var w = element.offsetWidth || 1, h = element.offsetHeight || 1;
    var held = button === 0 ? 1 : button === 1 ? 4 : 2;
    var init = assign({clientX: r.left + (x + 0.5) * r.width / w,
                       clientY: r.top + (y + 0.5) * r.height / h,
                       button: button, buttons: held, detail: second ? 2 : 1,
                       bubbles: true, cancelable: true, composed: true, view: window},
                      modifiers(bits));
    var pointer = assign({pointerId: 1, pointerType: 'mouse', isPrimary: true}, init);
    clock += second ? 100 : 1000;
    var down = new PointerEvent('pointerdown', pointer);
    Object.defineProperty(down, 'timeStamp', {value: clock});
    var go = fire(element, down);
    if (fire(element, new MouseEvent('mousedown', init)) && go) focusOnPress(element);
    if (button === 2) fire(element, new MouseEvent('contextmenu', init));
    var up = assign(assign({}, init), {buttons: 0});
    fire(element, new PointerEvent('pointerup', assign(assign({}, pointer), {buttons: 0})));
    fire(element, new MouseEvent('mouseup', up));
    if (button === 0) {
      fire(element, new MouseEvent('click', up));
      if (second) fire(element, new MouseEvent('dblclick', up));
    } else {
      fire(element, new PointerEvent('auxclick', assign(assign({}, pointer), {buttons: 0})));
    }
  }

  // The picture on the clipboard as 0x00RRGGBB pixels in the module's
  // memory, which the module frees; 0 when the clipboard holds none.
  function picture(widthPtr, heightPtr) {
    var image = record.picture;
    if (!image) return 0;
    var w = image.width, h = image.height, d = image.data;
    HEAP32[widthPtr >> 2] = w;
    HEAP32[heightPtr >> 2] = h;
    var p = _malloc(Math.max(1, w * h * 4));
    for (var i = 0; i < w * h; ++i) {
      HEAPU32[(p >> 2) + i] = (d[i * 4] << 16) | (d[i * 4 + 1] << 8) | d[i * 4 + 2];
    }
    return p;
  }

  // What the accessibility interface reads as the element's description:
  // the texts of the elements that aria-describedby names.
  function description(element) {
    var ids = (element.getAttribute('aria-describedby') || '').split(/\s+/);
    return ids.map(function (id) {
      var e = id && document.getElementById(id);
      return e ? e.textContent : '';
    }).filter(function (t) { return t; }).join(' ');
  }

  // A key on a window goes to its element that has the focus, or to the
  // window's frame when none of its elements has it.
  function formKeyClick(frame, index, bits) {
    var active = document.activeElement;
    keyClick(active && frame.contains(active) ? active : frame, index, bits);
  }

  // A screen reader sets a field's value: the browser changes it and tells
  // the page with an input event.
  function setValue(element, text) {
    element.value = text;
    element.dispatchEvent(new InputEvent('input', {inputType: 'insertReplacementText',
                                                   bubbles: true, composed: true}));
  }

  // The window manager's activation: the focus goes to the window's frame,
  // whose focus handler hands it on to the control that had it. 1 when the
  // window has the focus then.
  function activate(frame) {
    if (!frame || frame.hidden) return 0;
    frame.focus();
    return frame.contains(document.activeElement) ? 1 : 0;
  }

  // The number of the page's element that has the focus, -1 when none has.
  function focused() {
    var active = document.activeElement;
    return active && active.trigonId !== undefined ? active.trigonId : -1;
  }

  function start() { TrigonPage.useClipboard(clipboard); }

  return {
    start: start, keyClick: keyClick, formKeyClick: formKeyClick, type: type, press: press,
    picture: picture, description: description, setValue: setValue, activate: activate,
    focused: focused,
    setClipboardText: function (text) { record = {text: text, picture: null}; },
    clipboardText: function () { return record.picture ? '' : record.text; }
  };
})();
