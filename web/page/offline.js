// Installs the service worker (sw.js) that keeps the page for use without a
// network. Where the browser has none, or refuses it (a private window),
// the page simply stays online only.
export function keepForOffline() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch((error) => {
    console.warn(`Ohne Offline-Betrieb: ${error.message}`);
  });
}
