// The served font, Liberation Sans cut to the page's characters under a
// name of its own, measures every text exactly as the full font does.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { test } = require('node:test');
const { openZelkor } = require('./harness.cjs');

const FullFont = '/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf';

test('every character of code page 1252 and the page\'s own symbols measure as in Liberation ' +
  'Sans', async () => {
  const zelkor = await openZelkor();
  try {
    const differences = await zelkor.page.evaluate(async (bytes) => {
      const reference = new FontFace('Reference', new Uint8Array(bytes));
      document.fonts.add(await reference.load());
      const decoder = new TextDecoder('windows-1252');
      const texts = [];
      for (let byte = 0x20; byte <= 0xff; ++byte) {
        if ([0x7f, 0x81, 0x8d, 0x8f, 0x90, 0x9d].includes(byte)) continue;
        texts.push(decoder.decode(new Uint8Array([byte])));
      }
      // The pictures of the controls and the space, the minus sign of the
      // values, the step texts' quotes, and texts with kerning pairs.
      for (let code = 0x2400; code <= 0x2421; ++code) texts.push(String.fromCodePoint(code));
      texts.push('\u2423', '\u237d', '\u2010', '\u2212', '\ufffd', '„Neu“', 'AVATAR To Wert: −28343',
        'Präfix: -34   Infix: 3-4   Postfix: 34-');
      const context = new OffscreenCanvas(1, 1).getContext('2d');
      const width = (family, size, text) => {
        context.font = `${size}px ${family}`;
        return context.measureText(text).width;
      };
      const found = [];
      for (const size of [13, 10, 100]) {
        for (const text of texts) {
          const served = width('"Zelkor Sans"', size, text);
          const full = width('Reference', size, text);
          if (served !== full) found.push(`${text} at ${size}px: ${served} instead of ${full}`);
        }
      }
      context.font = '100px "Zelkor Sans"';
      const served = context.measureText('Hg');
      context.font = '100px Reference';
      const full = context.measureText('Hg');
      if (served.fontBoundingBoxAscent !== full.fontBoundingBoxAscent ||
          served.fontBoundingBoxDescent !== full.fontBoundingBoxDescent) found.push('the heights');
      return { found, count: texts.length, loaded: document.fonts.check('13px "Zelkor Sans"') };
    }, [...fs.readFileSync(FullFont)]);
    assert.ok(differences.loaded);
    assert.ok(differences.count > 250);
    assert.deepEqual(differences.found, []);
  } finally {
    await zelkor.close();
  }
});

test('the page writes the nodes in the window\'s font size, as the core has it', async () => {
  const zelkor = await openZelkor();
  try {
    const sizes = await zelkor.page.evaluate(async () => {
      const { default: createZelkor } = await import('/zelkor.js');
      const { FontSize } = await import('/paint_box.js');
      const core = await createZelkor();
      return { page: FontSize, core: core.treeFontPixels };
    });
    assert.equal(sizes.page, sizes.core);
    assert.equal(sizes.core, 13);
  } finally {
    await zelkor.close();
  }
});
