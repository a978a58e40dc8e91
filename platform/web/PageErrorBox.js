// The error box, a modal dialog over the windows, and the queue of those that
// wait for it. What its caption and message say is the module's.
mergeInto(LibraryManager.library, {
  $dialogs: [],   // error boxes waiting for the one that shows
  $dialogOpen: false,

  // The error box: the title as caption, a stop sign, the message and one OK
  // button, modal (the windows are inert while it shows), read as an alert;
  // Escape and Return close it, and the focus goes back where it was. A
  // second fault while it shows waits for it.
  $errorBox: function (caption, message) {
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
  },
  $errorBox__deps: ['$dialogOpen', '$dialogs', '$svg', '$markActive', '$desktop'],

  // The module's call: the caption and the message with their lengths in
  // bytes, as a message may hold what a user typed (a NUL included).
  ShowErrorBox: function (caption, captionBytes, text, textBytes) {
    errorBox(readText(caption, captionBytes), readText(text, textBytes));
  },
  ShowErrorBox__deps: ['$errorBox', '$readText'],

  $svg: function (name, attributes, children) {
    var element = document.createElementNS('http://www.w3.org/2000/svg', name);
    Object.keys(attributes).forEach(function (a) { element.setAttribute(a, attributes[a]); });
    (children || []).forEach(function (c) { element.append(c); });
    return element;
  }
});
