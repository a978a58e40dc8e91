// The page's service worker: keeps every file of the site in a cache of this
// build's own and serves them from it, so that the program starts again with
// no network once it has loaded. The build puts in front of this the two
// constants it reads: `version`, a hash of the site's files, and `files`,
// each file's name with the SHA-256 of its bytes. A new build changes the
// version, and with it this script's bytes: the browser, which checks the
// script on each load while online, installs the new worker, which fills a
// new cache, takes over and drops the old one; the load after that runs the
// new build. Which files the site has is left to the build.
//
// - Only this build's bytes are kept: a file whose bytes do not match its
//   hash (a half-copied deployment, another build's file) fails the install,
//   and the worker before it stays. An icon or the manifest that fails is
//   left out: the program starts without it.
// - Each copy of the site has caches of its own, named by the worker's scope,
//   so that two copies on one server (/maths/trigon/, /physics/trigon/) keep
//   each other's.
// - What is kept is a response made anew from the bytes, so that a server
//   that redirected /index.html to / (or / to /index.html) leaves no
//   redirected response to answer a navigation with, which browsers refuse.

const scope = self.registration.scope;
const cacheName = 'trigon-' + version + ' ' + scope;
const optional = /^(icon-[0-9]+\.png|.*\.webmanifest)$/;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// A file of the site as this build made it, or an error saying why not.
async function fetchChecked(name) {
  // Past the browser's HTTP cache, so that the cache holds this build's
  // files and not an older copy.
  const response = await fetch(new Request(name, {cache: 'reload'}));
  if (!response.ok) throw new Error(`${name}: the server answered ${response.status}`);
  const bytes = await response.arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== files[name]) {
    throw new Error(`${name}: not this build's bytes`);
  }
  const headers = new Headers();
  const type = response.headers.get('Content-Type');
  if (type) headers.set('Content-Type', type);
  return new Response(bytes, {status: 200, headers});
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    await Promise.all(Object.keys(files).map(async (name) => {
      try {
        await cache.put(name, await fetchChecked(name));
      } catch (error) {
        if (!optional.test(name)) throw error;
      }
    }));
    await self.skipWaiting();
  })());
});

// Another build's caches of this copy go; another copy's stay. (A name
// without a scope is of a build before caches had one.)
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name !== cacheName &&
        (name.endsWith(' ' + scope) || /^trigon-[0-9a-f]{16}$/.test(name)))
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The cache first; what it does not hold (nothing of ours) from the network.
// A navigation to the copy's folder or its index.html is the page.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const page = request.mode === 'navigate' &&
    (url.href.split(/[?#]/)[0] === scope || url.href.split(/[?#]/)[0] === scope + 'index.html');
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(page ? './' : request, {ignoreSearch: true}))
    .then((cached) => cached || fetch(request)));
});
