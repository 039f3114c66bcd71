// Zooming the drawing: "Vergrößern", "Verkleinern", "Originalgröße",
// Ctrl+wheel and a pinch. The steps, the surface each gives (wider only, the
// levels keep their height) and the cap come from the core (drawing/zoom.h),
// the desktop's own rule. A zoom keeps the
// place the user looks at: the selected node, else the point under the
// pointer, else the middle of the view stays where it was on the screen.

// CSS pixels of Ctrl+wheel a zoom step; a touchpad's pinch sends many small
// deltas that are summed to it. A wheel counting in lines turns three a notch.
const WheelStep = 100;
const WheelLine = WheelStep / 3;
// How much wider or narrower two fingers must go for a zoom step.
const PinchStep = 1.25;

// Every browser on iOS draws with WebKit, which stops drawing a canvas of
// more than 2^24 pixels; iPadOS calls itself a Mac with a touch screen.
export const onIos = /iP(hone|ad|od)/.test(navigator.userAgent) ||
  (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1);

// The room a scroll bar takes, which a surface wider than the area leaves
// below it for its horizontal bar; 0 where bars float over the content.
let scrollBar = null;
function scrollBarSize() {
  if (scrollBar === null) {
    const probe = document.createElement('div');
    probe.style.cssText = 'position:absolute;top:-200px;width:100px;height:100px;overflow:scroll';
    document.body.append(probe);
    scrollBar = probe.offsetHeight - probe.clientHeight;
    probe.remove();
  }
  return scrollBar;
}

export class PaintZoom {
  // `area` is the scrolled element around the canvas. `layOut()` lays the
  // tree out on state()'s surface; `keptNode()` is the node to keep in
  // place (-1 for none) and `nodeCentre(index)` where it is on the surface.
  constructor(zelkor, area, { layOut, keptNode, nodeCentre }) {
    this.zelkor = zelkor;
    this.area = area;
    this.layOut = layOut;
    this.keptNode = keptNode;
    this.nodeCentre = nodeCentre;
    this.level = 0;
    // Called after every zoom.
    this.changed = () => {};
    this.pointer = null;
    this.wheel = new zelkor.ZoomWheel(WheelStep);

    area.addEventListener('pointermove', (event) => {
      if (event.pointerType !== 'touch') this.pointer = { x: event.clientX, y: event.clientY };
    });
    area.addEventListener('pointerleave', () => {
      this.pointer = null;
    });
    area.addEventListener('wheel', (event) => this.wheelTurned(event), { passive: false });

    // Two fingers zoom the drawing; the page's style keeps the browser from
    // zooming the page instead (touch-action), and one finger scrolls.
    this.touches = new Map();
    this.pinchBase = 0;
    area.addEventListener('pointerdown', (event) => {
      if (event.pointerType !== 'touch') return;
      this.touches.set(event.pointerId, { x: event.clientX, y: event.clientY });
      this.pinchBase = this.touches.size === 2 ? this.spread() : 0;
    });
    area.addEventListener('pointermove', (event) => this.fingerMoved(event));
    for (const type of ['pointerup', 'pointercancel']) {
      area.addEventListener(type, (event) => {
        this.touches.delete(event.pointerId);
        this.pinchBase = 0;
      });
    }
  }

  spread() {
    const [a, b] = [...this.touches.values()];
    return Math.hypot(a.x - b.x, a.y - b.y);
  }

  fingerMoved(event) {
    if (!this.touches.has(event.pointerId)) return;
    this.touches.set(event.pointerId, { x: event.clientX, y: event.clientY });
    if (this.touches.size !== 2 || this.pinchBase <= 0) return;
    const [a, b] = [...this.touches.values()];
    const middle = { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 };
    const spread = this.spread();
    for (; spread >= this.pinchBase * PinchStep; this.pinchBase *= PinchStep) this.zoomIn(middle);
    for (; spread <= this.pinchBase / PinchStep; this.pinchBase /= PinchStep) this.zoomOut(middle);
  }

  // The surface for the chosen level as the core has it: {level, factor,
  // width, height, canZoomIn, canZoomOut}. The area is measured without its
  // scroll bars, so that their coming and going never changes the surface.
  state(level = this.level) {
    return this.zelkor.zoomState(this.area.offsetWidth, this.area.offsetHeight,
      scrollBarSize(), level, window.devicePixelRatio || 1, onIos);
  }

  // `at` is a point in client coordinates to keep in place, or null.
  zoomIn(at = null) {
    const state = this.state();
    if (state.canZoomIn) this.setLevel(state.widerLevel, at);
  }

  zoomOut(at = null) {
    const state = this.state();
    if (state.canZoomOut) this.setLevel(state.level - 1, at);
  }

  reset() {
    this.setLevel(0, null);
  }

  setLevel(level, at) {
    const before = this.state();
    this.level = level;
    const after = this.state();
    this.level = after.level;
    if (after.width === before.width && after.height === before.height) return;

    const area = this.area;
    const kept = this.keptNode();
    let view;
    let surfacePoint;
    if (kept >= 0) {
      const centre = this.nodeCentre(kept);
      view = { x: centre.x - area.scrollLeft, y: centre.y - area.scrollTop };
    } else {
      const point = at || this.pointer;
      const box = area.getBoundingClientRect();
      view = point ? { x: point.x - box.left, y: point.y - box.top }
        : { x: area.clientWidth / 2, y: area.clientHeight / 2 };
      surfacePoint = { x: view.x + area.scrollLeft, y: view.y + area.scrollTop };
    }
    this.layOut();
    // The layout is not a pure scaling (texts keep their size): a node is
    // found where the new layout put it, any other point scaled.
    const target = kept >= 0 ? this.nodeCentre(kept) : {
      x: before.width > 0 ? (surfacePoint.x * after.width) / before.width : 0,
      y: before.height > 0 ? (surfacePoint.y * after.height) / before.height : 0,
    };
    area.scrollLeft = Math.round(target.x - view.x);
    area.scrollTop = Math.round(target.y - view.y);
    this.changed();
  }

  wheelTurned(event) {
    if (!event.ctrlKey) return;
    event.preventDefault();
    const unit = [1, WheelLine, this.area.clientHeight][event.deltaMode] || 1;
    const at = { x: event.clientX, y: event.clientY };
    for (let steps = this.wheel.add(-event.deltaY * unit); steps !== 0;) {
      if (steps > 0) {
        this.zoomIn(at);
        --steps;
      } else {
        this.zoomOut(at);
        ++steps;
      }
    }
  }
}
