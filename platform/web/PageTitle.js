// The page's title, and the file name of the module's script, which the
// title rule reads.

// The module's script, read while it runs for the first time: the title
// rule reads its file name.
var scriptPath = typeof document !== 'undefined' && document.currentScript
    ? document.currentScript.src : '';

function setTitle(title) { document.title = title; }

function scriptName() {
  try {
    return decodeURIComponent(new URL(scriptPath, location.href).pathname);
  } catch (e) {
    return scriptPath;
  }
}
