// The page's side of the web platform, put in front of the module's script
// at the link, in scripts by concern; this one is their shared core, in
// front of them all: the elements by number and what goes with each, the
// event kinds, the clipboard, the page's events handed to the module's one
// entry (trigon_event, through send) and the texts between the module and
// the page. The windows are PageWindows.js's, the controls
// PageControls.js's, the canvas and the glyphs PageCanvas.js's, the error box
// PageErrorBox.js's, the title PageTitle.js's; what the events mean is left
// to the module, the look to trigon.css.

// The event kinds, as the module numbers them (platform/web/Page.h).
var CLICK = 0, CLOSE = 1, MOUSE_DOWN = 2, PAINT = 3, COPY = 4;
// The kinds of control elements.
var BUTTON = 0, EDIT = 1, CHECK_BOX = 2, STATIC_TEXT = 3, IMAGE = 4;

var elements = [];  // by number: a form's frame or a control's element
var parts = [];     // by number: what goes with it
var inEvent = 0;    // inside an event of the page's (not the start)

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

// The calls of the module into the page, which Page.cpp's EM_JS make.
var TrigonPage = {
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
  focus: focusControl,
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
