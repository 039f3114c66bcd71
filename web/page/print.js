// Printing from the browser (Strg+P, or its menu): the tree alone, black on
// white, laid out anew for the paper at the moment of printing rather than
// scaled from the screen, and drawn through the core's SVG paint box as the
// saved pictures are. The print style sheet (zelkor.css) shows nothing but
// this picture.

// An A4 page at 96 CSS pixels an inch, less margins of 10 mm: 190 × 277 mm.
const PaperWidth = 718;
const PaperHeight = 1047;

export function printTheTree(pictures) {
  const sheet = document.createElement('div');
  sheet.className = 'print-sheet';
  sheet.hidden = true;
  document.body.append(sheet);

  const prepare = () => {
    const svg = new DOMParser().parseFromString(pictures.svg(PaperWidth, PaperHeight),
      'image/svg+xml').documentElement;
    sheet.replaceChildren(document.importNode(svg, true));
    sheet.hidden = false;
  };
  const done = () => {
    sheet.hidden = true;
    sheet.replaceChildren();
  };
  window.addEventListener('beforeprint', prepare);
  window.addEventListener('afterprint', done);
  return { prepare, done };
}
