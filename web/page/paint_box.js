// The canvas side of the paint box: DrawTree runs in WebAssembly and calls
// these methods for its eight operations. Nothing here lays anything out; it
// measures texts and puts pixels where it is told.

// Liberation Sans served with the page; where it did not come, a system font.
export const FontFamily = '"Zelkor Sans", Arial, "Liberation Sans", sans-serif';
// The desktop window's font: Arial at a character height of 13 pixels, the
// core's treeFontPixels (a browser test holds them together). Here, not
// from the module, because the font loads while the module starts.
export const FontSize = 13;

// Each font the page loads changes what a text measures: every width kept
// is then measured anew.
let fontsLoaded = 0;
document.fonts.addEventListener('loadingdone', () => {
  fontsLoaded += 1;
});

// A long session reads many numbers: the widths of at most this many texts
// are kept.
const WidthsKept = 4096;

// Text metrics in CSS pixels with the page's font, rounded as the desktop's
// font metrics round them: a width is the rounded advance, the height the
// rounded ascent plus the rounded descent. A tree asks for the same few
// texts again and again, so each one's width is measured once; the canvas
// that measures is made at the first question, not while the page starts.
export class TextMetrics {
  constructor(size = FontSize) {
    this.size = size;
    this.context = null;
    this.fonts = -1;
    this.widths = new Map();
  }

  measuring() {
    if (this.fonts !== fontsLoaded) {
      this.fonts = fontsLoaded;
      this.widths.clear();
      if (!this.context) {
        this.context = new OffscreenCanvas(1, 1).getContext('2d');
        this.context.font = `${this.size}px ${FontFamily}`;
      }
      const probe = this.context.measureText('Hg');
      this.ascentPixels = Math.round(probe.fontBoundingBoxAscent);
      this.heightPixels = this.ascentPixels + Math.round(probe.fontBoundingBoxDescent);
    }
    return this.context;
  }

  textWidth(text) {
    const context = this.measuring();
    let width = this.widths.get(text);
    if (width === undefined) {
      width = Math.round(context.measureText(text).width);
      if (this.widths.size >= WidthsKept) this.widths.clear();
      this.widths.set(text, width);
    }
    return width;
  }

  textHeight() {
    this.measuring();
    return this.heightPixels;
  }

  ascent() {
    this.measuring();
    return this.ascentPixels;
  }
}

// The colours of the paint box, read from the page's style so that the light
// and the dark theme each come from one place (zelkor.css).
export function paintColours(element) {
  const style = getComputedStyle(element);
  return {
    background: style.backgroundColor,
    text: style.color,
    lines: style.getPropertyValue('--paint-lines').trim(),
    highlight: style.getPropertyValue('--paint-highlight').trim(),
    highlightText: style.getPropertyValue('--paint-highlight-text').trim(),
    quiet: style.getPropertyValue('--paint-quiet').trim(),
    overflow: style.getPropertyValue('--paint-overflow').trim(),
    division: style.getPropertyValue('--paint-division').trim(),
  };
}

// Draws on a canvas whose backing store has `ratio` device pixels a CSS pixel.
// Coordinates arrive in CSS pixels and are snapped to whole device pixels, so
// that texts and lines stay sharp at any device pixel ratio.
export class CanvasPaintBox {
  constructor(canvas, width, height, ratio, metrics, colours) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { alpha: false });
    this.surfaceWidth = width;
    this.surfaceHeight = height;
    this.ratio = ratio;
    this.metrics = metrics;
    this.colours = colours;
    this.penX = 0;
    this.penY = 0;
    const context = this.context;
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.font = `${FontSize * ratio}px ${FontFamily}`;
    context.textBaseline = 'alphabetic';
    context.lineCap = 'square';
  }

  device(value) {
    return Math.round(value * this.ratio);
  }

  refresh() {
    this.context.fillStyle = this.colours.background;
    this.context.fillRect(0, 0, this.canvas.width, this.canvas.height);
  }

  width() {
    return this.surfaceWidth;
  }

  height() {
    return this.surfaceHeight;
  }

  textWidth(text) {
    return this.metrics.textWidth(text);
  }

  textHeight(text) {
    return this.metrics.textHeight(text);
  }

  textOut(x, y, text) {
    const metrics = this.metrics;
    this.fillCell(x, y, metrics.textWidth(text), metrics.textHeight(text), this.colours.background);
    this.text(x, y, text, this.colours.text);
  }

  moveTo(x, y) {
    this.penX = x;
    this.penY = y;
  }

  lineTo(x, y) {
    this.line(this.penX, this.penY, x, y, this.colours.lines, 1);
    this.moveTo(x, y);
  }

  // Where the preorder reader puts its next character: a frame instead of a
  // text, in the highlight colour.
  markPlace(x, y, width, height) {
    const inset = 1;
    this.fillCell(x, y, width, height, this.colours.background);
    this.line(x + inset, y + inset, x + width - inset, y + inset, this.colours.highlight, 1);
    this.line(x + width - inset, y + inset, x + width - inset, y + height - inset,
      this.colours.highlight, 1);
    this.line(x + width - inset, y + height - inset, x + inset, y + height - inset,
      this.colours.highlight, 1);
    this.line(x + inset, y + height - inset, x + inset, y + inset, this.colours.highlight, 1);
  }

  // What is painted over the tree (a highlight, the values beside the
  // nodes) goes through these, in the drawing's coordinates.

  line(fromX, fromY, toX, toY, colour, width) {
    const context = this.context;
    // `width` pixels at 96 dpi are as many device pixels as the ratio says,
    // and never fewer than one.
    const deviceWidth = Math.max(1, Math.round(width * this.ratio));
    // A pixel's centre, so that a straight line covers whole device pixels.
    const half = deviceWidth / 2;
    context.lineWidth = deviceWidth;
    context.strokeStyle = colour;
    context.beginPath();
    context.moveTo(this.device(fromX) + half, this.device(fromY) + half);
    context.lineTo(this.device(toX) + half, this.device(toY) + half);
    context.stroke();
  }

  fillCell(left, top, width, height, colour) {
    const x = this.device(left);
    const y = this.device(top);
    this.context.fillStyle = colour;
    this.context.fillRect(x, y, this.device(left + width) - x, this.device(top + height) - y);
  }

  text(left, top, text, colour, metrics = this.metrics) {
    const context = this.context;
    context.font = `${metrics.size * this.ratio}px ${FontFamily}`;
    context.fillStyle = colour;
    context.fillText(text, this.device(left), this.device(top + metrics.ascent()));
    context.font = `${FontSize * this.ratio}px ${FontFamily}`;
  }
}
