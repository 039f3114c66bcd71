// Installs the service worker (sw.js) that keeps the page for use without a
// network. Where the browser has none, or refuses it (a private window),
// the page simply stays online only.
import { fill, qsTranslate } from './catalogue.js';

export function keepForOffline() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').catch((error) => {
    console.warn(fill(qsTranslate('Seite', 'Ohne Offline-Betrieb: %1'), error.message));
  });
}
