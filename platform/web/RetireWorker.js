// The worker that retires a copy of Trigon from a server: copied over the
// copy's service-worker.js (beside which the build puts it, as
// retire-service-worker.js), with the copy's other files removed, it is taken
// at the next load of the page while online, deletes that copy's caches and
// unregisters itself; the load after that goes to the server as it now
// stands. Another copy's caches on the same server stay. (It reloads no page
// itself: a page still served would register it again, and again.)
self.addEventListener('install', () => self.skipWaiting());

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const scope = self.registration.scope;
    const names = await caches.keys();
    await Promise.all(names
      .filter((name) => name.startsWith('trigon-') &&
        (name.endsWith(' ' + scope) || /^trigon-[0-9a-f]{16}$/.test(name)))
      .map((name) => caches.delete(name)));
    await self.registration.unregister();
  })());
});
