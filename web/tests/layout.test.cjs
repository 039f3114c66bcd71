// The browser lays trees out exactly as the desktop does: DrawTree in
// WebAssembly, called through the same forwarding paint box as the page's
// canvas, makes the same calls as the native build for the same texts,
// surface sizes and text metrics.
'use strict';
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const { test, before, after } = require('node:test');
const { openZelkor } = require('./harness.cjs');

const Notations = ['P', 'I', 'O'];
const Surfaces = [[736, 443], [1904, 1009], [300, 200], [1, 1], [0, 0], [32767, 20]];
// Mostly the term alphabet, with what a pupil may also type: spaces,
// capitals, umlauts, the euro sign (0x80 in the code page), and characters
// the code page lacks, one of them outside the Basic Multilingual Plane.
const Alphabet = [...'0123456789abcxyz++--**//^^(((())))  AZ%.äöüßÄ€…中😀'];

// A small deterministic generator, so that a failure can be repeated.
function generator(seed) {
  let state = seed >>> 0;
  return (limit) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state % limit;
  };
}

function randomRequests(count) {
  const next = generator(20240613);
  const requests = [];
  for (let i = 0; i < count; ++i) {
    // Every length up to the dialog's 255, and a few beyond it, which the
    // binding cuts as the code page conversion does.
    const length = i % 10 === 0 ? 250 + next(20) : next(64);
    let text = '';
    for (let k = 0; k < length; ++k) text += Alphabet[next(Alphabet.length)];
    const [width, height] = Surfaces[next(Surfaces.length)];
    requests.push({ notation: Notations[next(3)], width, height, text });
  }
  return requests;
}

function nativeCalls(requests) {
  const input = requests.map((r) =>
    `${r.notation} ${r.width} ${r.height} ${Buffer.from(r.text, 'utf8').toString('hex')}`);
  const result = spawnSync(process.env.ZELKOR_LAYOUT_REFERENCE, [], {
    input: `${input.join('\n')}\n`,
    encoding: 'utf8',
    maxBuffer: 1 << 28,
  });
  assert.equal(result.status, 0, result.stderr);
  const drawings = result.stdout.split('.\n');
  drawings.pop();
  return drawings.map((drawing) => drawing.split('\n').filter((line) => line !== ''));
}

// In the page: the binding's own session, and a recorder with the native
// side's fixed metrics in place of the canvas.
function browserCalls(page, requests) {
  return page.evaluate(async (requests) => {
    const { default: createZelkor } = await import('/zelkor.js');
    const zelkor = await createZelkor();
    const session = new zelkor.Session();
    const encoder = new TextEncoder();
    const hex = (text) => [...encoder.encode(text)].map((b) => b.toString(16).padStart(2, '0'))
      .join('');
    const notations = { P: zelkor.Notation.Preorder, I: zelkor.Notation.Inorder,
      O: zelkor.Notation.Postorder };
    const drawings = [];
    for (const request of requests) {
      const calls = [];
      // One JavaScript character for each byte of the code page.
      const recorder = {
        refresh: () => calls.push('Refresh'),
        width: () => (calls.push('Width'), request.width),
        height: () => (calls.push('Height'), request.height),
        textWidth: (text) => (calls.push(`TextWidth ${hex(text)}`), 7 * text.length),
        textHeight: (text) => (calls.push(`TextHeight ${hex(text)}`), 16),
        textOut: (x, y, text) => calls.push(`TextOut ${x} ${y} ${hex(text)}`),
        moveTo: (x, y) => calls.push(`MoveTo ${x} ${y}`),
        lineTo: (x, y) => calls.push(`LineTo ${x} ${y}`),
      };
      session.read(notations[request.notation], request.text);
      session.draw(recorder);
      drawings.push(calls);
    }
    session.delete();
    return drawings;
  }, requests);
}

let zelkor;
before(async () => {
  zelkor = await openZelkor();
});
after(async () => {
  await zelkor.close();
});

test('DrawTree makes the native calls for random texts and surfaces', async () => {
  const requests = randomRequests(400);
  const expected = nativeCalls(requests);
  const actual = await browserCalls(zelkor.page, requests);
  assert.equal(actual.length, requests.length);
  let drawn = 0;
  for (let i = 0; i < requests.length; ++i) {
    assert.deepEqual(actual[i], expected[i], `request ${i}: ${JSON.stringify(requests[i])}`);
    if (actual[i].some((call) => call.startsWith('LineTo'))) ++drawn;
  }
  // The texts must give real trees, not only leaves.
  assert.ok(drawn > requests.length / 2, `only ${drawn} drawings with edges`);
  assert.deepEqual(zelkor.errors, []);
});

test('the three largest texts a pupil can type lay out alike', async () => {
  const ones = Array(128).fill('1').join('+');
  const requests = [
    { notation: 'I', width: 1904, height: 1009, text: ones },
    { notation: 'P', width: 1904, height: 1009, text: `${'+'.repeat(254)}1` },
    { notation: 'O', width: 736, height: 443, text: `${'1'.repeat(128)}${'+'.repeat(127)}` },
  ];
  assert.deepEqual(await browserCalls(zelkor.page, requests), nativeCalls(requests));
});
