// The page's words in the page's language. Every text the page shows itself
// is written in German and marked, in JavaScript with qsTranslate('context',
// 'text'), in index.html with a data-tr="context" attribute on the element
// (its own words, its title, aria-label and placeholder); tools/page_texts.py
// finds both for i18n/zelkor_en.ts. tools/web.sh writes the English of
// exactly these texts into the table below, so that the page has its words
// with the module itself, without a request of their own.
//
// An access key is written as in Qt, an ampersand before its letter
// ("&Datei"); on the page the letter is underlined and becomes the item's
// key, so that English has keys of its own.

const English = /* @ENGLISH@ */ {};

// The language the user chose on the page; start.js reads it back before
// anything is shown, and sets <html lang> from it or from the browser's
// languages.
const Stored = 'zelkor.language';

let language = document.documentElement.lang === 'en' ? 'en' : 'de';
const listeners = [];

// `source` in the page's language: itself in German, and wherever the
// catalogue has no English for it.
export function qsTranslate(context, source) {
  if (language !== 'en') return source;
  const english = English[`${context}\u0004${source}`];
  return english === undefined ? source : english;
}

// `pattern` with %1 … %9 replaced by the arguments, as the core's Fill does:
// a translation may put the parts of a sentence in another order.
export function fill(pattern, ...parts) {
  return pattern.replace(/%([1-9])/g, (mark, digit) => (Number(digit) <= parts.length
    ? String(parts[Number(digit) - 1]) : mark));
}

// "de" or "en".
export function currentLanguage() {
  return language;
}

// `callback(code)` after every switch of the language, once the page's own
// texts are switched; a module that wrote texts of its own writes them anew.
export function onLanguageChange(callback) {
  listeners.push(callback);
}

// Switches the page to "de" or "en" at once and remembers the choice for the
// next visit, where it wins over the browser's languages.
export function setLanguage(code) {
  const chosen = code === 'en' ? 'en' : 'de';
  try {
    localStorage.setItem(Stored, chosen);
  } catch {
    // A browser that keeps nothing (storage off) still switches.
  }
  if (chosen === language) return;
  language = chosen;
  document.documentElement.lang = chosen;
  translatePage();
  for (const callback of listeners) callback(chosen);
}

// The text with its access key marked: `caption` as "&Datei" becomes
// "D" underlined before "atei"; the key's letter, lower case, or '' for none.
function showCaption(caption, before = '', after = '') {
  const at = caption.indexOf('&');
  const nodes = [];
  let key = '';
  if (at < 0 || at + 1 >= caption.length) {
    nodes.push(before + caption.replace('&', '') + after);
  } else {
    key = caption[at + 1].toLowerCase();
    const underlined = document.createElement('u');
    underlined.textContent = caption[at + 1];
    nodes.push(before + caption.slice(0, at), underlined, caption.slice(at + 2) + after);
  }
  return { nodes: nodes.filter((node) => node !== ''), key };
}

// A button's, menu item's or label's caption and access key at once.
export function setCaption(element, caption) {
  const { nodes, key } = showCaption(caption);
  element.replaceChildren(...nodes);
  setAccessKey(element, key);
}

function setAccessKey(element, key) {
  if (!key) return;
  if (element.dataset.key !== undefined) {
    element.dataset.key = key;
  } else if (element instanceof HTMLButtonElement) {
    element.accessKey = key;
  } else {
    const label = element instanceof HTMLLabelElement ? element : element.closest('label');
    if (label && label.control) label.control.accessKey = key;
  }
}

const Attributes = ['title', 'aria-label', 'placeholder'];
// Each marked element's German as index.html has it: its own words (text
// and <u> children, whitespace folded as the page shows it, as
// tools/page_texts.py reads them) and its marked attributes.
const sources = new WeakMap();

function ownWords(element) {
  return [...element.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE ||
    node.nodeName === 'U');
}

function sourceOf(element) {
  let source = sources.get(element);
  if (source) return source;
  const words = ownWords(element);
  const raw = words.map((node) => (node.nodeName === 'U' ? '&' : '') + node.textContent).join('');
  source = {
    text: raw.replace(/\s+/g, ' ').trim(),
    before: /^\s/.test(raw) ? ' ' : '',
    after: /\s$/.test(raw) ? ' ' : '',
    attributes: Object.fromEntries(Attributes.filter((name) => element.hasAttribute(name))
      .map((name) => [name, element.getAttribute(name)])),
  };
  sources.set(element, source);
  return source;
}

function translateElement(element) {
  const context = element.dataset.tr;
  const source = sourceOf(element);
  for (const [name, german] of Object.entries(source.attributes)) {
    element.setAttribute(name, qsTranslate(context, german));
  }
  if (!source.text) return;
  const words = ownWords(element);
  const { nodes, key } = showCaption(qsTranslate(context, source.text), source.before,
    source.after);
  if (words.length > 0) words[0].before(...nodes);
  else element.prepend(...nodes);
  for (const node of words) node.remove();
  setAccessKey(element, key);
}

// Every marked element of the page in the page's language. In German at
// the start the page stays exactly as written.
function translatePage() {
  for (const element of document.querySelectorAll('[data-tr]')) translateElement(element);
}

// Every marked element's German is taken now, as the page was written,
// before any module writes texts of its own into one of them.
for (const element of document.querySelectorAll('[data-tr]')) sourceOf(element);
if (language !== 'de') translatePage();
// The page's texts are in its language: zelkor.css shows them now.
document.documentElement.dataset.texts = 'ready';
