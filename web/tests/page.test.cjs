// The page as a pupil uses it, driven by the accessible names: the menu bar,
// the dialogs, the drawing.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { test, describe, before, after } = require('node:test');
const { openZelkor, nodeAt } = require('./harness.cjs');

async function choose(page, menu, item) {
  await page.getByRole('menubar').getByRole('menuitem', { name: menu, exact: true }).click();
  if (item) {
    await page.getByRole('menu', { name: menu }).getByRole('menuitem', { name: item, exact: true })
      .click();
  }
}

async function toggleValues(page) {
  await choose(page, 'Ansicht');
  await page.getByRole('menuitemcheckbox', { name: 'Teilergebnisse' }).click();
}

async function readTerm(page, notation, text) {
  await choose(page, 'Term nach Zelkor', `${notation}-Notation`);
  const dialog = page.getByRole('dialog', { name: 'Term' });
  await dialog.getByRole('textbox').fill(text);
  await dialog.getByRole('button', { name: 'OK' }).click();
  await dialog.waitFor({ state: 'hidden' });
}

// Opens an output dialog, reads what it shows, and closes it with OK.
async function shown(page, menu, item, caption) {
  await choose(page, menu, item);
  const dialog = page.getByRole('dialog', { name: caption });
  const box = dialog.getByRole('textbox');
  const result = await box.evaluate((edit) => ({
    prompt: edit.labels[0].textContent,
    text: edit.value,
    selected: edit.value.substring(edit.selectionStart, edit.selectionEnd),
    focused: document.activeElement === edit,
  }));
  await dialog.getByRole('button', { name: 'OK' }).click();
  await dialog.waitFor({ state: 'hidden' });
  return result;
}

// The three notations and the value of the current tree, one dialog after
// the other.
async function notations(page) {
  return {
    pre: await shown(page, 'Zelkor nach Term', 'Preorder-Notation', 'Term'),
    in: await shown(page, 'Zelkor nach Term', 'Inorder-Notation', 'Term'),
    post: await shown(page, 'Zelkor nach Term', 'Postorder-Notation', 'Term'),
    value: await shown(page, 'Termauswertung', null, 'Termauswertung'),
  };
}

// The canvas as rows of "ink": for every CSS pixel row, whether anything but
// the background is drawn in it.
function inkedRows(page) {
  return page.getByRole('img', { name: 'Zelkor' }).evaluate((canvas) => {
    const context = canvas.getContext('2d');
    const { data, width, height } = context.getImageData(0, 0, canvas.width, canvas.height);
    const ratio = canvas.width / canvas.clientWidth;
    const rows = [];
    for (let y = 0; y < height; ++y) {
      let inked = false;
      for (let x = 0; x < width && !inked; ++x) {
        const i = 4 * (y * width + x);
        inked = data[i] !== data[0] || data[i + 1] !== data[1] || data[i + 2] !== data[2];
      }
      if (inked) rows.push(Math.floor(y / ratio));
    }
    return { rows: [...new Set(rows)], width: canvas.clientWidth, height: canvas.clientHeight };
  });
}

const canvasPixels = (page) => page.getByRole('img', { name: 'Zelkor' })
  .evaluate((canvas) => canvas.toDataURL());

describe('the page', () => {
  let zelkor;
  let page;
  before(async () => {
    zelkor = await openZelkor();
    page = zelkor.page;
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  });
  after(async () => {
    await zelkor.close();
  });

  test('has the desktop menu bar, by role and name', async () => {
    const bar = page.getByRole('menubar');
    const names = await bar.locator(':scope > li > [role="menuitem"]').allTextContents();
    assert.deepEqual(names, ['Datei', 'Term ---> Zelkor', 'Zelkor ---> Term', 'Termauswertung',
      'Ansicht', 'Üben']);
    await choose(page, 'Term nach Zelkor');
    const items = await page.getByRole('menu', { name: 'Term nach Zelkor' })
      .getByRole('menuitem').allTextContents();
    assert.deepEqual(items, ['Preorder-Notation', 'Inorder-Notation', 'Postorder-Notation']);
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    assert.equal(await page.getByRole('menu').count(), 0);
  });

  test('before any term: the empty text and the value 0', async () => {
    const shownBefore = await notations(page);
    assert.deepEqual([shownBefore.pre.text, shownBefore.in.text, shownBefore.post.text], ['', '', '']);
    assert.equal(shownBefore.value.text, '0');
  });

  test('reads (1+2)*3 in inorder, draws three levels, shows the notations and the value',
    async () => {
      await readTerm(page, 'Inorder', '(1+2)*3');
      const result = await notations(page);
      assert.deepEqual(result.pre, { prompt: 'Der zugehörige Präfixterm lautet:', text: '*+123',
        selected: '*+123', focused: true });
      assert.equal(result.in.prompt, 'Der zugehörige Infixterm lautet:');
      assert.equal(result.in.text, '1+2*3');
      assert.equal(result.post.prompt, 'Der zugehörige Postfixterm lautet:');
      assert.equal(result.post.text, '12+3*');
      assert.deepEqual(result.value, { prompt: 'Die Auswertung des Zelkors ergibt:', text: '9',
        selected: '9', focused: true });

      // Three bands of height H / 3, each with ink near its top.
      const { rows, height } = await inkedRows(page);
      const band = Math.floor(height / 3);
      for (let level = 0; level < 3; ++level) {
        assert.ok(rows.some((row) => row >= level * band && row < level * band + 16),
          `level ${level}`);
      }
      assert.ok(rows.every((row) => row < 2 * band + 16), 'nothing below the third level');
    });

  test('cancelling the input keeps the tree and its drawing, by button and by Escape', async () => {
    await readTerm(page, 'Preorder', '*+12-34');
    const before = await canvasPixels(page);
    const dialog = page.getByRole('dialog', { name: 'Term' });

    await choose(page, 'Term nach Zelkor', 'Inorder-Notation');
    assert.equal(await dialog.getByRole('textbox').inputValue(), '');
    await dialog.getByRole('textbox').fill('9');
    await dialog.getByRole('button', { name: 'Abbruch' }).click();
    await dialog.waitFor({ state: 'hidden' });

    await choose(page, 'Term nach Zelkor', 'Postorder-Notation');
    await dialog.getByRole('textbox').fill('9');
    await page.keyboard.press('Escape');
    await dialog.waitFor({ state: 'hidden' });

    assert.equal(await canvasPixels(page), before);
    assert.equal((await shown(page, 'Termauswertung', null, 'Termauswertung')).text, '-3');
  });

  test('Enter confirms the input dialog', async () => {
    await choose(page, 'Term nach Zelkor', 'Postorder-Notation');
    await page.keyboard.type('99^');
    await page.keyboard.press('Enter');
    assert.equal((await shown(page, 'Termauswertung', null, 'Termauswertung')).text, '-28343');
  });

  test('"Neu" clears the drawing, and the value is 0 again', async () => {
    await readTerm(page, 'Inorder', '(1+2)*3');
    await choose(page, 'Datei', 'Neu');
    assert.deepEqual((await inkedRows(page)).rows, []);
    assert.equal((await shown(page, 'Termauswertung', null, 'Termauswertung')).text, '0');
  });

  test('text passes through code page 1252: umlauts stay, what it lacks becomes "?"',
    async () => {
      const cases = [
        { typed: '+ä€', pre: '+ä€', in: 'ä+€', post: 'ä€+' },
        // A character outside the Basic Multilingual Plane is one character.
        { typed: '+中😀', pre: '+??', in: '?+?', post: '??+' },
        { typed: '*Ö‰', pre: '*Ö‰', in: 'Ö*‰', post: 'Ö‰*' },
      ];
      for (const { typed, ...expected } of cases) {
        await readTerm(page, 'Preorder', typed);
        const result = await notations(page);
        assert.deepEqual({ pre: result.pre.text, in: result.in.text, post: result.post.text },
          expected, typed);
      }
    });

  test('the input takes at most 255 characters', async () => {
    await choose(page, 'Term nach Zelkor', 'Inorder-Notation');
    const box = page.getByRole('dialog', { name: 'Term' }).getByRole('textbox');
    await box.pressSequentially('1+'.repeat(150));
    assert.equal((await box.inputValue()).length, 255);
    await page.keyboard.press('Enter');
    const result = await shown(page, 'Zelkor nach Term', 'Inorder-Notation', 'Term');
    assert.equal(result.text, Array(128).fill('1').join('+'));
    assert.equal((await shown(page, 'Termauswertung', null, 'Termauswertung')).text, '128');
  });

  test('the keyboard alone: F10, arrows, the access key, Escape', async () => {
    await page.getByRole('img', { name: 'Zelkor' }).focus();
    await page.keyboard.press('F10');
    const focusedName = () => page.evaluate(() => document.activeElement.textContent);
    assert.equal(await focusedName(), 'Datei');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focusedName(), 'Term ---> Zelkor');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focusedName(), 'Preorder-Notation');
    await page.keyboard.press('ArrowUp');
    assert.equal(await focusedName(), 'Postorder-Notation');
    await page.keyboard.press('Escape');
    assert.equal(await focusedName(), 'Term ---> Zelkor');
    await page.keyboard.press('Enter');
    await page.keyboard.press('i');
    const dialog = page.getByRole('dialog', { name: 'Term' });
    await dialog.waitFor();
    assert.equal(await dialog.getByText('Geben Sie einen arithmetischen Term in Inorder-Notation an:')
      .count(), 1);
    await page.keyboard.type('2^3^2');
    await page.keyboard.press('Enter');
    await dialog.waitFor({ state: 'hidden' });
    // Termauswertung is a command on the bar itself.
    await page.keyboard.press('F10');
    await page.keyboard.press('End');
    assert.equal(await focusedName(), 'Üben');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await focusedName(), 'Termauswertung');
    await page.keyboard.press('Enter');
    const value = page.getByRole('dialog', { name: 'Termauswertung' }).getByRole('textbox');
    assert.equal(await value.inputValue(), '64');
    await page.keyboard.press('Escape');
  });

  test('a resize lays the tree out anew', async () => {
    await readTerm(page, 'Preorder', '*+12-34');
    const small = await inkedRows(page);
    await page.setViewportSize({ width: 1000, height: 700 });
    await page.waitForFunction(
      (width) => document.getElementById('PB_Baum').clientWidth !== width, small.width);
    const large = await inkedRows(page);
    assert.equal(large.width, 1000);
    const band = Math.floor(large.height / 3);
    assert.ok(large.rows.some((row) => row >= 2 * band && row < 2 * band + 16), 'deepest level');
    assert.notEqual(Math.floor(large.height / 3), Math.floor(small.height / 3));
    await page.setViewportSize({ width: 744, height: 489 });
  });

  test('zoom enlarges the surface, and Originalgröße gives back the very same picture',
    async () => {
      await readTerm(page, 'Preorder', '+++++1234567');
      const normal = await canvasPixels(page);
      const area = page.locator('#paintArea');
      await choose(page, 'Ansicht', 'Vergrößern');
      assert.ok(await area.evaluate((element) => element.scrollWidth > element.clientWidth));
      // However far in, the surface stays within what a canvas fills quickly.
      for (let step = 0; step < 12; ++step) await page.keyboard.press('Control+=');
      const largest = await page.getByRole('img', { name: 'Zelkor' })
        .evaluate((canvas) => [canvas.width, canvas.height]);
      assert.ok(Math.max(...largest) <= 16384 && largest[0] * largest[1] <= 2 ** 25,
        `${largest}`);
      assert.ok(largest[0] > 744 * 6, `${largest}`);
      await choose(page, 'Ansicht', 'Originalgröße');
      assert.ok(await area.evaluate((element) => element.scrollWidth === element.clientWidth));
      assert.equal(await canvasPixels(page), normal);
    });

  const nodeOnScreen = (term, index) => nodeAt(page, term, index);

  test('zoom keeps the selected node where it is on the screen', async () => {
    const term = '((1+2)*(3-4))/((5+6)*(7-8))';
    await readTerm(page, 'Inorder', term);
    // The root, and the last leaf at the right.
    for (const index of [0, 14]) {
      await choose(page, 'Ansicht', 'Originalgröße');
      const start = await nodeOnScreen(term, index);
      await page.mouse.click(start.x, start.y);
      const canvas = page.getByRole('img', { name: 'Zelkor' });
      await canvas.focus();
      for (const key of ['Control+=', 'Control+=', 'Control+=', 'Control+-', 'Control+=']) {
        await page.keyboard.press(key);
        const now = await nodeOnScreen(term, index);
        assert.ok(Math.abs(now.x - start.x) <= 2 && Math.abs(now.y - start.y) <= 2,
          `node ${index} after ${key}: ${JSON.stringify(now)} instead of ${JSON.stringify(start)}`);
      }
      assert.ok((await canvas.evaluate((element) => element.clientWidth)) > 744 * 2);
    }
    await page.keyboard.press('Escape');
    await choose(page, 'Ansicht', 'Originalgröße');
  });

  test('Ctrl+wheel sums its deltas to a step per 100 pixels and keeps the point under the ' +
    'pointer', async () => {
    await readTerm(page, 'Inorder', '(1+2)*3');
    const area = page.locator('#paintArea');
    const canvas = page.getByRole('img', { name: 'Zelkor' });
    const width = () => canvas.evaluate((element) => element.clientWidth);
    const original = await width();
    const box = await area.boundingBox();
    const pointer = { x: box.x + box.width * 0.8, y: box.y + box.height * 0.7 };
    await page.mouse.move(pointer.x, pointer.y);
    await page.keyboard.down('Control');
    try {
      // A touchpad's pinch: many small deltas, not one step each.
      for (let i = 0; i < 6; ++i) await page.mouse.wheel(0, -10);
      assert.equal(await width(), original, 'six small deltas');
      const under = async () => area.evaluate((element, pointer) => {
        const frame = element.getBoundingClientRect();
        return { x: pointer.x - frame.left + element.scrollLeft,
          y: pointer.y - frame.top + element.scrollTop, width: element.querySelector('canvas').clientWidth,
          height: element.querySelector('canvas').clientHeight };
      }, pointer);
      const before = await under();
      await page.mouse.wheel(0, -40);
      await page.waitForFunction((original) =>
        document.getElementById('PB_Baum').clientWidth !== original, original);
      const after = await under();
      assert.equal(after.width, Math.round(original * 1.5));
      assert.ok(Math.abs(after.x - (before.x * after.width) / before.width) <= 1, 'x');
      assert.ok(Math.abs(after.y - (before.y * after.height) / before.height) <= 1, 'y');
      await page.mouse.wheel(0, 100);
      await page.waitForFunction((original) =>
        document.getElementById('PB_Baum').clientWidth === original, original);
    } finally {
      await page.keyboard.up('Control');
    }
  });

  test('"Bild speichern" writes the tree as SVG and as PNG', async () => {
    await readTerm(page, 'Inorder', '(1+2)*3&<');
    const svgDownload = page.waitForEvent('download');
    await choose(page, 'Datei', 'Bild als SVG speichern');
    const svg = fs.readFileSync(await (await svgDownload).path(), 'utf8');
    assert.match(svg, /^<\?xml version="1.0" encoding="UTF-8"\?>\n<svg /);
    for (const text of ['*', '+', '1', '2', '3', '&amp;', '&lt;']) {
      assert.ok(svg.includes(`>${text}</text>`), text);
    }
    assert.equal((svg.match(/<line /g) || []).length, 6);

    // The PNG has the canvas's size in device pixels.
    const pngDownload = page.waitForEvent('download');
    await choose(page, 'Datei', 'Bild als PNG speichern');
    const png = fs.readFileSync(await (await pngDownload).path());
    assert.deepEqual([...png.subarray(1, 4)], [...Buffer.from('PNG')]);
    const size = await page.getByRole('img', { name: 'Zelkor' })
      .evaluate((canvas) => [canvas.width, canvas.height]);
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], size);

    // "Bild kopieren" and Ctrl+C with nothing selected put the picture on the
    // clipboard.
    const pictureOnClipboard = async () => {
      // Writing an image to the clipboard takes the browser a moment.
      for (let attempt = 0; attempt < 150; ++attempt) {
        const types = await page.evaluate(async () =>
          (await navigator.clipboard.read()).flatMap((item) => item.types));
        if (types.includes('image/png')) return true;
        await page.waitForTimeout(100);
      }
      return false;
    };
    await page.evaluate(() => navigator.clipboard.writeText(''));
    await choose(page, 'Datei', 'Bild kopieren');
    assert.ok(await pictureOnClipboard(), 'Bild kopieren');
    await page.evaluate(() => navigator.clipboard.writeText(''));
    await page.getByRole('img', { name: 'Zelkor' }).focus();
    await page.keyboard.press('Control+c');
    assert.ok(await pictureOnClipboard(), 'Ctrl+C');
  });

  // A saved or copied picture of the inorder `term` as the browser renders
  // it: its corner, and the darkest pixel near the middle of every edge,
  // where the core's layout of the term at the paint box's size puts it.
  async function pictureFacts(bytes, type, term) {
    return page.evaluate(async ({ bytes, type, term }) => {
      const url = URL.createObjectURL(new Blob([new Uint8Array(bytes)], { type }));
      const image = new Image();
      image.src = url;
      await image.decode();
      URL.revokeObjectURL(url);
      const canvas = document.createElement('canvas');
      canvas.width = image.naturalWidth;
      canvas.height = image.naturalHeight;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const shown = document.getElementById('PB_Baum');
      const [width, height] = [shown.clientWidth, shown.clientHeight];
      const ratio = canvas.width / width;
      const brightness = (x, y) => Math.max(...context.getImageData(x, y, 1, 1).data.slice(0, 3));

      const { default: createZelkor } = await import('/zelkor.js');
      const { TextMetrics } = await import('/paint_box.js');
      const zelkor = await createZelkor();
      const session = new zelkor.Session();
      const metrics = new TextMetrics();
      session.read(zelkor.Notation.Inorder, term);
      session.layOut({ width: () => width, height: () => height,
        textWidth: (text) => metrics.textWidth(text), textHeight: () => metrics.textHeight() });
      const darkest = [];
      for (let i = 1; i < session.nodeCount(); ++i) {
        const [fromX, fromY, toX, toY] = session.node(i).edge;
        const x = Math.floor(((fromX + toX) / 2) * ratio);
        const y = Math.floor(((fromY + toY) / 2) * ratio);
        let least = 255;
        for (let dx = -2; dx <= 2; ++dx) {
          for (let dy = -2; dy <= 2; ++dy) least = Math.min(least, brightness(x + dx, y + dy));
        }
        darkest.push(least);
      }
      session.delete();
      return { corner: [...context.getImageData(0, 0, 1, 1).data.slice(0, 3)], darkest,
        pixels: canvas.toDataURL() };
    }, { bytes: [...bytes], type, term });
  }

  test('a saved or copied picture is black on white with its edges in any theme, and has the ' +
    'values while they are shown', async () => {
    const term = '(1+2)*(3-4)';
    await page.emulateMedia({ colorScheme: 'dark' });
    try {
      await readTerm(page, 'Inorder', term);
      const save = async (item) => {
        const download = page.waitForEvent('download');
        await choose(page, 'Datei', item);
        return fs.readFileSync(await (await download).path());
      };
      const plainSvg = await save('Bild als SVG speichern');
      const plainPng = await save('Bild als PNG speichern');
      await toggleValues(page);
      const valuesSvg = await save('Bild als SVG speichern');
      const valuesPng = await save('Bild als PNG speichern');
      await page.evaluate(() => navigator.clipboard.writeText(''));
      await choose(page, 'Datei', 'Bild kopieren');
      let copied = null;
      for (let attempt = 0; attempt < 150 && !copied; ++attempt) {
        copied = await page.evaluate(async () => {
          for (const item of await navigator.clipboard.read()) {
            if (item.types.includes('image/png')) {
              return [...new Uint8Array(await (await item.getType('image/png')).arrayBuffer())];
            }
          }
          return null;
        });
        if (!copied) await page.waitForTimeout(100);
      }
      await toggleValues(page);
      assert.ok(copied, 'Bild kopieren');

      const facts = {};
      for (const [name, bytes, type] of [['plainSvg', plainSvg, 'image/svg+xml'],
        ['plainPng', plainPng, 'image/png'], ['valuesSvg', valuesSvg, 'image/svg+xml'],
        ['valuesPng', valuesPng, 'image/png'], ['copied', Buffer.from(copied), 'image/png']]) {
        facts[name] = await pictureFacts(bytes, type, term);
        assert.deepEqual(facts[name].corner, [255, 255, 255], name);
        assert.equal(facts[name].darkest.length, 6, name);
        assert.ok(facts[name].darkest.every((value) => value < 90), `${name}: edges ${facts[name].darkest}`);
      }
      // The values: * is -3, + is 3 and - is -1, in the values' own size.
      for (const label of ['−3', '3', '−1']) {
        assert.match(valuesSvg.toString(), new RegExp(`font-size="10px"[^>]*>${label}</text>`), label);
      }
      assert.doesNotMatch(plainSvg.toString(), /font-size="10px"/);
      assert.notEqual(facts.valuesPng.pixels, facts.plainPng.pixels);
      assert.equal(facts.copied.pixels, facts.valuesPng.pixels);
    } finally {
      await page.emulateMedia({ colorScheme: 'light' });
    }
  });

  // A point on a node's text, by the drawing's rules: the root's text is
  // centred at W / 2 with its top at 0, a child W / 2^(depth + 2) beside its
  // parent, a level H / height further down.
  async function pointAtNode(path, levels) {
    const canvas = page.getByRole('img', { name: 'Zelkor' });
    const box = await canvas.boundingBox();
    const size = await canvas.evaluate((element) => [element.clientWidth, element.clientHeight]);
    let x = Math.floor(size[0] / 2);
    [...path].forEach((side, depth) => {
      const offset = Math.floor(size[0] / 2 ** (depth + 2));
      x += side === 'L' ? -offset : offset;
    });
    const y = path.length * Math.floor(size[1] / levels) + 8;
    return { x: box.x + x, y: box.y + y };
  }

  const tip = () => page.getByRole('tooltip');

  test('pointing at a node tells its subterm and value, and marks its subtree', async () => {
    await readTerm(page, 'Inorder', '(1+2)*3');
    const plain = await canvasPixels(page);
    const plus = await pointAtNode('L', 3);
    await page.mouse.move(plus.x, plus.y);
    await tip().waitFor();
    assert.equal(await tip().textContent(), 'Präfix: +12   Infix: 1+2   Postfix: 12+\nWert: 3');
    assert.notEqual(await canvasPixels(page), plain);
    // Off the tree: no tip, no mark.
    const canvasBox = await page.getByRole('img', { name: 'Zelkor' }).boundingBox();
    await page.mouse.move(canvasBox.x + 5, canvasBox.y + canvasBox.height - 5);
    await tip().waitFor({ state: 'hidden' });
    assert.equal(await canvasPixels(page), plain);

    await readTerm(page, 'Postorder', '99^');
    const root = await pointAtNode('', 2);
    await page.mouse.move(root.x, root.y);
    await tip().waitFor();
    assert.equal(await tip().textContent(),
      'Präfix: ^99   Infix: 9^9   Postfix: 99^\nWert: −28343\n' +
      'Überlauf: exakt 387420489, in 16 Bit −28343');
    await page.mouse.move(canvasBox.x + 5, canvasBox.y + canvasBox.height - 5);
  });

  test('a click keeps the mark, the keys move it, Ctrl+C copies its text', async () => {
    await readTerm(page, 'Preorder', '*+12-34');
    const minus = await pointAtNode('R', 3);
    await page.mouse.move(minus.x, minus.y);
    const pointed = await canvasPixels(page);
    await page.mouse.click(minus.x, minus.y);
    assert.notEqual(await canvasPixels(page), pointed, 'the selected node looks apart: its frame');
    const canvasBox = await page.getByRole('img', { name: 'Zelkor' }).boundingBox();
    await page.mouse.move(canvasBox.x + 5, canvasBox.y + canvasBox.height - 5);
    await page.keyboard.press('Control+c');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
      'Präfix: -34   Infix: 3-4   Postfix: 34-\nWert: -1', 'the hyphen-minus pastes anywhere');
    assert.match(await tip().textContent(), /Wert: −1$/, 'the tooltip keeps the minus sign');

    await page.keyboard.press('ArrowUp');
    assert.match(await tip().textContent(), /^Präfix: \*\+12-34 /);
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowRight');
    assert.match(await tip().textContent(), /^Präfix: 2 /);
    await page.keyboard.press('Escape');
    await tip().waitFor({ state: 'hidden' });
  });

  test('the keys go where the core\'s neighbour rule says, and stay at the tree\'s ends',
    async () => {
      await readTerm(page, 'Preorder', '+1*23');
      await page.getByRole('img', { name: 'Zelkor' }).focus();
      // Each key, and the subterm selected after it.
      const walk = [
        ['ArrowRight', '+1*23', 'the first key picks the root'],
        ['ArrowUp', '+1*23', 'the root has no parent'],
        ['ArrowDown', '1', 'down goes to the left child'],
        ['ArrowDown', '1', 'a leaf has no child'],
        ['ArrowRight', '1', 'nor a right one'],
        ['ArrowUp', '+1*23', 'up to the parent'],
        ['ArrowRight', '*23', 'right to the right child, after the whole left subtree'],
        ['ArrowLeft', '2', 'left to the left child'],
        ['ArrowUp', '*23', 'up again'],
        ['ArrowRight', '3', 'and right'],
        ['Home', '+1*23', 'Home to the root'],
        ['ArrowLeft', '1', 'left from the root'],
      ];
      for (const [key, subterm, why] of walk) {
        await page.keyboard.press(key);
        const shown = await tip().textContent();
        assert.ok(shown.startsWith(`Präfix: ${subterm} `), `${key}: ${why}`);
      }
      await page.keyboard.press('Escape');
      await tip().waitFor({ state: 'hidden' });
    });

  test('"Teilergebnisse" writes the operators\' values beside them, and goes again', async () => {
    await readTerm(page, 'Preorder', '*+12-34');
    const plain = await canvasPixels(page);
    const item = () => page.getByRole('menuitemcheckbox', { name: 'Teilergebnisse' });
    await choose(page, 'Ansicht');
    assert.equal(await item().getAttribute('aria-checked'), 'false');
    await item().click();
    assert.notEqual(await canvasPixels(page), plain);
    await choose(page, 'Ansicht');
    assert.equal(await item().getAttribute('aria-checked'), 'true');
    await item().click();
    assert.equal(await canvasPixels(page), plain);
  });

  test('measures texts as the desktop does, with the served font', async () => {
    // QFontMetrics of Liberation Sans at 13 pixels, the desktop window's font:
    // the rounded advance, and the rounded ascent plus the rounded descent.
    const expected = { '*': 5, '+': 8, '1': 7, 'W': 12, 'i': 3, 'ä': 7, '€': 7, 'm': 11 };
    const measured = await page.evaluate(async (texts) => {
      const { TextMetrics } = await import('/paint_box.js');
      const metrics = new TextMetrics();
      return {
        height: metrics.textHeight('1'),
        ascent: metrics.ascent(),
        widths: Object.fromEntries(texts.map((text) => [text, metrics.textWidth(text)])),
      };
    }, Object.keys(expected));
    assert.deepEqual(measured, { height: 15, ascent: 12, widths: expected });
  });

  // Widths are kept per text; a font that comes later changes them. Here a
  // document of the same server without the page's font measures first,
  // then gets the font at twice its size and must measure anew.
  test('a width measured before a font came is measured anew once it is there', async () => {
    const other = await page.context().newPage();
    try {
      await other.goto(`${zelkor.site.url}fonts/LICENSE.txt`);
      const widths = await other.evaluate(async () => {
        const { TextMetrics } = await import('/paint_box.js');
        const early = new TextMetrics();
        const before = [early.textWidth('12+3'), early.textHeight()];
        const face = new FontFace('Zelkor Sans', 'url(/fonts/ZelkorSans-Regular.woff2)',
          { sizeAdjust: '200%' });
        const done = new Promise((resolve) =>
          document.fonts.addEventListener('loadingdone', resolve, { once: true }));
        document.fonts.add(face);
        await face.load();
        await done;
        return { before, after: [early.textWidth('12+3'), early.textHeight()],
          fresh: [new TextMetrics().textWidth('12+3'), new TextMetrics().textHeight()] };
      });
      assert.notDeepEqual(widths.fresh, widths.before, 'the font changes the measures');
      assert.deepEqual(widths.after, widths.fresh);
    } finally {
      await other.close();
    }
  });

  test('"Infix mit Klammern" shows the infix with the parentheses it needs, whole', async () => {
    await readTerm(page, 'Inorder', '(1+2)*(3-4)/5');
    const infix = await shown(page, 'Zelkor nach Term', 'Infix mit Klammern', 'Term');
    assert.equal(infix.prompt, 'Der zugehörige Infixterm mit Klammern lautet:');
    assert.equal(infix.text, '(1+2)*(3-4)/5');
    assert.equal((await shown(page, 'Zelkor nach Term', 'Inorder-Notation', 'Term')).text,
      '1+2*3-4/5');
    await readTerm(page, 'Inorder', '1-('.repeat(84) + '1');
    const long = await shown(page, 'Zelkor nach Term', 'Infix mit Klammern', 'Term');
    assert.equal(long.text, `${'1-('.repeat(83)}1-1${')'.repeat(83)}`);
  });

  test('a reading that left something out says so, until the next command', async () => {
    const notice = page.getByRole('status', { name: 'Hinweis' });
    await readTerm(page, 'Inorder', '(1+2)*3');
    assert.ok(await notice.isHidden(), 'a well-formed term');
    const size = await page.getByRole('img', { name: 'Zelkor' }).boundingBox();

    await readTerm(page, 'Inorder', '(1+2)*3)-4*5');
    await notice.waitFor();
    assert.equal(await notice.locator('p').allTextContents().then((lines) => lines.join('|')),
      'Nicht gelesen: -4*5');
    assert.deepEqual(await page.getByRole('img', { name: 'Zelkor' }).boundingBox(), size,
      'the drawing keeps its size');
    const box = await notice.boundingBox();
    const viewport = page.viewportSize();
    assert.ok(box.y + box.height >= viewport.height - 10, 'at the bottom edge');
    await shown(page, 'Zelkor nach Term', 'Preorder-Notation', 'Term');
    assert.ok(await notice.isHidden(), 'the next command removes it');

    await readTerm(page, 'Postorder', '12+3');
    await notice.waitFor();
    assert.equal(await notice.locator('p').allTextContents().then((lines) => lines.join('|')),
      'Nicht im Baum: 12+');
    await notice.getByRole('button', { name: 'Schritt für Schritt' }).click();
    const window = page.getByRole('dialog', { name: 'Schritt für Schritt' });
    await window.waitFor();
    assert.ok(await notice.isHidden());
    assert.equal(await window.locator('#stepNotation').textContent(), 'Postorder-Notation');
    await page.keyboard.press('Escape');
    await window.waitFor({ state: 'hidden' });

    await readTerm(page, 'Inorder', '1+');
    await notice.waitFor();
    assert.equal(await notice.locator('p').allTextContents().then((lines) => lines.join('|')),
      'Dem Operator \'+\' fehlt ein Operand.');
    await notice.getByRole('button', { name: 'Schließen' }).click();
    assert.ok(await notice.isHidden());
    assert.ok(await window.isHidden(), 'closing opens nothing');
  });

  test('"Schritt für Schritt" replays the last reading, driven by the keys', async () => {
    await readTerm(page, 'Inorder', '1+2*3');
    await choose(page, 'Ansicht', 'Schritt für Schritt…');
    const window = page.getByRole('dialog', { name: 'Schritt für Schritt' });
    await window.waitFor();
    // The core's own steps, for comparison.
    const expected = await page.evaluate(async () => {
      const { default: createZelkor } = await import('/zelkor.js');
      const zelkor = await createZelkor();
      const session = new zelkor.Session();
      session.read(zelkor.Notation.Inorder, '1+2*3');
      const steps = session.steps();
      const sentences = [];
      for (let i = 0; i < steps.count(); ++i) sentences.push(JSON.parse(steps.json(i)).sentence);
      return sentences;
    });
    const last = expected.length - 1;
    const count = window.locator('#stepCount');
    const sentence = window.locator('#stepSentence');
    assert.equal(await count.textContent(), `Schritt 0 von ${last}`);
    assert.equal(await window.locator('#stepNotation').textContent(), 'Inorder-Notation');
    assert.ok(await window.getByRole('button', { name: 'Zurück' }).isDisabled());
    for (let k = 1; k <= 3; ++k) {
      await page.keyboard.press('ArrowRight');
      assert.equal(await count.textContent(), `Schritt ${k} von ${last}`);
      assert.equal(await sentence.textContent(), expected[k]);
    }
    // The character taken in step 3 is the '2', marked apart from the rest.
    assert.equal(await window.locator('#stepText .now').textContent(), '2');
    assert.deepEqual(await window.locator('#stepText .done').allTextContents(), ['1', '+']);
    // A step that takes nothing, the first reduction, shows the whole text
    // read and none being read.
    for (let k = 4; k <= 6; ++k) await page.keyboard.press('ArrowRight');
    assert.equal(await count.textContent(), `Schritt 6 von ${last}`);
    assert.equal(await window.locator('#stepText .now').count(), 0);
    assert.deepEqual(await window.locator('#stepText .done').allTextContents(),
      ['1', '+', '2', '*', '3']);
    for (let k = 4; k <= 6; ++k) await page.keyboard.press('ArrowLeft');
    // The sentence is the largest text of the window, and what was read is
    // grey, not only struck through.
    const looks = await page.evaluate(() => {
      const style = (element) => getComputedStyle(element);
      const pane = document.getElementById('stepWindow');
      const sentence = parseFloat(style(document.getElementById('stepSentence')).fontSize);
      const others = [...pane.querySelectorAll('*')]
        .filter((element) => element.id !== 'stepSentence' && element.childElementCount === 0 &&
          element.textContent.trim() !== '' && !element.closest('#stepSentence'))
        .map((element) => parseFloat(style(element).fontSize));
      const done = style(document.querySelector('#stepText .done')).color;
      const plain = style(document.getElementById('stepText')).color;
      return { sentence, largestOther: Math.max(...others), done, plain };
    });
    assert.ok(looks.sentence > looks.largestOther, JSON.stringify(looks));
    assert.notEqual(looks.done, looks.plain);
    await page.keyboard.press('ArrowLeft');
    assert.match(await count.textContent(), /^Schritt 2 /);
    await page.keyboard.press('End');
    assert.equal(await sentence.textContent(), expected[last]);
    assert.ok((await window.getByText('Ergebnis').count()) > 0);
    await page.keyboard.press('Home');
    assert.match(await count.textContent(), /^Schritt 0 /);

    // A new reading while the window is open starts it again at step 0.
    await page.keyboard.press('End');
    await readTerm(page, 'Postorder', '12');
    assert.match(await count.textContent(), /^Schritt 0 von \d+$/);
    assert.equal(await window.locator('#stepNotation').textContent(), 'Postorder-Notation');
    await window.getByRole('button', { name: 'Ende' }).click();
    assert.ok((await window.getByText('Nicht im Ergebnis').count()) > 0);

    await readTerm(page, 'Preorder', '12');
    await window.getByRole('button', { name: 'Ende' }).click();
    assert.equal(await window.getByText('„2“ bleibt ungelesen.').count(), 1);

    await choose(page, 'Datei', 'Neu');
    assert.equal(await count.textContent(), 'Keine Schritte');
    assert.match(await sentence.textContent(), /^Der Baum wurde mit „Neu“ verworfen/);
    await window.getByRole('button', { name: 'Schließen' }).click();
    await window.waitFor({ state: 'hidden' });
  });

  test('with the step window open the shortcuts still work, and Space presses the focused ' +
    'button', async () => {
    await readTerm(page, 'Inorder', '1+2*3');
    await choose(page, 'Ansicht', 'Schritt für Schritt…');
    const window = page.getByRole('dialog', { name: 'Schritt für Schritt' });
    await window.waitFor();
    // The pane takes its room from the drawing, which is laid out anew.
    await page.waitForFunction(() => document.getElementById('PB_Baum').clientWidth ===
      document.getElementById('paintArea').offsetWidth);
    const count = window.locator('#stepCount');
    const next = window.getByRole('button', { name: 'Weiter' });
    await next.focus();
    await page.keyboard.press(' ');
    await page.keyboard.press(' ');
    assert.match(await count.textContent(), /^Schritt 2 /);
    assert.equal(await window.getByRole('button', { name: 'Abspielen' }).count(), 1, 'not playing');

    const canvas = page.getByRole('img', { name: 'Zelkor' });
    const width = () => canvas.evaluate((element) => element.clientWidth);
    const original = await width();
    await page.keyboard.press('Control+=');
    assert.ok((await width()) > original, 'Strg++');
    await page.keyboard.press('Control+-');
    assert.equal(await width(), original, 'Strg+-');
    await page.keyboard.press('Control+=');
    await page.keyboard.press('Control+0');
    assert.equal(await width(), original, 'Strg+0');

    await page.evaluate(() => navigator.clipboard.writeText(''));
    await next.focus();
    await page.keyboard.press('Control+c');
    let types = [];
    for (let attempt = 0; attempt < 150 && !types.includes('image/png'); ++attempt) {
      await page.waitForTimeout(20);
      types = await page.evaluate(async () =>
        (await navigator.clipboard.read()).flatMap((item) => item.types));
    }
    assert.ok(types.includes('image/png'), 'Strg+C');

    const focusedName = () => page.evaluate(() => document.activeElement.textContent);
    await next.focus();
    await page.keyboard.press('F10');
    assert.equal(await focusedName(), 'Datei', 'F10');
    await page.keyboard.press('Escape');
    await next.focus();
    await page.keyboard.press('Alt');
    assert.equal(await focusedName(), 'Datei', 'Alt');
    await page.keyboard.press('Escape');
    assert.ok(await window.isVisible());
    await window.getByRole('button', { name: 'Schließen' }).click();
  });

  test('with the step window open Strg+C copies the selected node\'s text, a selected ' +
    'text its own, and a modal dialog nothing', async () => {
    await readTerm(page, 'Inorder', '(1+2)*3');
    const plus = await nodeAt(page, '(1+2)*3', 1);
    await page.mouse.click(plus.x, plus.y);
    const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
    const copied = async () => {
      let text = 'vorher';
      for (let attempt = 0; attempt < 100 && text === 'vorher'; ++attempt) {
        await page.waitForTimeout(20);
        text = await clipboard();
      }
      return text;
    };
    await page.evaluate(() => navigator.clipboard.writeText('vorher'));
    await page.keyboard.press('Control+c');
    const fromCanvas = await copied();
    assert.match(fromCanvas, /^Präfix: \+12 /);
    await choose(page, 'Ansicht', 'Schritt für Schritt…');
    const window = page.getByRole('dialog', { name: 'Schritt für Schritt' });
    await window.getByRole('button', { name: 'Weiter' }).focus();
    await page.evaluate(() => navigator.clipboard.writeText('vorher'));
    await page.keyboard.press('Control+c');
    assert.equal(await copied(), fromCanvas, 'the node, from the step window');
    await window.locator('#stepSentence').selectText();
    await page.evaluate(() => navigator.clipboard.writeText('vorher'));
    await page.keyboard.press('Control+c');
    assert.equal(await copied(), await window.locator('#stepSentence').textContent());
    await window.getByRole('button', { name: 'Schließen' }).click();
    await window.waitFor({ state: 'hidden' });
    // A modal dialog has the keys to itself: its button copies nothing.
    await choose(page, 'Termauswertung', null);
    const dialog = page.getByRole('dialog', { name: 'Termauswertung' });
    await dialog.getByRole('button', { name: 'OK' }).focus();
    await page.evaluate(() => navigator.clipboard.writeText('vorher'));
    await page.keyboard.press('Control+c');
    await page.waitForTimeout(300);
    assert.equal(await clipboard(), 'vorher', 'nothing from a modal dialog\'s button');
    await dialog.getByRole('button', { name: 'OK' }).click();
    await dialog.waitFor({ state: 'hidden' });
  });

  test('loads nothing from any other host and reports no error', async () => {
    assert.ok(zelkor.site.requests.includes('/zelkor.wasm'));
    assert.ok(zelkor.site.requests.includes('/fonts/ZelkorSans-Regular.woff2'));
    assert.deepEqual(zelkor.foreignRequests, []);
    assert.deepEqual(zelkor.errors, []);
  });
});

describe('the page on other screens', () => {
  test('on a phone a tap selects a node and shows its tooltip, and two fingers zoom the ' +
    'drawing', async () => {
    const zelkor = await openZelkor({ viewport: { width: 375, height: 667 }, hasTouch: true,
      isMobile: true });
    const { page } = zelkor;
    try {
      await readTerm(page, 'Inorder', '(1+2)*3');
      const canvas = page.getByRole('img', { name: 'Zelkor' });
      const box = await canvas.boundingBox();
      const tip = page.getByRole('tooltip');
      // The root's text is centred at the top.
      await page.touchscreen.tap(box.x + box.width / 2, box.y + 7);
      await tip.waitFor();
      assert.match(await tip.textContent(), /^Präfix: \*\+123 /);
      await page.touchscreen.tap(box.x + 5, box.y + box.height - 5);
      await tip.waitFor({ state: 'hidden' });

      const width = () => canvas.evaluate((element) => element.clientWidth);
      const original = await width();
      const scale = () => page.evaluate(() => window.visualViewport.scale);
      const cdp = await page.context().newCDPSession(page);
      const fingers = (spread) => [
        { x: box.x + box.width / 2 - spread, y: box.y + box.height / 2, id: 1 },
        { x: box.x + box.width / 2 + spread, y: box.y + box.height / 2, id: 2 },
      ];
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(20) });
      for (let spread = 24; spread <= 60; spread += 4) {
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(spread) });
      }
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      assert.ok((await width()) > original * 2, `${await width()} after the pinch`);
      assert.equal(await scale(), 1, 'the page itself is not zoomed');
      assert.deepEqual(zelkor.errors, []);
    } finally {
      await zelkor.close();
    }
  });

  test('on iOS the canvas stays within 2^24 pixels however far in', async () => {
    const zelkor = await openZelkor({ viewport: { width: 1024, height: 768 },
      userAgent: 'Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X) AppleWebKit/605.1.15 ' +
        '(KHTML, like Gecko) Version/17.0 Mobile/15E148 Safari/604.1' });
    try {
      await readTerm(zelkor.page, 'Inorder', '1+2');
      await zelkor.page.getByRole('img', { name: 'Zelkor' }).focus();
      for (let step = 0; step < 10; ++step) await zelkor.page.keyboard.press('Control+=');
      const [width, height] = await zelkor.page.getByRole('img', { name: 'Zelkor' })
        .evaluate((canvas) => [canvas.width, canvas.height]);
      assert.ok(width * height <= 2 ** 24, `${width} x ${height}`);
      assert.ok(width * height > 2 ** 23, `${width} x ${height}: as far as the cap lets it`);
      assert.deepEqual(zelkor.errors, []);
    } finally {
      await zelkor.close();
    }
  });

  test('is sharp at a device pixel ratio of 2, and dark in a dark theme', async () => {
    const zelkor = await openZelkor({ deviceScaleFactor: 2, colorScheme: 'dark' });
    try {
      const canvas = zelkor.page.getByRole('img', { name: 'Zelkor' });
      const size = await canvas.evaluate((element) => ({
        css: [element.clientWidth, element.clientHeight],
        device: [element.width, element.height],
        corner: [...element.getContext('2d').getImageData(0, 0, 1, 1).data.slice(0, 3)],
      }));
      assert.deepEqual(size.device, size.css.map((value) => 2 * value));
      assert.ok(size.corner.every((channel) => channel < 100), `dark: ${size.corner}`);
      await readTerm(zelkor.page, 'Inorder', '1+2');
      assert.ok((await inkedRows(zelkor.page)).rows.length > 0);
      assert.deepEqual(zelkor.errors, []);
    } finally {
      await zelkor.close();
    }
  });
});
