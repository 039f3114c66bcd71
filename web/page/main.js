// The page's window: the menu bar, the paint box below it, the dialogs, and
// the commands that join them to the core. The current tree lives in the
// WebAssembly session; this module only forwards.
import { startCore } from './core_start.js';
import { inputBox, inputQuery } from './dialogs.js';
import { TreeExplorer, copiesText } from './explorer.js';
import { StepWindow } from './steps.js';
import { MenuBar } from './menu.js';
import { ReadingNotice } from './notice.js';
import { TreeList } from './tree_list.js';
import { PracticePane } from './practice.js';
import { Pictures } from './pictures.js';
import { PaintZoom } from './zoom.js';
import { say } from './status.js';
import { showInAddress, stateFromAddress } from './address.js';
import { keepForOffline } from './offline.js';
import { printTheTree } from './print.js';
import { SheetPrinter } from './sheets.js';
import { CanvasPaintBox, FontSize, TextMetrics, paintColours } from './paint_box.js';
import { currentLanguage, fill, onLanguageChange, qsTranslate, setLanguage } from './catalogue.js';

const termCaption = () => qsTranslate('Seite.Dialog', 'Term');

const area = document.getElementById('paintArea');
const canvas = document.getElementById('PB_Baum');

// The module starts while the font loads. A font that does not come is
// said, and the texts are drawn in a system font instead; without the
// module nothing works, which start.js then says.
const starting = startCore().then((module) => ({ module }), (error) => ({ error }));
const faces = await document.fonts.load(`${FontSize}px "Zelkor Sans"`).catch(() => []);
if (!faces.some((face) => face.status === 'loaded')) {
  window.ZelkorStart.problem(qsTranslate('Seite', 'Die Schrift der Seite (Zelkor Sans, aus ' +
    'Liberation Sans) fehlt auf dem Webserver; Zelkor schreibt mit einer Schrift des Systems, ' +
    'deren Textbreiten von denen des Desktop-Programms abweichen können.'), false);
}
const started = await starting;
if (started.error) {
  throw Object.assign(new Error(String(started.error)),
    { zelkorReason: qsTranslate('Seite',
      'Der Programmteil „zelkor.wasm“ fehlt oder ist beschädigt.') });
}
const zelkor = started.module;
// The core's sentences (steps, notices, tooltips) in the page's language.
zelkor.setLanguage(currentLanguage());
const session = new zelkor.Session();
const metrics = new TextMetrics();

let surface = { width: 0, height: 0, ratio: 1 };

function drawTree() {
  const box = new CanvasPaintBox(
    canvas, surface.width, surface.height, surface.ratio, metrics, paintColours(area));
  session.drawShown(box);
  explorer.paintOver(box);
}

const explorer = new TreeExplorer(session, canvas, document.getElementById('nodeTip'), drawTree,
  zelkor.TreeMove);
const stepWindow = new StepWindow(session, zelkor);
const notice = new ReadingNotice(document.getElementById('readingNotice'), () => stepWindow.open());
const treeList = new TreeList(session, explorer, canvas);

const zoom = new PaintZoom(zelkor, area, {
  layOut: () => layOut(),
  keptNode: () => explorer.selectedNode(),
  nodeCentre: (index) => {
    const node = session.node(index);
    return { x: node.left + node.width / 2, y: node.top + node.height / 2 };
  },
});

// The surface DrawTree lays the tree out on: the visible area, or a multiple
// of it when zoomed in, in whole CSS pixels as the desktop's paint box has.
function surfaceSize() {
  const state = zoom.state();
  return { width: state.width, height: state.height, ratio: window.devicePixelRatio || 1 };
}

// A new size needs a new layout: the tree is drawn anew, not scaled.
function layOut() {
  const size = surfaceSize();
  surface = size;
  canvas.style.width = `${size.width}px`;
  canvas.style.height = `${size.height}px`;
  canvas.width = Math.max(1, Math.round(size.width * size.ratio));
  canvas.height = Math.max(1, Math.round(size.height * size.ratio));
  drawTree();
  updateZoomItems();
}

function updateZoomItems() {
  const state = zoom.state();
  document.getElementById('MI_Vergroessern').setAttribute('aria-disabled', String(!state.canZoomIn));
  document.getElementById('MI_Verkleinern').setAttribute('aria-disabled', String(!state.canZoomOut));
}

// The last confirmed reading, for the address: the notation's name and the
// text as typed.
let reading = null;
// The practice pane's running series goes into the address while it is
// open, so that a link opens the same series. The pane is made when it is
// first opened: until then it only costs the first drawing time.
let practicePane = null;
function practice() {
  if (practicePane) return practicePane;
  practicePane = new PracticePane(zelkor);
  practicePane.changed = updateAddress;
  // "Schritt für Schritt" from a task shows its term's reading in the step
  // window; the drawing keeps its own tree.
  practicePane.stepsRequested = (steps, remake) => {
    notice.hide();
    stepWindow.showReading(steps, remake);
    updateAddress();
  };
  return practicePane;
}

function read(notation, text) {
  session.read(zelkor.Notation[notation], text);
  reading = { notation, text };
  explorer.treeChanged();
  drawTree();
  treeList.treeChanged();
  stepWindow.readingChanged();
  notice.show(session.notice());
}

async function readTerm(notation, promptText) {
  // The dialog never shows the previous term.
  const text = await inputQuery(termCaption(), promptText, '');
  if (text === null) return;
  read(notation, text);
}

function updateAddress() {
  showInAddress(zelkor, {
    notation: reading ? zelkor.Notation[reading.notation].value : -1,
    term: reading ? reading.text : '',
    // A task's reading in the step window is not the link's term.
    step: stepWindow.isOpen() && !stepWindow.showsTask ? stepWindow.step : -1,
    values: explorer.showValues,
    zoomLevel: zoom.state().level,
    exercises: practicePane ? practicePane.linkCode() : '',
  });
}

// Why the clipboard took nothing.
function sayNotCopied(error) {
  say(error.name === 'NotAllowedError'
    ? qsTranslate('Seite', 'Nicht kopiert: Der Browser erlaubt der Seite die Zwischenablage nicht.')
    : fill(qsTranslate('Seite', 'Nicht kopiert: %1'), error.message));
}

async function copyLink() {
  updateAddress();
  try {
    await navigator.clipboard.writeText(location.href);
    say(qsTranslate('Seite', 'Link kopiert'));
  } catch (error) {
    sayNotCopied(error);
  }
}

const pictures = new Pictures(session, metrics, explorer, () => surface);
printTheTree(pictures);
const sheets = new SheetPrinter(session);

async function copyPicture() {
  // The browser asks the user or refuses where the page may not write to
  // the clipboard; the user hears which.
  try {
    await pictures.copy();
    say(qsTranslate('Seite', 'Kopiert'));
  } catch (error) {
    sayNotCopied(error);
  }
}

const commands = {
  MI_Neu: () => {
    session.clear();
    reading = null;
    explorer.treeChanged();
    drawTree();
    treeList.treeChanged();
    stepWindow.readingChanged(true);
  },
  MI_LinkKopieren: copyLink,
  MI_BildSvg: () => pictures.saveSvg(),
  MI_BildPng: () => pictures.savePng(),
  MI_BildKopieren: copyPicture,
  MI_Drucken: () => sheets.printSolution(),
  MI_ArbeitsblattDrucken: () => sheets.printWorksheet(),
  MI_PreOrder: () => readTerm('Preorder',
    qsTranslate('Seite.Dialog', 'Geben Sie einen arithmetischen Term in Preorder-Notation an:')),
  MI_Inorder: () => readTerm('Inorder',
    qsTranslate('Seite.Dialog', 'Geben Sie einen arithmetischen Term in Inorder-Notation an:')),
  MI_PostOrder: () => readTerm('Postorder',
    qsTranslate('Seite.Dialog', 'Geben Sie einen arithmetischen Term in Postorder-Notation an:')),
  PreorderNotation1: () => inputBox(termCaption(),
    qsTranslate('Seite.Dialog', 'Der zugehörige Präfixterm lautet:'), session.preorderText()),
  InorderNotation1: () => inputBox(termCaption(),
    qsTranslate('Seite.Dialog', 'Der zugehörige Infixterm lautet:'), session.inorderText()),
  PostorderNotation1: () => inputBox(termCaption(),
    qsTranslate('Seite.Dialog', 'Der zugehörige Postfixterm lautet:'), session.postorderText()),
  InfixMitKlammern1: () => inputBox(termCaption(),
    qsTranslate('Seite.Dialog', 'Der zugehörige Infixterm mit Klammern lautet:'),
    session.infixText()),
  ZelkorTermauswertung1: () => inputBox(qsTranslate('Seite.Dialog', 'Termauswertung'),
    qsTranslate('Seite.Dialog', 'Die Auswertung des Zelkors ergibt:'), session.valueText()),
  MI_SchrittFuerSchritt: () => stepWindow.open(),
  MI_Teilergebnisse: (item) => {
    const show = item.getAttribute('aria-checked') !== 'true';
    item.setAttribute('aria-checked', String(show));
    explorer.setShowValues(show);
  },
  MI_BaumAlsListe: (item) => {
    const show = item.getAttribute('aria-checked') !== 'true';
    item.setAttribute('aria-checked', String(show));
    treeList.setShown(show);
  },
  MI_Aufgaben: () => practice().open(),
  MI_Vergroessern: () => zoom.zoomIn(),
  MI_Verkleinern: () => zoom.zoomOut(),
  MI_Originalgroesse: () => zoom.reset(),
  MI_Deutsch: () => setLanguage('de'),
  MI_English: () => setLanguage('en'),
};

// Every command but a language's ends the last reading's notice before it
// runs (a new language shows the notice in its words), and may change what
// the address holds.
const KeepNotice = new Set(['MI_Deutsch', 'MI_English']);
for (const [id, command] of Object.entries(commands)) {
  commands[id] = async (item) => {
    if (!KeepNotice.has(id)) notice.hide();
    await command(item);
    updateAddress();
  };
}

// The menu's mark at the page's language.
function showLanguageChoice() {
  const language = currentLanguage();
  document.getElementById('MI_Deutsch').setAttribute('aria-checked', String(language === 'de'));
  document.getElementById('MI_English').setAttribute('aria-checked', String(language === 'en'));
}
showLanguageChoice();
// Everything the core or a module wrote is written anew in the new language;
// catalogue.js has switched the page's own texts already.
onLanguageChange((code) => {
  zelkor.setLanguage(code);
  showLanguageChoice();
  explorer.hideTip();
  treeList.languageChanged();
  stepWindow.languageChanged();
  notice.languageChanged(session.notice());
  if (practicePane) practicePane.retranslate();
});
zoom.changed = updateAddress;
stepWindow.changed = updateAddress;

canvas.tabIndex = 0;
new MenuBar(document.getElementById('menubar'), commands, canvas);

// The zoom shortcuts, which the page takes from the browser's own zoom. A
// modal dialog keeps the keys; the step window beside the drawing does not.
window.addEventListener('keydown', (event) => {
  if (!event.ctrlKey || event.altKey || event.metaKey) return;
  if (document.querySelector('dialog:modal')) return;
  const zoom = { '+': 'MI_Vergroessern', '=': 'MI_Vergroessern', '-': 'MI_Verkleinern',
    '0': 'MI_Originalgroesse' }[event.key];
  if (!zoom) return;
  event.preventDefault();
  commands[zoom]();
});
// Ctrl+C copies the picture when nothing else claims it: no text is selected,
// no text field has the focus (a field's selection is not the page's) and
// no node is selected (the explorer copies a selected node's text). Taken at
// the key, before the browser's own copy, which would write the clipboard
// after the picture.
window.addEventListener('keydown', (event) => {
  if (!event.ctrlKey || event.altKey || event.metaKey || event.key.toLowerCase() !== 'c') return;
  if (document.querySelector('dialog:modal') || explorer.hasSelection()) return;
  if (copiesText(event.target)) return;
  event.preventDefault();
  copyPicture();
});

// Any change of the visible area's size, and of the device pixel ratio (a
// browser zoom, another screen), lays the tree out anew.
let pending = false;
function scheduleLayOut() {
  if (pending) return;
  pending = true;
  requestAnimationFrame(() => {
    pending = false;
    // A hidden area (while printing) keeps the layout it had.
    if (area.offsetWidth === 0 && area.offsetHeight === 0) return;
    const size = surfaceSize();
    if (size.width !== surface.width || size.height !== surface.height ||
        size.ratio !== surface.ratio) {
      layOut();
    }
  });
}
new ResizeObserver(scheduleLayOut).observe(area);
function watchRatio() {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
    .addEventListener('change', () => {
      scheduleLayOut();
      watchRatio();
    }, { once: true });
}
watchRatio();
matchMedia('(prefers-color-scheme: dark)').addEventListener('change', drawTree);

layOut();
// A link's state, as the commands would have made it.
const linked = stateFromAddress(zelkor);
if (linked) {
  if (linked.exercises) practice().open(linked.exercises);
  if (linked.notation >= 0) {
    read(['Preorder', 'Inorder', 'Postorder'][linked.notation], linked.term);
  }
  if (linked.values) {
    document.getElementById('MI_Teilergebnisse').setAttribute('aria-checked', 'true');
    explorer.setShowValues(true);
  }
  if (linked.zoomLevel > 0) zoom.setLevel(linked.zoomLevel, null);
  if (linked.step >= 0) {
    stepWindow.open();
    stepWindow.go(linked.step);
  }
}
performance.mark('zelkor-first-draw');
document.documentElement.dataset.ready = 'true';
keepForOffline();
