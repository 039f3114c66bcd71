// The page's state in the fragment of its address, so that a link opens the
// same tree, step and view, and a reload keeps them. The core writes and
// reads the fragment (drawing/page_link.h), as the desktop program writes
// the same links. The address is replaced, never pushed: Back leaves the
// page instead of stepping through every command.
import { say } from './status.js';
import { qsTranslate } from './catalogue.js';

// `state` as {notation (-1 for none, else the Notation's value), term, step
// (-1 for a closed step window), values, zoomLevel, exercises}.
export function showInAddress(zelkor, state) {
  const fragment = zelkor.linkFragment(state.notation, state.term, state.step, state.values,
    state.zoomLevel, state.exercises);
  if (location.hash.slice(1) === fragment) return;
  const address = fragment ? `#${fragment}` : `${location.pathname}${location.search}`;
  history.replaceState(history.state, '', address);
}

// The state the address opens with, in showInAddress's form; null for the
// page as it opens by itself. A malformed fragment is said and dropped.
export function stateFromAddress(zelkor) {
  const fragment = location.hash.slice(1);
  if (!fragment) return null;
  const state = zelkor.readLinkFragment(fragment);
  if (state === null) {
    say(qsTranslate('Seite', 'Der Link enthält einen Zustand, den Zelkor nicht versteht; er ' +
      'wird nicht beachtet.'));
    history.replaceState(history.state, '', `${location.pathname}${location.search}`);
  }
  return state;
}
