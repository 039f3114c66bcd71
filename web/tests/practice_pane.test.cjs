// The practice pane "Üben" on the page, driven as a pupil does: opened by
// the menu, a code loaded, answers typed and checked. Its series is the
// native program's series for the same code, and its verdicts and
// explanations are the core's.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { test, before, after } = require('node:test');
const { openZelkor, nativeExercises: native, hex } = require('./harness.cjs');

const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const tasksOf = (lines) => lines.trim().split('\n').map((line) => JSON.parse(line));

let zelkor;
let page;
let pane;
before(async () => {
  zelkor = await openZelkor();
  page = zelkor.page;
  pane = page.getByRole('region', { name: 'Üben' });
});
after(async () => {
  await zelkor.close();
});

async function openPane() {
  await page.getByRole('menubar').getByRole('menuitem', { name: 'Üben', exact: true }).click();
  await page.getByRole('menu', { name: 'Üben' })
    .getByRole('menuitem', { name: 'Aufgaben…', exact: true }).click();
  await pane.waitFor();
}

async function load(code) {
  await pane.getByRole('textbox', { name: 'Aufgabencode:' }).fill(code);
  await pane.getByRole('button', { name: 'Laden', exact: true }).click();
}

const progress = () => page.locator('#practiceProgress').textContent();
const feedback = () => pane.getByRole('status', { name: 'Rückmeldung' });
const answerField = () => pane.getByRole('textbox', { name: 'Antwort:' });

// The canvas's pixels that differ from its corner's.
function inkOf(canvas) {
  return canvas.evaluate((element) => {
    const { data } = element.getContext('2d').getImageData(0, 0, element.width, element.height);
    let ink = 0;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] !== data[0] || data[i + 1] !== data[1] || data[i + 2] !== data[2]) ++ink;
    }
    return ink;
  });
}

async function violations(on = page) {
  await on.evaluate(axeSource);
  return on.evaluate(async () => {
    const results = await window.axe.run(document, { resultTypes: ['violations'] });
    return results.violations.map((rule) => `${rule.id}: ` +
      rule.nodes.map((node) => node.target.join(' ')).join('; '));
  });
}

test('the menu opens the pane with a new series of ten tasks', async () => {
  await openPane();
  assert.match(await progress(), /^Aufgabe 1 von 10 · 0 richtig · 0 in Folge$/);
  const code = await page.locator('#practiceCode').textContent();
  assert.match(code, /^[2-9A-Z]{8}$/);
  assert.equal(tasksOf(native([`series ${code} 1`])[0])[0].task,
    await page.locator('#practiceTask').textContent());
  assert.ok((await page.evaluate(() => location.hash)).includes(`aufgaben=${code}`));
  assert.equal(await page.evaluate(() => document.activeElement.id), 'practiceAnswer');
  assert.deepEqual(await violations(), []);
});

test('a loaded code shows the same series as the native program, task by task', async () => {
  const codes = native(['codes 3'])[0].split('\n').filter((line) => line !== '');
  let drawn = 0;
  for (const code of codes) {
    const expected = tasksOf(native([`series ${code} 10`])[0]);
    await load(code.toLowerCase());
    assert.equal(await page.locator('#practiceCode').textContent(), code);
    assert.ok((await page.evaluate(() => location.hash)).includes(`aufgaben=${code}`));
    for (let i = 0; i < 10; ++i) {
      assert.equal(await progress(), `Aufgabe ${i + 1} von 10 · 0 richtig · 0 in Folge`);
      assert.equal(await page.locator('#practiceTask').textContent(), expected[i].task,
        `${code} ${i + 1}`);
      if (['ablesen', 'reihenfolge'].includes(expected[i].kind)) {
        // The tree is drawn, and its term, the answer in another notation,
        // not shown.
        assert.equal(await page.locator('#practiceTerm').isVisible(), false);
        assert.ok(await inkOf(page.getByRole('img', { name: /^Aufgabenbaum/ })) > 20,
          `${code} ${i + 1} drawn`);
        ++drawn;
      } else {
        assert.equal(await page.locator('#practiceTerm').textContent(), expected[i].term);
        assert.equal(await page.locator('#practiceTree').isVisible(), false);
      }
      await pane.getByRole('button', { name: 'Nächste Aufgabe' }).click();
    }
    assert.equal(await progress(), `Reihe ${code} fertig`);
    assert.match(await feedback().textContent(),
      /^Geschafft! 0 richtig, 0 falsch, 10 Lösungen gezeigt\.$/);
  }
  assert.ok(drawn > 0);
});

test('a right answer, then a wrong one with the core\'s explanation and its mark', async () => {
  const code = native(['codes 1'])[0].trim();
  const tasks = tasksOf(native([`series ${code} 10`])[0]);
  await load(code);
  await answerField().fill(tasks[0].solution);
  await answerField().press('Enter');
  await feedback().getByText('✔ Richtig!').waitFor();
  assert.equal(await progress(), 'Aufgabe 1 von 10 · 1 richtig · 1 in Folge');
  await answerField().press('Enter');
  assert.equal(await progress(), 'Aufgabe 2 von 10 · 1 richtig · 1 in Folge');
  assert.equal(await page.locator('#practiceTask').textContent(), tasks[1].task);

  const wrong = `${tasks[1].solution}9`;
  const check = JSON.parse(native([`practice-check ${code} 2 ${hex(wrong)}`])[0]);
  assert.equal(check.right, false);
  await answerField().fill(wrong);
  await pane.getByRole('button', { name: 'Prüfen', exact: true }).click();
  await feedback().getByText('✘ Leider falsch.').waitFor();
  const paragraphs = await feedback().locator('p').allTextContents();
  const lines = paragraphs.filter((text) => !text.startsWith('✘') &&
    !text.includes('^'));
  assert.deepEqual(lines, check.explanation);
  if (check.wrongPosition > 0) {
    const characters = [...wrong];
    const at = Math.min(check.wrongPosition - 1, characters.length);
    assert.equal(await feedback().locator('mark').textContent(),
      `[${at < characters.length ? characters[at] : '␣'}]`);
  }
  assert.equal(await progress(), 'Aufgabe 2 von 10 · 1 richtig · 0 in Folge');
  assert.ok(await pane.getByRole('button', { name: 'Prüfen', exact: true }).isDisabled());
  assert.deepEqual(await violations(), []);

  await pane.getByRole('button', { name: 'Nächste Aufgabe' }).click();
  await pane.getByRole('button', { name: 'Lösung zeigen' }).click();
  assert.match(await feedback().textContent(), new RegExp(`Lösung: ${tasks[2].solution
    .replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}`));
  assert.deepEqual(zelkor.errors, []);
});

test('a mistyped code is said and the series stays', async () => {
  const before = await page.locator('#practiceCode').textContent();
  await load('ABCDEFGH');
  assert.match(await feedback().textContent(), /„ABCDEFGH“ ist kein Aufgabencode\./);
  assert.equal(await page.locator('#practiceCode').textContent(), before);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'practiceCodeField');
});

test('a link with a series opens the pane with it', async () => {
  const code = native(['codes 1'])[0].trim();
  const linked = await openZelkor({ fragment: `aufgaben=${code}` });
  try {
    const shown = linked.page.getByRole('region', { name: 'Üben' });
    await shown.waitFor();
    assert.equal(await linked.page.locator('#practiceCode').textContent(), code);
    assert.equal(await linked.page.locator('#practiceTask').textContent(),
      tasksOf(native([`series ${code} 1`])[0])[0].task);
    await shown.getByRole('button', { name: 'Schließen' }).click();
    assert.equal(await linked.page.evaluate(() => location.hash), '');
  } finally {
    await linked.close();
  }
});

test('on a phone the pane is a sheet of the full width with targets a finger can hit',
  async () => {
    const phone = await openZelkor({ viewport: { width: 390, height: 740 }, hasTouch: true,
      isMobile: true });
    try {
      await phone.page.evaluate(() => document.getElementById('MI_Aufgaben').click());
      const shown = phone.page.getByRole('region', { name: 'Üben' });
      await shown.waitFor();
      const box = await shown.boundingBox();
      assert.equal(Math.round(box.width), 390);
      for (const name of ['Laden', 'Prüfen', 'Nächste Aufgabe', 'Lösung zeigen']) {
        const button = await shown.getByRole('button', { name, exact: true }).boundingBox();
        assert.ok(button.height >= 44, `${name}: ${button.height}`);
      }
    } finally {
      await phone.close();
    }
  });

test('the pane stands beside the step window, not over it, wide and narrow', async () => {
  for (const viewport of [{ width: 1200, height: 700 }, { width: 390, height: 740 }]) {
    const both = await openZelkor({ viewport });
    try {
      await both.page.evaluate(() => {
        document.getElementById('MI_SchrittFuerSchritt').click();
        document.getElementById('MI_Aufgaben').click();
      });
      const steps = await both.page.locator('#stepWindow').boundingBox();
      const practice = await both.page.getByRole('region', { name: 'Üben' }).boundingBox();
      const apart = steps.x + steps.width <= practice.x + 1 || practice.x + practice.width <= steps.x + 1 ||
        steps.y + steps.height <= practice.y + 1 || practice.y + practice.height <= steps.y + 1;
      assert.ok(apart, `${viewport.width}: ${JSON.stringify({ steps, practice })}`);
      const drawing = await both.page.locator('#PB_Baum').boundingBox();
      assert.ok(drawing.width > 0 && drawing.height > 0);
    } finally {
      await both.close();
    }
  }
});

test('axe-core finds nothing in the dark theme with a drawn task answered wrongly', async () => {
  const code = native(['codes 2'])[0].trim().split('\n')[1];
  const task = tasksOf(native([`series ${code} 1`])[0])[0];
  const dark = await openZelkor({ colorScheme: 'dark', fragment: `aufgaben=${code}` });
  try {
    const answer = dark.page.getByRole('textbox', { name: 'Antwort:' });
    await answer.fill(`${task.solution}9`);
    await answer.press('Enter');
    await dark.page.getByText('✘ Leider falsch.').waitFor();
    assert.deepEqual(await violations(dark.page), []);
  } finally {
    await dark.close();
  }
});
