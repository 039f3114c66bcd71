// The canvas side of the paint box: DrawTree runs in WebAssembly and calls
// these methods for its eight operations. Nothing here lays anything out; it
// measures texts and puts pixels where it is told.

export const FontFamily = '"Zelkor Sans"';
// The desktop window's font: Arial at a character height of 13 pixels.
export const FontSize = 13;

// Text metrics in CSS pixels with the page's font, rounded as the desktop's
// font metrics round them: a width is the rounded advance, the height the
// rounded ascent plus the rounded descent.
export class TextMetrics {
  constructor() {
    const context = new OffscreenCanvas(1, 1).getContext('2d');
    context.font = `${FontSize}px ${FontFamily}`;
    this.context = context;
    const probe = context.measureText('Hg');
    this.ascentPixels = Math.round(probe.fontBoundingBoxAscent);
    this.heightPixels = this.ascentPixels + Math.round(probe.fontBoundingBoxDescent);
  }

  textWidth(text) {
    return Math.round(this.context.measureText(text).width);
  }

  textHeight() {
    return this.heightPixels;
  }

  ascent() {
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
    // A line one pixel wide at 96 dpi is as many device pixels wide as the
    // ratio says, and never thinner than one.
    this.lineWidth = Math.max(1, Math.round(ratio));
    context.lineWidth = this.lineWidth;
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
    const context = this.context;
    const left = this.device(x);
    const top = this.device(y);
    const right = this.device(x + this.metrics.textWidth(text));
    const bottom = this.device(y + this.metrics.textHeight(text));
    context.fillStyle = this.colours.background;
    context.fillRect(left, top, right - left, bottom - top);
    context.fillStyle = this.colours.text;
    context.fillText(text, left, this.device(y + this.metrics.ascent()));
  }

  moveTo(x, y) {
    this.penX = x;
    this.penY = y;
  }

  lineTo(x, y) {
    const context = this.context;
    // A pixel's centre, so that a straight line covers whole device pixels.
    const half = this.lineWidth / 2;
    context.strokeStyle = this.colours.lines;
    context.beginPath();
    context.moveTo(this.device(this.penX) + half, this.device(this.penY) + half);
    context.lineTo(this.device(x) + half, this.device(y) + half);
    context.stroke();
    this.moveTo(x, y);
  }
}
