// The page's first script, run before the program's own (trigon.js): it
// compiles the module (which the page's preload link has begun to fetch)
// while the program's script downloads, sets
// the runtime's options, and, where Trigon cannot start, says so on the page
// in one line a student understands, the detail in the console. The build
// writes the module's hash where @WASM_INTEGRITY@ stands, so that the page
// runs no module of another build. A file of its own, not a script in the
// page, so that a server's policy without inline scripts lets it run.
var Module = {};
var trigonModule = null;
(function () {
  'use strict';
  var integrity = '@WASM_INTEGRITY@';
  var failed = false;

  // The page's line that says Trigon could not start stands where no script
  // ran (a page opened as a file, whose scripts Chromium refuses, or no
  // JavaScript); the style sheet hides it while this one runs.
  document.documentElement.classList.add('trigon-running');

  // The one visible line, once, in place of the windows.
  function fail(why, detail) {
    if (failed) return;
    failed = true;
    console.error('Trigon: ' + (detail || why));
    function show() {
      var line = document.getElementById('trigon-failed');
      line.textContent = 'Trigon could not start: ' + why;
      var desktop = document.getElementById('trigon-desktop');
      if (desktop) desktop.hidden = true;
      document.documentElement.classList.remove('trigon-running');
    }
    if (document.getElementById('trigon-failed')) show();
    else document.addEventListener('DOMContentLoaded', show);
  }

  // A module with one `try` block: the exception handling that Trigon's
  // module is built with (Chrome 95, Firefox 100, Safari 15.2 and later).
  var probe = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0,
                              10, 7, 1, 5, 0, 6, 64, 11, 11]);

  // Why a file of the site did not load, from a second look at it without
  // the integrity check: missing, damaged, or of another version.
  function diagnose(name, reason, isModule) {
    return fetch(name, {cache: 'no-store', credentials: 'same-origin'}).then(function (response) {
      if (!response.ok) {
        fail('the server has no file ' + name + ' (it answered ' + response.status +
             '). The site may be incompletely copied to the server.', name + ': ' + reason);
        return;
      }
      return response.arrayBuffer().then(function (bytes) {
        var damaged = isModule && !WebAssembly.validate(bytes);
        fail(damaged
          ? 'the file ' + name + ' arrived damaged or incomplete. Reload the page; if this ' +
            'persists, the copy on the server is damaged.'
          : 'the server holds parts of two different versions of Trigon (' + name +
            ' is of another one). Reload the page, or ask whoever looks after the site to ' +
            'copy it whole again.', name + ': ' + reason);
      });
    }, function (error) {
      fail('the file ' + name + ' could not be loaded: no network, or the server did not ' +
           'answer.', name + ': ' + reason + '; ' + error);
    });
  }

  function refused(error) {
    return /Content.Security|CSP|unsafe-eval|not an allowed source/i.test(String(error));
  }

  // Where it cannot start, the runtime gets no module and waits for ever.
  Module.instantiateWasm = function () { return {}; };

  if (location.protocol === 'file:') {
    fail('it was opened as a file. Trigon runs from a web server: open its address ' +
         '(http:// or https://) instead.', 'the page is a file: ' + location.href);
    return;
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.compile !== 'function') {
    fail('this browser runs no WebAssembly (it may have been switched off). Try another ' +
         'browser, or ask whoever looks after this one.', 'no WebAssembly');
    return;
  }
  // The newest features the page needs: that exception handling, and the
  // dialog element for the error box (Safari 15.4).
  if (!WebAssembly.validate(probe) || typeof HTMLDialogElement !== 'function' ||
      typeof HTMLDialogElement.prototype.showModal !== 'function') {
    fail('this browser is too old for it. It needs Chrome 95, Firefox 100 or Safari 15.4, ' +
         'or a later version.', 'no WebAssembly exception handling, or no dialog element');
    return;
  }

  // A script of the site that did not load (missing, or refused by its
  // integrity check).
  window.addEventListener('error', function (e) {
    var target = e.target;
    if (target && target.tagName === 'SCRIPT' && target.src) {
      diagnose(new URL(target.src).pathname.split('/').pop(), 'the script did not load', false);
    }
  }, true);

  var request = {credentials: 'same-origin', integrity: integrity};
  trigonModule = (WebAssembly.compileStreaming
    ? WebAssembly.compileStreaming(fetch('trigon.wasm', request)).catch(function (error) {
        // A server that sends the module under another type fails the
        // streaming compile: the bytes are compiled whole then.
        if (refused(error) || !(error instanceof TypeError)) throw error;
        return fetch('trigon.wasm', request)
          .then(function (response) { return response.arrayBuffer(); })
          .then(function (bytes) { return WebAssembly.compile(bytes); });
      })
    : fetch('trigon.wasm', request)
        .then(function (response) { return response.arrayBuffer(); })
        .then(function (bytes) { return WebAssembly.compile(bytes); }));
  trigonModule.catch(function (error) {
    if (refused(error)) {
      fail('the web server\'s security policy does not let this page run WebAssembly (its ' +
           'Content-Security-Policy needs \'wasm-unsafe-eval\' in script-src).', String(error));
    } else {
      return diagnose('trigon.wasm', String(error), true);
    }
  });

  Module.instantiateWasm = function (imports, receive) {
    trigonModule
      .then(function (module) { return WebAssembly.instantiate(module, imports); })
      .then(function (instance) { receive(instance); }, function () {});
    return {};
  };
  Module.onAbort = function (what) { fail('it stopped at its start.', 'aborted: ' + what); };

  // Once the program has started and its windows are on the screen, a worker
  // keeps the site for the next start with no network; registering it earlier
  // would take time from the start. Each start also asks whether the worker
  // changed, which is a new build: the start after that runs it. Under a
  // Trusted Types policy the worker's address goes through one of ours.
  Module.postRun = [function () {
    if (!('serviceWorker' in navigator)) return;
    var url = 'service-worker.js';
    if (window.trustedTypes && trustedTypes.createPolicy) {
      try {
        url = trustedTypes.createPolicy('trigon', {
          createScriptURL: function (u) {
            if (u !== 'service-worker.js') throw new TypeError('not our worker: ' + u);
            return u;
          }
        }).createScriptURL(url);
      } catch (e) {
        // A policy that allows no policy of ours: the plain address.
      }
    }
    requestAnimationFrame(function () {
      setTimeout(function () {
        navigator.serviceWorker.register(url)
          .then(function (registration) { return registration.update(); })
          .catch(function () {});  // offline, or no worker: the page runs as it is
      });
    });
  }];
})();
