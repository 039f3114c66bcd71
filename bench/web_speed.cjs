// The page's size and speed in headless Chromium (tools/web.sh speed): each
// file and its gzip size, the time from navigation to the first drawing, and
// a read command on the page's own canvas.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { openZelkor, pageRoot } = require('../web/tests/harness.cjs');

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

async function startUp(runs) {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const zelkor = await openZelkor();
    times.push(await zelkor.page.evaluate(
      () => performance.getEntriesByName('zelkor-first-draw')[0].startTime));
    await zelkor.close();
  }
  console.log(`navigation to the first drawing, median of ${runs} fresh browsers: ` +
    `${median(times).toFixed(1)} ms (min ${Math.min(...times).toFixed(1)}, ` +
    `max ${Math.max(...times).toFixed(1)})`);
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
  await startUp(20);
  await readOnCanvas();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
