// The page's title, and the file name of the module's script, which the
// title rule reads.
mergeInto(LibraryManager.library, {
  // The module's script, read while it runs for the first time: the title
  // rule reads its file name.
  $scriptPath: "typeof document !== 'undefined' && document.currentScript" +
      " ? document.currentScript.src : ''",

  SetPageTitle: function (title) { document.title = UTF8ToString(title); },

  ScriptName: function (lengthPtr) {
    var name;
    try {
      name = decodeURIComponent(new URL(scriptPath, location.href).pathname);
    } catch (e) {
      name = scriptPath;
    }
    return newText(name, lengthPtr);
  },
  ScriptName__deps: ['$scriptPath', '$newText']
});
