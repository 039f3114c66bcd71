// "Drucken…" and "Arbeitsblatt drucken…": the desktop's sheets of the tree,
// the solution sheet and the worksheet, through the browser's print dialog.
// The core lays the sheet out, as it does the desktop's PDF, over the text
// measures given here; this module only measures texts and draws each page
// as SVG, the tree through the core's SVG paint box as the saved pictures.
import { FontFamily, TextMetrics } from './paint_box.js';
import { PictureColours } from './pictures.js';
import { currentLanguage, qsTranslate } from './catalogue.js';
import { inputQuery } from './dialogs.js';

const SvgNamespace = 'http://www.w3.org/2000/svg';
// CSS pixels: 96 an inch. The sheets' pages are A4 less margins of 20 mm
// (zelkor.css has the same @page).
const Dpi = 96;
const Millimetre = Dpi / 25.4;
const PageWidth = 170 * Millimetre;
const PageHeight = 257 * Millimetre;
// The desktop's sheets are in Arial, bold where it says so; the page's own
// font has no bold face, so it comes last, where the device has neither
// Arial nor a font of its measures.
const SheetFamily = `Arial, "Liberation Sans", ${FontFamily}`;
const TextSize = (11 * Dpi) / 72;
const TitleSize = (14 * Dpi) / 72;
const Fonts = Object.freeze({
  text: { weight: 'normal', size: TextSize },
  bold: { weight: 'bold', size: TextSize },
  title: { weight: 'bold', size: TitleSize },
});

// What the core's sheet layout asks of the page: the three faces measured
// with the page's font.
class SheetMeasures {
  constructor() {
    this.context = new OffscreenCanvas(1, 1).getContext('2d');
    this.probes = new Map();
  }

  use(font) {
    const { weight, size } = Fonts[font];
    this.context.font = `${weight} ${size}px ${SheetFamily}`;
  }

  probe(font) {
    if (!this.probes.has(font)) {
      this.use(font);
      this.probes.set(font, this.context.measureText('Hg'));
    }
    return this.probes.get(font);
  }

  dpi() {
    return Dpi;
  }

  textWidth(font, text) {
    this.use(font);
    return this.context.measureText(text).width;
  }

  lineSpacing(font) {
    return this.ascent(font) + this.descent(font);
  }

  ascent(font) {
    return this.probe(font).fontBoundingBoxAscent;
  }

  descent(font) {
    return this.probe(font).fontBoundingBoxDescent;
  }

  nodeTextHeight(pixelSize) {
    return new TextMetrics(pixelSize).textHeight();
  }
}

// The header's date as the desktop writes it in the language: "24.12.2026",
// "24 December 2026".
export function sheetDate(date) {
  if (currentLanguage() === 'en') {
    return `${date.getDate()} ${date.toLocaleString('en-GB', { month: 'long' })} ` +
      `${date.getFullYear()}`;
  }
  const two = (number) => String(number).padStart(2, '0');
  return `${two(date.getDate())}.${two(date.getMonth() + 1)}.${date.getFullYear()}`;
}

function element(name, attributes) {
  const made = document.createElementNS(SvgNamespace, name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, String(value));
  return made;
}

// One page of the core's items; a tree is the core's SVG drawing of the
// session's tree on the item's paint box, scaled onto the page.
function pageSvg(items, session) {
  const svg = element('svg', { width: PageWidth, height: PageHeight,
    viewBox: `0 0 ${PageWidth} ${PageHeight}` });
  svg.classList.add('sheet-page');
  for (const item of items) {
    if (item.kind === 'text') {
      const { weight, size } = Fonts[item.font];
      const text = element('text', { x: item.x, y: item.y, 'font-family': SheetFamily,
        'font-size': `${size}px`, 'font-weight': weight, fill: '#000000' });
      text.textContent = item.text;
      svg.append(text);
    } else if (item.kind === 'line') {
      svg.append(element('line', { x1: item.x, y1: item.y, x2: item.toX, y2: item.toY,
        stroke: '#000000', 'stroke-width': item.width }));
    } else if (item.kind === 'tree') {
      const picture = new DOMParser().parseFromString(session.svg(item.width, item.height,
        new TextMetrics(item.nodeSize), PictureColours, []), 'image/svg+xml').documentElement;
      const tree = element('g', { transform: `translate(${item.x} ${item.y}) scale(${item.scale})` });
      for (const part of picture.children) {
        if (part.localName === 'title') continue;
        // The font the tree was measured in, which the print has.
        const drawn = document.importNode(part, true);
        if (drawn.hasAttribute('font-family')) drawn.setAttribute('font-family', FontFamily);
        tree.append(drawn);
      }
      svg.append(tree);
    }
  }
  return svg;
}

export class SheetPrinter {
  constructor(session) {
    this.session = session;
    // As the desktop: the title asked for last is offered again.
    this.title = '';
    this.sheet = document.createElement('div');
    this.sheet.className = 'print-sheet sheet-print';
    this.sheet.hidden = true;
    document.body.append(this.sheet);
    window.addEventListener('afterprint', () => this.done());
  }

  // "Drucken…": the solution sheet of the tree.
  printSolution() {
    return this.print('filled', qsTranslate('Seite.Drucken', 'Drucken'));
  }

  // "Arbeitsblatt drucken…": the worksheet of the tree.
  printWorksheet() {
    return this.print('blank', qsTranslate('Seite.Drucken', 'Arbeitsblatt drucken'));
  }

  async print(answers, caption) {
    if (this.session.isEmpty()) return;
    const title = await inputQuery(caption,
      qsTranslate('Seite.Drucken', 'Titel (steht unter dem Kopf jeder Seite; leer für keinen):'),
      this.title);
    if (title === null) return;
    this.title = title;
    this.show(this.pages(answers, title.trim(), new Date()));
    window.print();
  }

  // The core's pages of the sheet.
  pages(answers, title, date) {
    return this.session.sheet({ answers, title, date: sheetDate(date), width: PageWidth,
      height: PageHeight }, new SheetMeasures());
  }

  show(pages) {
    this.sheet.replaceChildren(...pages.map((items) => pageSvg(items, this.session)));
    this.sheet.hidden = false;
    document.documentElement.classList.add('printing-sheets');
  }

  done() {
    if (!document.documentElement.classList.contains('printing-sheets')) return;
    document.documentElement.classList.remove('printing-sheets');
    this.sheet.hidden = true;
    this.sheet.replaceChildren();
  }
}
