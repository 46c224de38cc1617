// SPDX-License-Identifier: MIT
// Keeps the site's files, so that the page opens at once and with no network.
// A visit opens the kept page; meanwhile the worker asks the server for its
// page, and if that page is of another build (by the build's own id, newer or
// older, never by a file's time) it fetches that build's files beside the
// kept ones and opens it at the next visit, dropping the old ones then. Every
// file but the page is asked for by a name holding its content's hash, so a
// kept copy is never stale.
'use strict';

const CACHE = 'vandrel';
const PAGE = 'index.html';
const NEXT = 'index.html?next';  // a build fetched in full, opened at the next visit

function Absolute(name) {
  return new URL(name, self.registration.scope).href;
}

// The list the build wrote into a page: its id and the files it needs.
function Listed(page) {
  const found = /<script id="vandrel-loads" type="application\/json">([^<]*)<\/script>/.exec(page);
  if (!found) return null;
  try {
    const loads = JSON.parse(found[1]);
    return typeof loads.build === 'string' && Array.isArray(loads.kept) ? loads : null;
  } catch (error) {
    return null;
  }
}

async function KeptList(cache, key) {
  const kept = await cache.match(Absolute(key));
  return kept ? Listed(await kept.text()) : null;
}

// The server's page and every file it lists, put beside what is kept; the
// page goes in last, under `key`, so that it is only there with its files.
async function Take(cache, key) {
  const answer = await fetch(Absolute(PAGE), {cache: 'no-store'});
  if (!answer.ok) return null;
  const page = await answer.clone().text();
  const loads = Listed(page);
  if (!loads) return null;
  // A name with a hash is never stale, so the browser's own copy will do.
  for (const name of loads.kept) {
    if (!(await cache.match(Absolute(name)))) {
      await cache.add(new Request(Absolute(name), {cache: 'force-cache'}));
    }
  }
  await cache.put(Absolute(key), answer);
  return loads;
}

// Drops every kept file that the page's list does not name.
async function Prune(cache, loads) {
  const kept = new Set(loads.kept.map(Absolute));
  kept.add(Absolute(PAGE));
  kept.add(Absolute(NEXT));
  for (const request of await cache.keys()) {
    if (!kept.has(request.url)) await cache.delete(request);
  }
}

self.addEventListener('install', event => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const loads = (await KeptList(cache, PAGE)) || (await Take(cache, PAGE));
    if (loads) await Prune(cache, loads);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', event => {
  event.waitUntil(self.clients.claim());
});

// A build fetched at an earlier visit becomes the page this visit opens.
async function Opened() {
  const cache = await caches.open(CACHE);
  const next = await cache.match(Absolute(NEXT));
  if (next) {
    await cache.put(Absolute(PAGE), next);
    await cache.delete(Absolute(NEXT));
    const loads = await KeptList(cache, PAGE);
    if (loads) await Prune(cache, loads);
  }
  return cache.match(Absolute(PAGE));
}

// Whether the server now has another build; if so it is fetched for the next visit.
async function Refresh() {
  const cache = await caches.open(CACHE);
  const kept = await KeptList(cache, PAGE);
  const answer = await fetch(Absolute(PAGE), {cache: 'no-store'});
  const served = answer.ok ? Listed(await answer.text()) : null;
  if (!served || (kept && served.build === kept.build)) return;
  await Take(cache, kept ? NEXT : PAGE);
}

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET') return;
  if (request.mode === 'navigate') {
    const opened = Opened();
    event.respondWith((async () => (await opened) || fetch(request))());
    event.waitUntil(opened.then(Refresh).catch(() => {}));
    return;
  }
  event.respondWith((async () => (await caches.match(request)) || fetch(request))());
});
