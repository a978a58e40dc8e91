// The page's side of the web platform, in Emscripten library files by
// concern, which the link builds into the module's script: each call of the
// module into the page is one function here, named as Page.h declares it
// (ShowForm is the module's ShowForm), with what it needs as $-prefixed shared
// symbols listed in its __deps, so that the link keeps only what the program
// calls. This one is their shared core: the elements by number and what goes
// with each, the event kinds, the clipboard, the page's events handed to the
// module's one entry (trigon_event, through send), the texts between the
// module and the page, and the test programs' entries (TrigonPage). The
// windows are PageWindows.js's, the controls PageControls.js's, the canvas and
// the glyphs PageCanvas.js's, the error box PageErrorBox.js's, the title
// PageTitle.js's; what the events mean is left to the module, the look to
// trigon.css.
mergeInto(LibraryManager.library, {
  // The event kinds, as the module numbers them (platform/web/Page.h).
  $CLICK: 0, $CLOSE: 1, $MOUSE_DOWN: 2, $PAINT: 3, $COPY: 4,
  // The kinds of control elements, as the module numbers them
  // (native::ControlKind, platform/Native.h).
  $BUTTON: 0, $EDIT: 1, $CHECK_BOX: 2, $STATIC_TEXT: 3, $IMAGE: 4,

  $elements: [],  // by number: a form's frame or a control's element
  $parts: [],     // by number: what goes with it
  $inEvent: 0,    // inside an event of the page's (not the start)

  // The browser's clipboard, which answers later: a text read hands it to
  // `done`, a picture is written from a canvas. Test programs put a record
  // of their own in its place (useClipboard), which answers at once.
  $clipboard: {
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
  },

  $add: function (element, part) {
    var id = elements.length;
    elements.push(element);
    parts.push(part);
    element.trigonId = id;
    return id;
  },
  $add__deps: ['$elements', '$parts'],

  // Hands an event to the module. The end of the program unwinds from inside
  // the module as an exception of the runtime's, which ends here.
  $send: function (id, kind, x, y, flags) {
    ++inEvent;
    try {
      _trigon_event(id, kind, x | 0, y | 0, flags | 0);
    } catch (e) {
      if (e === 'unwind' || (typeof ExitStatus !== 'undefined' && e instanceof ExitStatus)) return;
      throw e;
    } finally {
      --inEvent;
    }
  },
  $send__deps: ['$inEvent'],

  $encoder: "new TextEncoder()", $decoder: "new TextDecoder()",

  // A text in memory of the module's allocator, which the module frees:
  // UTF-8 and whole, a NUL in it included, its length in bytes written at
  // `lengthPtr` (where not 0); a lone surrogate, which UTF-8 cannot hold,
  // becomes U+FFFD, as it counts in `characters`.
  $newText: function (s, lengthPtr) {
    var bytes = encoder.encode(s);
    var p = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, p);
    HEAPU8[p + bytes.length] = 0;
    if (lengthPtr) HEAP32[lengthPtr >> 2] = bytes.length;
    return p;
  },
  $newText__deps: ['$encoder'],

  // A text of the module's, `bytes` long, NULs and all.
  $readText: function (p, bytes) {
    return decoder.decode(HEAPU8.subarray(p, p + bytes));
  },
  $readText__deps: ['$decoder'],

  // For test programs only (platform/web/Driver.cpp and Driver.js, whose
  // link asks for it): an element by its number, the repaints that wait, a
  // clipboard of their own, and a text handed to the module.
  $TrigonPage: {
    element: function (id) { return elements[id] || null; },
    paintAsked: function () { paintAsked(); },
    useClipboard: function (record) { clipboard = record; },
    newText: function (s) { return newText(s); }
  },
  $TrigonPage__deps: ['$elements', '$paintAsked', '$clipboard', '$newText']
});
