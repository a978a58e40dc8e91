// The page's service worker: keeps every file of the site in a cache of this
// build's own and serves them from it, so that the program starts again with
// no network once it has loaded. The build puts in front of this the two
// constants it reads: `version`, a hash of the site's files, and `files`,
// their names. A new build changes the version, and with it this script's
// bytes: the browser, which checks the script on each load while online,
// installs the new worker, which fills a new cache, takes over and drops the
// old one; the load after that runs the new build. Which files the site has
// is left to the build.

const cacheName = 'trigon-' + version;

self.addEventListener('install', (event) => {
  // Fetched past the browser's HTTP cache, so that the cache holds this
  // build's files and not an older copy.
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((file) => new Request(file, {cache: 'reload'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('trigon-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The cache first; what it does not hold (nothing of ours) from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, {ignoreSearch: true}))
    .then((cached) => cached || fetch(request)));
});
