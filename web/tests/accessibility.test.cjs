// The page as assistive technology meets it: the tree beside the canvas, the
// canvas's name, the live region, and axe-core's checks in every state a
// pupil can bring the page into, light and dark.
'use strict';
const assert = require('node:assert/strict');
const { test, describe, before, after } = require('node:test');
const { openZelkor } = require('./harness.cjs');
const { axeScript } = require('./axe.cjs');


async function choose(page, menu, item) {
  await page.getByRole('menubar').getByRole('menuitem', { name: menu, exact: true }).click();
  if (item) {
    await page.getByRole('menu', { name: menu })
      .getByRole(item.checkbox ? 'menuitemcheckbox' : 'menuitem', { name: item.name || item,
        exact: true })
      .click();
  }
}

async function readTerm(page, notation, text) {
  await choose(page, 'Term nach Zelkor', `${notation}-Notation`);
  const dialog = page.getByRole('dialog', { name: 'Term' });
  await dialog.getByRole('textbox').fill(text);
  await dialog.getByRole('button', { name: 'OK' }).click();
  await dialog.waitFor({ state: 'hidden' });
}

// The ARIA tree as name(child,child), with every item's level, place among
// its siblings and selection checked against where it stands.
function treeShape(page) {
  return page.getByRole('tree', { name: 'Termbaum' }).evaluate((tree) => {
    const problems = [];
    const shape = (item, level, position, size) => {
      const name = item.querySelector(':scope > .tree-node-name').textContent;
      const expect = (attribute, value) => {
        if (item.getAttribute(attribute) !== String(value)) {
          problems.push(`${name}: ${attribute}=${item.getAttribute(attribute)}, not ${value}`);
        }
      };
      expect('aria-level', level);
      expect('aria-posinset', position);
      expect('aria-setsize', size);
      const children = [...item.querySelectorAll(':scope > [role="group"] > [role="treeitem"]')];
      if (children.length === 0) return name;
      expect('aria-expanded', true);
      return `${name}(${children.map((child, i) => shape(child, level + 1, i + 1,
        children.length)).join(',')})`;
    };
    const roots = [...tree.querySelectorAll(':scope > [role="treeitem"]')];
    return { shape: roots.map((root) => shape(root, 1, 1, 1)).join(','), problems };
  });
}

async function focusedItem(page) {
  return page.evaluate(() => {
    const item = document.activeElement.closest('[role="treeitem"]');
    return item ? item.querySelector(':scope > .tree-node-name').textContent : null;
  });
}

async function tabStops(page) {
  return page.getByRole('tree').locator('[role="treeitem"][tabindex="0"]').count();
}

const canvas = (page) => page.getByRole('img', { name: 'Zelkor' });
const canvasPixels = (page) => canvas(page).evaluate((element) => element.toDataURL());

// axe-core's findings on the page as it is now: every rule, every impact.
async function violations(page) {
  await page.evaluate(axeScript);
  return page.evaluate(async () => {
    const results = await window.axeRun(document, { resultTypes: ['violations'] });
    const checked = [...results.passes, ...results.inapplicable, ...results.violations]
      .map((rule) => rule.id);
    return {
      checked,
      found: results.violations.map((rule) => `${rule.id} (${rule.impact}): ` +
        rule.nodes.map((node) => `${node.target.join(' ')} ${node.failureSummary}`).join('; ')),
    };
  });
}

describe('the tree beside the canvas', () => {
  let zelkor;
  let page;
  before(async () => {
    zelkor = await openZelkor();
    page = zelkor.page;
  });
  after(async () => {
    assert.deepEqual(zelkor.errors, []);
    await zelkor.close();
  });

  test('nests the nodes as the term tree, named and described by the core', async () => {
    assert.equal(await page.getByRole('tree').count(), 0, 'no tree before a term');
    assert.equal(await canvas(page).getAttribute('aria-label'), 'Zelkor: Kein Baum');
    await readTerm(page, 'Preorder', '*-12^aB');
    const { shape, problems } = await treeShape(page);
    assert.equal(shape,
      'Operator *(Operator -(Operand 1,Operand 2),Operator ^(Operand a,Zeichen B))');
    assert.deepEqual(problems, []);
    const minus = page.getByRole('treeitem', { name: 'Operator -', exact: true });
    assert.equal(await minus.getAttribute('aria-describedby') !== null, true);
    const description = await minus.evaluate((item) =>
      document.getElementById(item.getAttribute('aria-describedby')).textContent);
    assert.equal(description, 'Präfix: -12   Infix: 1-2   Postfix: 12-\nWert: minus 1');
    assert.equal(await minus.locator(':scope > .tree-node-name').getAttribute('title'), description,
      'its tooltip on the page');
    assert.equal(await canvas(page).getAttribute('aria-label'),
      'Zelkor: Baum des Terms (1-2)*a^B, Wert minus 1');
    assert.equal(await tabStops(page), 1, 'one tab stop, on the root');
  });

  test('holds the largest tree: 255 nodes, 128 levels', async () => {
    await readTerm(page, 'Preorder', `${'+'.repeat(127)}${'1'.repeat(128)}`);
    const levels = await page.getByRole('tree').locator('[role="treeitem"]')
      .evaluateAll((items) => items.map((item) => Number(item.getAttribute('aria-level'))));
    assert.equal(levels.length, 255);
    assert.equal(Math.max(...levels), 128);
    assert.equal(await tabStops(page), 1);
  });

  test('selecting in the list selects in the drawing, and back', async () => {
    await readTerm(page, 'Inorder', '(1-2)*3');
    const unselected = await canvasPixels(page);
    // The drawing's own way: Home, then Down to the left child.
    await canvas(page).focus();
    await page.keyboard.press('Home');
    await page.keyboard.press('ArrowDown');
    const byCanvas = await canvasPixels(page);
    assert.notEqual(byCanvas, unselected);
    const minus = page.getByRole('treeitem', { name: 'Operator -', exact: true });
    assert.equal(await minus.getAttribute('aria-selected'), 'true');
    assert.equal(await minus.getAttribute('tabindex'), '0');
    assert.equal(await focusedItem(page), null, 'the drawing keeps the focus');
    await page.keyboard.press('Escape');
    assert.equal(await canvasPixels(page), unselected);
    assert.equal(await minus.getAttribute('aria-selected'), 'false');

    await page.getByRole('treeitem', { name: 'Operand 3', exact: true }).focus();
    await page.keyboard.press('Enter');
    assert.notEqual(await canvasPixels(page), unselected);
    await minus.evaluate((item) => item.focus());
    await page.keyboard.press('Enter');
    assert.equal(await canvasPixels(page), byCanvas, 'the same mark as the drawing made');
    assert.equal(await tabStops(page), 1);
  });

  // The list of a new tree is made after the drawing is on screen; a node
  // chosen in the drawing before that is marked in it all the same.
  test('a node selected as soon as a link\'s tree is drawn is selected in the list', async () => {
    await page.addInitScript(() => {
      new MutationObserver((records, observer) => {
        if (document.documentElement.dataset.ready !== 'true') return;
        observer.disconnect();
        document.getElementById('PB_Baum').dispatchEvent(
          new KeyboardEvent('keydown', { key: 'Home', bubbles: true }));
        const selected = document.querySelector('#treeList [aria-selected="true"] > .tree-node-name');
        window.selectedAtOnce = selected ? selected.textContent : null;
      // Before the page's scripts there may be no <html> yet.
      }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
    });
    // A new document: the same address with another fragment would only
    // scroll.
    await page.goto('about:blank');
    await page.goto(`${zelkor.site.url}#inorder=(1-2)*3`);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.equal(await page.evaluate(() => window.selectedAtOnce), 'Operator *');
    const { shape, problems } = await treeShape(page);
    assert.equal(shape, 'Operator *(Operator -(Operand 1,Operand 2),Operand 3)');
    assert.deepEqual(problems, []);
    const root = page.getByRole('treeitem', { name: 'Operator *', exact: true });
    assert.equal(await root.getAttribute('aria-selected'), 'true', 'and stays selected');
    assert.equal(await tabStops(page), 1);
  });

  test('has the keyboard of the WAI-ARIA tree pattern', async () => {
    await readTerm(page, 'Inorder', '(1-2)*3');
    await page.getByRole('treeitem', { name: 'Operator *', exact: true }).focus();
    const walk = [
      ['ArrowDown', 'Operator -'],
      ['ArrowDown', 'Operand 1'],
      ['ArrowDown', 'Operand 2'],
      ['ArrowDown', 'Operand 3'],
      ['ArrowDown', 'Operand 3'],
      ['Home', 'Operator *'],
      ['End', 'Operand 3'],
      ['ArrowLeft', 'Operator *'],
      ['ArrowRight', 'Operator -'],
      ['ArrowLeft', 'Operator -'],
      ['ArrowDown', 'Operand 3'],
      ['ArrowUp', 'Operator -'],
      ['ArrowRight', 'Operator -'],
      ['ArrowRight', 'Operand 1'],
      ['ArrowUp', 'Operator -'],
      ['ArrowUp', 'Operator *'],
    ];
    for (const [key, expected] of walk) {
      await page.keyboard.press(key);
      assert.equal(await focusedItem(page), expected, `after ${key}`);
      const selected = page.getByRole('treeitem', { name: expected, exact: true });
      assert.equal(await selected.getAttribute('aria-selected'), 'true', `${expected} selected`);
      assert.equal(await tabStops(page), 1, `one tab stop after ${key}`);
    }
    // Left on "Operator -" closed it, Right opened it again.
    const minus = page.getByRole('treeitem', { name: 'Operator -', exact: true });
    assert.equal(await minus.getAttribute('aria-expanded'), 'true');
    await minus.focus();
    await page.keyboard.press('ArrowLeft');
    assert.equal(await minus.getAttribute('aria-expanded'), 'false');
    await page.keyboard.press('*');
    assert.equal(await minus.getAttribute('aria-expanded'), 'true', '* opens the siblings');
  });

  test('"Baum als Liste" shows the tree as an indented list', async () => {
    await readTerm(page, 'Inorder', '(1-2)*3');
    const root = page.getByRole('treeitem', { name: 'Operator *', exact: true });
    const one = page.getByRole('treeitem', { name: 'Operand 1', exact: true });
    const panel = page.getByRole('complementary', { name: 'Termbaum' });
    assert.ok((await panel.boundingBox()).width <= 1, 'only for assistive technology at first');
    await choose(page, 'Ansicht', { name: 'Baum als Liste', checkbox: true });
    // The menu is closed again: the item by its id.
    const item = page.locator('#MI_BaumAlsListe');
    assert.equal(await item.getAttribute('aria-checked'), 'true');
    const rootBox = await root.locator(':scope > .tree-node-name').boundingBox();
    const oneBox = await one.locator(':scope > .tree-node-name').boundingBox();
    assert.ok(rootBox.width > 20, 'shown');
    assert.ok(oneBox.x > rootBox.x + 20, 'a level further in');
    // The drawing's area, which the canvas fills once it is laid out anew.
    const areaBox = await page.getByRole('main').boundingBox();
    assert.ok(rootBox.x >= areaBox.x + areaBox.width - 1, 'beside the drawing');
    await choose(page, 'Ansicht', { name: 'Baum als Liste', checkbox: true });
    assert.equal(await item.getAttribute('aria-checked'), 'false');
  });

  test('results and step sentences go to a polite live region', async () => {
    const region = page.getByRole('status');
    assert.equal(await region.getAttribute('aria-live'), 'polite');
    await readTerm(page, 'Postorder', '12+');
    await page.waitForFunction(() => document.getElementById('announcer').textContent !== '');
    assert.equal(await region.textContent(), 'Baum des Terms 1+2, Wert 3');
    await choose(page, 'Ansicht', 'Schritt für Schritt…');
    const window = page.getByRole('dialog', { name: 'Schritt für Schritt' });
    await window.getByRole('button', { name: 'Weiter' }).click();
    const sentence = await window.locator('#stepSentence').textContent();
    await page.waitForFunction((text) =>
      document.getElementById('announcer').textContent === text, sentence);
    await window.getByRole('button', { name: 'Schließen' }).click();
  });

  test('the step view names its drawn state by what it shows', async () => {
    await readTerm(page, 'Postorder', '12+');
    await choose(page, 'Ansicht', 'Schritt für Schritt…');
    const window = page.getByRole('dialog', { name: 'Schritt für Schritt' });
    const names = ['Operandenstapel: leer', 'Operandenstapel: 1 oben',
      'Operandenstapel: 1, 2 oben', 'Operandenstapel: +(1,2) oben', 'Ergebnis: +(1,2)'];
    for (const [step, name] of names.entries()) {
      if (step > 0) await window.getByRole('button', { name: 'Weiter' }).click();
      assert.equal(await window.locator('#stepState').getAttribute('aria-label'), name);
      assert.equal(await window.getByRole('group', { name, exact: true }).count(), 1);
    }
    await window.getByRole('button', { name: 'Schließen' }).click();
  });
});

for (const colorScheme of ['light', 'dark']) {
  describe(`axe-core finds nothing, ${colorScheme}`, () => {
    let zelkor;
    let page;
    before(async () => {
      zelkor = await openZelkor({ colorScheme });
      page = zelkor.page;
    });
    after(async () => {
      await zelkor.close();
    });

    const expectClean = async (state) => {
      const { checked, found } = await violations(page);
      assert.ok(checked.includes('color-contrast') && checked.includes('page-has-heading-one'),
        'the rules asked for run');
      assert.deepEqual(found, [], state);
    };

    test('at the start and with each menu open', async () => {
      await expectClean('start');
      for (const menu of ['Datei', 'Term nach Zelkor', 'Zelkor nach Term', 'Ansicht']) {
        await choose(page, menu);
        await expectClean(`menu ${menu}`);
        await page.keyboard.press('Escape');
        await page.keyboard.press('Escape');
      }
    });

    test('in the term dialog', async () => {
      await choose(page, 'Term nach Zelkor', 'Inorder-Notation');
      const dialog = page.getByRole('dialog', { name: 'Term' });
      await dialog.getByRole('textbox').fill('(1+2)*(3-4)');
      await expectClean('term dialog');
      await dialog.getByRole('button', { name: 'OK' }).click();
      await dialog.waitFor({ state: 'hidden' });
    });

    test('with a tree, its values, zoomed, as a list and step by step', async () => {
      await readTerm(page, 'Inorder', '(1+2)*(3-4)');
      await expectClean('a tree drawn');
      await choose(page, 'Ansicht', { name: 'Teilergebnisse', checkbox: true });
      await expectClean('Teilergebnisse');
      await choose(page, 'Ansicht', 'Vergrößern');
      await expectClean('zoomed');
      await choose(page, 'Ansicht', 'Originalgröße');
      await choose(page, 'Ansicht', { name: 'Baum als Liste', checkbox: true });
      await page.getByRole('treeitem', { name: 'Operator +', exact: true }).click();
      await expectClean('the list, a node selected');
      await choose(page, 'Ansicht', 'Schritt für Schritt…');
      const window = page.getByRole('dialog', { name: 'Schritt für Schritt' });
      await window.getByRole('button', { name: 'Weiter' }).click();
      await expectClean('step by step');
      await window.getByRole('button', { name: 'Ende' }).click();
      await expectClean('the last step');
    });
  });
}

describe('targets, focus rings, and colour never alone', () => {
  let zelkor;
  let page;
  before(async () => {
    zelkor = await openZelkor();
    page = zelkor.page;
  });
  after(async () => {
    await zelkor.close();
  });

  // The focused element's ring, or that of the part of it that shows it.
  const focusRing = () => page.evaluate(() => {
    const focused = document.activeElement;
    const shown = focused.querySelector(':scope > .tree-node-name') || focused;
    const style = getComputedStyle(shown);
    return `${focused.id || focused.tagName}: ${style.outlineStyle} ${style.outlineWidth}`;
  });
  const ringOf = async (id) => (await focusRing()).replace(/^[^:]*/, id);

  test('menu items and buttons are at least 24 pixels high', async () => {
    const low = [];
    const measure = async (locator) => {
      for (const target of await locator.all()) {
        const box = await target.boundingBox();
        if (box && box.height < 24) low.push(`${await target.textContent()}: ${box.height}`);
      }
    };
    await measure(page.getByRole('menubar').locator(':scope > li > [role="menuitem"]'));
    for (const menu of ['Datei', 'Term nach Zelkor', 'Zelkor nach Term', 'Ansicht']) {
      await choose(page, menu);
      await measure(page.getByRole('menu', { name: menu })
        .locator('[role="menuitem"], [role="menuitemcheckbox"]'));
      await page.keyboard.press('Escape');
      await page.keyboard.press('Escape');
    }
    await choose(page, 'Term nach Zelkor', 'Inorder-Notation');
    await measure(page.getByRole('dialog', { name: 'Term' }).getByRole('button'));
    await page.keyboard.press('Escape');
    await choose(page, 'Ansicht', 'Schritt für Schritt…');
    await measure(page.getByRole('dialog', { name: 'Schritt für Schritt' }).getByRole('button'));
    await page.keyboard.press('Escape');
    assert.deepEqual(low, []);
  });

  test('the keyboard focus has a ring 2 pixels wide', async () => {
    await readTerm(page, 'Inorder', '(1+2)*3');
    const rings = [];
    await page.keyboard.press('F10');
    rings.push(await ringOf('menu bar'));
    await page.keyboard.press('ArrowDown');
    rings.push(await ringOf('menu item'));
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    rings.push(await ringOf('drawing'));
    await page.keyboard.press('Tab');
    rings.push(await ringOf('tree item'));
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    await page.getByRole('dialog', { name: 'Term' }).waitFor();
    await page.keyboard.press('Tab');
    rings.push(await ringOf('dialog button'));
    await page.keyboard.press('Escape');
    await choose(page, 'Ansicht', 'Schritt für Schritt…');
    await page.keyboard.press('Tab');
    rings.push(await ringOf('step button'));
    await page.keyboard.press('Escape');
    assert.deepEqual(rings, ['menu bar', 'menu item', 'drawing', 'tree item', 'dialog button',
      'step button'].map((what) => `${what}: solid 2px`));
  });

  test('the selection differs from the pointer\'s mark not only in colour', async () => {
    await readTerm(page, 'Inorder', '(1+2)*(3-4)');
    // Which pixels are drawn at all, whatever their colour.
    const shape = () => canvas(page).evaluate((element) => {
      const { data } = element.getContext('2d').getImageData(0, 0, element.width, element.height);
      let bits = '';
      for (let i = 0; i < data.length; i += 4) {
        bits += data[i] === data[0] && data[i + 1] === data[1] && data[i + 2] === data[2]
          ? '0' : '1';
      }
      return bits;
    });
    const plain = await shape();
    const box = await canvas(page).boundingBox();
    const size = await canvas(page).evaluate((element) => [element.clientWidth,
      element.clientHeight]);
    // The '+', the root's left child, a third of the height down.
    await page.mouse.move(box.x + Math.floor(size[0] / 2) - Math.floor(size[0] / 4),
      box.y + Math.floor(size[1] / 3) + 8);
    const hovered = await shape();
    assert.notEqual(hovered, plain, 'the pointer marks the subtree');
    await page.mouse.move(box.x + 5, box.y + box.height - 5);
    await page.getByRole('treeitem', { name: 'Operator +', exact: true }).focus();
    await page.keyboard.press('Enter');
    const selected = await shape();
    assert.notEqual(hovered, selected);
  });
});

describe('the arrow of the reading menus is said as a word', () => {
  let zelkor;
  let page;
  before(async () => {
    zelkor = await openZelkor();
    page = zelkor.page;
  });
  after(async () => {
    await zelkor.close();
  });

  // Role and name of each element as Chromium's accessibility tree has them,
  // which is what a screen reader reads.
  const spoken = async (selectors) => {
    const cdp = await page.context().newCDPSession(page);
    const said = [];
    for (const selector of selectors) {
      const { root } = await cdp.send('DOM.getDocument');
      const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
      const { nodes } = await cdp.send('Accessibility.getPartialAXTree',
        { nodeId, fetchRelatives: false });
      said.push(`${nodes[0].role.value}: ${nodes[0].name.value}`);
    }
    await cdp.detach();
    return said;
  };
  // Each reading menu's item on the bar, and its menu opened.
  const menus = async () => {
    const said = [];
    for (const id of ['MI_Termeingabe', 'MI_Termausgabe']) {
      await page.locator(`#${id}`).click();
      said.push(...await spoken([`#${id}`, `#${id} + [role="menu"]`]));
      await page.keyboard.press('Escape');
      await page.keyboard.press('Escape');
    }
    return said;
  };
  const captions = () => page.locator('#MI_Termeingabe, #MI_Termausgabe').allTextContents();

  test('"nach" in German, "to" in English, the captions unchanged', async () => {
    assert.deepEqual(await menus(), ['menuitem: Term nach Zelkor', 'menu: Term nach Zelkor',
      'menuitem: Zelkor nach Term', 'menu: Zelkor nach Term']);
    assert.deepEqual(await captions(), ['Term ---> Zelkor', 'Zelkor ---> Term']);

    await choose(page, 'Ansicht');
    await page.getByRole('menuitem', { name: 'Sprache' }).click();
    await page.getByRole('menuitemradio', { name: 'English' }).click();
    assert.deepEqual(await menus(), ['menuitem: Term to Zelkor', 'menu: Term to Zelkor',
      'menuitem: Zelkor to Term', 'menu: Zelkor to Term']);
    assert.deepEqual(await captions(), ['Term ---> Zelkor', 'Zelkor ---> Term']);
    // and back, as the page was written
    await choose(page, 'View');
    await page.getByRole('menuitem', { name: 'Language' }).click();
    await page.getByRole('menuitemradio', { name: 'Deutsch' }).click();
    assert.deepEqual((await menus())[0], 'menuitem: Term nach Zelkor');
    assert.deepEqual(zelkor.errors, []);
  });
});
