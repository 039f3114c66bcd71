// What the practice panel takes from the core, the same in the WebAssembly
// build as on the desktop: the order and rule of a task, and the check of an
// answer with its places in the tree.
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
    return work.map(([kind, code, number, answer]) =>
      kind === 'task' ? module.practiceTask(code, number)
                      : module.practiceCheck(code, number, answer));
  }, work);
}

test('the page and the desktop agree on tasks and checks of 20 codes', async () => {
  const codes = native(['codes 20'])[0].split('\n').filter((line) => line !== '');
  const series = native(codes.map((code) => `series ${code} 4`));
  const work = [];
  codes.forEach((code, i) => {
    series[i].trim().split('\n').forEach((line) => {
      const task = JSON.parse(line);
      work.push(['task', code, task.number, '']);
      const swapped = [...task.solution].reverse().join('');
      for (const answer of [task.solution, swapped, '', '1ä']) {
        work.push(['check', code, task.number, answer]);
      }
    });
  });
  const expected = native(work.map(([kind, code, number, answer]) =>
    kind === 'task' ? `practice ${code} ${number}` : `practice-check ${code} ${number} ${hex(answer)}`));
  const actual = await inPage(zelkor.page, work);
  let ordered = 0;
  let wrong = 0;
  for (let i = 0; i < work.length; ++i) {
    assert.equal(actual[i], expected[i], JSON.stringify(work[i]));
    const parsed = JSON.parse(actual[i]);
    if (work[i][0] === 'task' && parsed.order.length > 0) ++ordered;
    if (work[i][0] === 'check' && !parsed.right) ++wrong;
  }
  assert.ok(ordered > 0, 'some reihenfolge tasks');
  assert.ok(wrong > 0, 'some wrong answers');
  assert.equal((await inPage(zelkor.page, [['task', 'KEINCODE', 1, '']]))[0], '');
  assert.deepEqual(zelkor.errors, []);
});
