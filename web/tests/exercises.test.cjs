// The same Aufgabencode gives the same tasks, and the same answer the same
// verdict and explanation, in the WebAssembly build as in the native one.
'use strict';
const assert = require('node:assert/strict');
const { test, before, after } = require('node:test');
const { openZelkor, nativeExercises: native, hex } = require('./harness.cjs');


let zelkor;
before(async () => {
  zelkor = await openZelkor();
});
after(async () => {
  await zelkor.close();
});

function inPage(page, work) {
  return page.evaluate(async (work) => {
    const { default: createZelkor } = await import('/zelkor.js');
    const module = await createZelkor();
    return work.map(([kind, code, count, answer]) =>
      kind === 'series' ? module.exercises(code, count) : module.checkAnswer(code, count, answer));
  }, work);
}

test('50 codes give the same series of 20 tasks in WebAssembly as natively', async () => {
  const codes = native(['codes 50'])[0].split('\n').filter((line) => line !== '');
  assert.equal(codes.length, 50);
  const expected = native(codes.map((code) => `series ${code} 20`));
  const actual = await inPage(zelkor.page, codes.map((code) => ['series', code, 20]));
  const levels = new Set();
  const kinds = new Set();
  for (let i = 0; i < codes.length; ++i) {
    assert.equal(actual[i], expected[i], `code ${codes[i]}`);
    const tasks = actual[i].trim().split('\n').map((line) => JSON.parse(line));
    assert.equal(tasks.length, 20);
    for (const task of tasks) {
      assert.equal(task.code, codes[i]);
      levels.add(task.level);
      kinds.add(task.kind);
    }
  }
  assert.equal(levels.size, 5);
  assert.equal(kinds.size, 4);
  assert.deepEqual(zelkor.errors, []);
});

test('answers are checked and explained alike', async () => {
  const codes = native(['codes 50'])[0].split('\n').filter((line) => line !== '');
  const series = native(codes.map((code) => `series ${code} 3`));
  const work = [];
  codes.forEach((code, i) => {
    series[i].trim().split('\n').forEach((line) => {
      const task = JSON.parse(line);
      const wrong = `${task.solution.slice(0, -1)}${task.solution.endsWith('7') ? '8' : '7'}`;
      for (const answer of [task.solution, ` ${task.solution} `, wrong, '', '−12 ä']) {
        work.push(['check', code, task.number, answer]);
      }
    });
  });
  const expected = native(work.map(([, code, number, answer]) =>
    `check ${code} ${number} ${hex(answer)}`));
  const actual = await inPage(zelkor.page, work);
  let right = 0;
  for (let i = 0; i < work.length; ++i) {
    assert.equal(actual[i], expected[i], JSON.stringify(work[i]));
    if (actual[i].startsWith('Richtig.')) ++right;
  }
  assert.ok(right >= codes.length * 3 * 2, `${right} right answers`);
  assert.equal(await inPage(zelkor.page, [['series', 'KEINCODE', 3]]).then((r) => r[0]), '');
});
