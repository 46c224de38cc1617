// SPDX-License-Identifier: MIT
// Keeps the site's files, so the page opens with no network. Every file but
// the page itself is asked for by a name holding its content's hash, so a kept
// copy is never stale: the page is fetched afresh when the network answers, and
// a new build (a new list here) brings its own files and drops the old ones.
'use strict';

const CACHE = 'vandrel';
const FILES = @VANDREL_FILES@;

function Absolute(name) {
  return new URL(name, self.registration.scope).href;
}

// The page has put what it fetched itself already; fetch only the rest. A
// name with a hash is never stale, so the browser's own copy will do.
self.addEventListener('install', event => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    for (const name of FILES) {
      const page = name === 'index.html';
      if (page || !(await cache.match(Absolute(name)))) {
        await cache.add(new Request(Absolute(name), {cache: page ? 'no-cache' : 'force-cache'}));
      }
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    const kept = new Set(FILES.map(Absolute));
    const cache = await caches.open(CACHE);
    for (const request of await cache.keys()) {
      if (!kept.has(request.url)) await cache.delete(request);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET') return;
  if (request.mode === 'navigate') {
    // Asked of the server each time, so that a new build shows at once.
    event.respondWith(fetch(request.url, {cache: 'no-cache'}).catch(async () =>
        (await caches.match(Absolute('index.html'))) || Response.error()));
    return;
  }
  event.respondWith((async () => (await caches.match(request)) || fetch(request))());
});
