// Keeps the page for offline use: every file of the site but the languages'
// catalogues is stored at install, a catalogue when it is first used (so a
// first visit fetches only the reader's language), and every request of the
// page's own is answered from the store first. The page asks nothing of any
// other origin.
const Version = "@VERSION@";
const Files = ["@FILES@"];
const Store = `zembrit-editor-${Version}`;
// The worker's own scope (checked by tsconfig.worker.json).
const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));

worker.addEventListener("install", (event) => {
    event.waitUntil(caches.open(Store).then((cache) => cache.addAll(Files)).then(() => worker.skipWaiting()));
});

worker.addEventListener("activate", (event) => {
    event.waitUntil(
        caches.keys()
            .then((keys) => Promise.all(keys.filter((key) => key.startsWith("zembrit-editor-") && key !== Store).map((key) => caches.delete(key))))
            .then(() => worker.clients.claim()),
    );
});

worker.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== worker.location.origin) return;
    event.respondWith(
        caches.open(Store).then((cache) =>
            cache.match(request, { ignoreSearch: true }).then((stored) => stored ?? fetch(request).then((response) => {
                if (response.ok && new URL(request.url).pathname.includes("/i18n/")) {
                    cache.put(request, response.clone());
                }
                return response;
            }))),
    );
});
