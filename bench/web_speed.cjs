// The page's size and speed in headless Chromium (tools/web.sh speed): each
// file and its gzip size, what the first visit transfers, the time from
// navigation to the first drawing (of the page as it opens and of a link to
// the longest term, and of two pages that do less, to show where the time
// goes) beside the floor of a page that loads the same font and draws on
// one canvas, and a read command on the page's own canvas.
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { openZelkor, pageRoot, serve, launch, launchKeeping, controlled } =
  require('../web/tests/harness.cjs');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function sizes(root) {
  const files = [];
  const walk = (directory) => {
    for (const entry of fs.readdirSync(directory, { withFileTypes: true })) {
      const file = path.join(directory, entry.name);
      if (entry.isDirectory()) walk(file);
      else files.push(file);
    }
  };
  walk(root);
  console.log('| file | bytes | gzip -9 |\n|---|---:|---:|');
  let total = 0;
  let totalGzip = 0;
  for (const file of files.sort()) {
    const data = fs.readFileSync(file);
    const gzip = zlib.gzipSync(data, { level: 9 }).length;
    total += data.length;
    totalGzip += gzip;
    console.log(`| ${path.relative(root, file)} | ${data.length} | ${gzip} |`);
  }
  console.log(`| **all** | **${total}** | **${totalGzip}** |`);
}

// What a first visit transfers, each file as gzip -9 would send it: what it
// asks for before its first drawing, and in all, once the service worker
// has kept the page for offline use (it fetches each file once more).
async function transfer(root) {
  const gzip = (request) => {
    const file = path.join(root, request === '/' ? 'index.html' : request);
    return fs.existsSync(file) ? zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length : 0;
  };
  const zelkor = await openZelkor();
  const early = await zelkor.page.evaluate(() => {
    const drawn = performance.getEntriesByName('zelkor-first-draw')[0].startTime;
    return ['/', ...performance.getEntriesByType('resource')
      .filter((entry) => entry.startTime <= drawn)
      .map((entry) => new URL(entry.name).pathname)];
  });
  await controlled(zelkor.page);
  const all = zelkor.site.requests;
  await zelkor.close();
  const sum = (requests) => requests.reduce((total, request) => total + gzip(request), 0);
  const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
  const first = [...new Set(early)];
  console.log(`first visit up to the first drawing: ${first.length} files, ` +
    `${kib(sum(first))} with gzip -9 (${first.join(' ')})`);
  // The worker asks again for what the page has just loaded ("no-cache"):
  // a server that knows the files' dates answers 304 (this one does not), so
  // each file counts once.
  const files = [...new Set(all)];
  console.log(`first visit in all, the service worker's copies included: ${files.length} files, ` +
    `${kib(sum(files))} with gzip -9 (${all.length} requests here)`);
}

// The floor: a page with nothing but the same font and one canvas that
// writes 255 texts in it as soon as the font is there, the nodes of the
// longest term (128 ones, 127 pluses), each in a cell of its own.
function floorPage(root) {
  const floor = fs.mkdtempSync(path.join(os.tmpdir(), 'zelkor-floor-'));
  fs.mkdirSync(path.join(floor, 'fonts'));
  fs.copyFileSync(path.join(root, 'fonts', 'ZelkorSans-Regular.woff2'),
    path.join(floor, 'fonts', 'ZelkorSans-Regular.woff2'));
  fs.writeFileSync(path.join(floor, 'index.html'), `<!doctype html>
<html lang="de"><head><meta charset="utf-8"><title>Boden</title>
<link rel="preload" href="fonts/ZelkorSans-Regular.woff2" as="font" type="font/woff2" crossorigin>
<style>@font-face { font-family: "Zelkor Sans"; src: url("fonts/ZelkorSans-Regular.woff2") format("woff2"); }</style>
<script type="module" src="floor.js"></script></head>
<body><canvas width="744" height="468"></canvas></body></html>`);
  fs.writeFileSync(path.join(floor, 'floor.js'), `await document.fonts.load('13px "Zelkor Sans"');
const context = document.querySelector('canvas').getContext('2d', { alpha: false });
context.fillStyle = '#f0f0f0';
context.fillRect(0, 0, 744, 468);
context.font = '13px "Zelkor Sans"';
context.fillStyle = '#000';
for (let i = 0; i < 255; ++i) context.fillText(i % 2 ? '+' : '1', 4 + (i % 32) * 23, 16 + Math.floor(i / 32) * 40);
performance.mark('zelkor-first-draw');
document.documentElement.dataset.ready = 'true';
`);
  return floor;
}

async function firstDrawing(url) {
  const browser = await launch();
  try {
    const page = await (await browser.newContext({ viewport: { width: 744, height: 489 } }))
      .newPage();
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.ready);
    return await page.evaluate(() => performance.getEntriesByName('zelkor-first-draw')[0].startTime);
  } finally {
    await browser.close();
  }
}

// A revisit: a browser opens the page, waits until the service worker has
// kept it (the floor has none), and ends; a new browser on the same profile
// opens it again, and that is measured.
async function firstDrawingAgain(url) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zelkor-profile-'));
  // A browser on the profile with the page opened and ready, handed to `then`.
  const visit = async (then) => {
    const browser = await launchKeeping(profile, { viewport: { width: 744, height: 489 } });
    try {
      const page = browser.pages()[0] || await browser.newPage();
      await page.goto(url);
      await page.waitForFunction(() => document.documentElement.dataset.ready);
      return await then(page);
    } finally {
      await browser.close();
    }
  };
  try {
    await visit(async (page) => {
      if (await page.locator('link[rel="manifest"]').count() > 0) await controlled(page);
    });
    return await visit((page) => page.evaluate(() =>
      performance.getEntriesByName('zelkor-first-draw')[0].startTime));
  } finally {
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// Where Zelkor's time goes: the built page with main.js replaced by a module
// that does less. "without its modules": the page's HTML, start.js, style
// sheet and font, laid out once the font is in (its empty drawing is the
// paint box's background); "with the core only": that and the core started
// and drawing the empty tree on the canvas, as main.js does before it makes
// the menus, the explorer, the step window and the tree list.
const Bounds = {
  'the page without its modules': `import { FontSize } from './paint_box.js';
await document.fonts.load(\`\${FontSize}px "Zelkor Sans"\`).catch(() => []);
void document.getElementById('paintArea').offsetWidth;
performance.mark('zelkor-first-draw');
document.documentElement.dataset.ready = 'true';
`,
  'the page with the core only': `import { startCore } from './core_start.js';
import { CanvasPaintBox, FontSize, TextMetrics, paintColours } from './paint_box.js';
import { PaintZoom } from './zoom.js';
const starting = startCore();
await document.fonts.load(\`\${FontSize}px "Zelkor Sans"\`).catch(() => []);
const zelkor = await starting;
const session = new zelkor.Session();
const area = document.getElementById('paintArea');
const canvas = document.getElementById('PB_Baum');
const { width, height } = new PaintZoom(zelkor, area, {}).state();
canvas.style.width = \`\${width}px\`;
canvas.style.height = \`\${height}px\`;
canvas.width = width;
canvas.height = height;
session.drawShown(new CanvasPaintBox(canvas, width, height, 1, new TextMetrics(),
  paintColours(area)));
performance.mark('zelkor-first-draw');
document.documentElement.dataset.ready = 'true';
`,
};

// A copy of the built page whose main.js is `source`, bundled as the build
// bundles main.js.
function boundPage(root, source) {
  const bound = fs.mkdtempSync(path.join(os.tmpdir(), 'zelkor-bound-'));
  fs.cpSync(root, bound, { recursive: true });
  fs.writeFileSync(path.join(bound, 'bound.js'), source);
  execFileSync('esbuild', [path.join(bound, 'bound.js'), '--bundle', '--format=esm',
    '--target=es2022', '--minify', '--log-level=warning', `--outfile=${path.join(bound, 'main.js')}`]);
  return bound;
}

// The longest term as a link opens it: its tree is the first drawing.
const LinkedTerm = `#inorder=${Array(128).fill('1').join('%2B')}`;

const Floor = 'floor (the font and one canvas of 255 texts)';

// The page (as it opens, and for each of `fragments`, {name: fragment}),
// each of `bounds` ({name: main.js}) and the floor in turns, so that all
// meet the same machine.
async function startUp(root, runs, measure, what, fragments = {}, bounds = {}) {
  const page = await serve(root);
  const opened = Object.fromEntries(Object.entries({ Zelkor: '', ...fragments })
    .map(([name, fragment]) => [name, page.url + fragment]));
  // The bounds and the floor, each a page of its own.
  const made = Object.fromEntries(Object.entries(bounds)
    .map(([name, source]) => [name, boundPage(root, source)]));
  made[Floor] = floorPage(root);
  const servers = [page];
  for (const [name, madeRoot] of Object.entries(made)) {
    const site = await serve(madeRoot);
    servers.push(site);
    opened[name] = site.url;
  }
  const times = Object.fromEntries(Object.keys(opened).map((name) => [name, []]));
  for (let i = 0; i < runs; ++i) {
    for (const [name, url] of Object.entries(opened)) times[name].push(await measure(url));
  }
  for (const site of servers) site.server.close();
  for (const directory of Object.values(made)) fs.rmSync(directory, { recursive: true, force: true });
  const line = (name, values) => `${name}: median ${median(values).toFixed(1)} ms ` +
    `(min ${Math.min(...values).toFixed(1)}, max ${Math.max(...values).toFixed(1)})`;
  console.log(`navigation to the first drawing, ${what}:`);
  for (const [name, values] of Object.entries(times)) console.log(`  ${line(name, values)}`);
  for (const [name, values] of Object.entries(times)) {
    if (name === Floor) continue;
    console.log(`  ${name} / floor: ${(median(values) / median(times[Floor])).toFixed(2)}`);
  }
}

async function readOnCanvas() {
  const zelkor = await openZelkor({ viewport: { width: 1904, height: 1009 } });
  const results = await zelkor.page.evaluate(async () => {
    const { default: createZelkor } = await import('/zelkor.js');
    const { CanvasPaintBox, TextMetrics } = await import('/paint_box.js');
    const zelkor = await createZelkor();
    const session = new zelkor.Session();
    const canvas = document.createElement('canvas');
    canvas.width = 1904;
    canvas.height = 1009;
    const metrics = new TextMetrics();
    const colours = { background: '#f0f0f0', text: '#000', lines: '#000' };
    const inputs = [
      ['128 ones', zelkor.Notation.Inorder, Array(128).fill('1').join('+')],
      ['254 pluses', zelkor.Notation.Preorder, `${'+'.repeat(254)}1`],
    ];
    const out = [];
    for (const [name, notation, text] of inputs) {
      const rounds = [];
      for (let round = 0; round < 15; ++round) {
        const commands = 50;
        const start = performance.now();
        for (let i = 0; i < commands; ++i) {
          session.read(notation, text);
          session.draw(new CanvasPaintBox(canvas, 1904, 1009, 1, metrics, colours));
          session.preorderText();
          session.inorderText();
          session.postorderText();
          session.valueText();
        }
        // The canvas has done its work only once its pixels are read.
        canvas.getContext('2d').getImageData(0, 0, 1, 1);
        rounds.push((1000 * (performance.now() - start)) / commands);
      }
      rounds.sort((a, b) => a - b);
      out.push([name, rounds[7]]);
    }
    return out;
  });
  console.log('One read command on the page, drawn on a 1904 × 1009 canvas:');
  for (const [name, microseconds] of results) {
    console.log(`${name.padEnd(12)} ${microseconds.toFixed(1).padStart(8)} us`);
  }
  await zelkor.close();
}

(async () => {
  sizes(pageRoot());
  await transfer(pageRoot());
  await startUp(pageRoot(), 20, firstDrawing, 'first visit, 20 fresh browsers each',
    { 'Zelkor with a link to a 255-character term': LinkedTerm }, Bounds);
  await startUp(pageRoot(), 10, firstDrawingAgain,
    'revisit, 10 browsers each on a profile that has been there once');
  await readOnCanvas();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
