// tools/web.sh's server: the page's types, the address it tells, and a
// German word for a port that is taken.
'use strict';
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const net = require('node:net');
const path = require('node:path');
const { test } = require('node:test');
const { pageRoot } = require('./harness.cjs');

const Server = path.join(__dirname, '..', '..', 'tools', 'web_server.py');

function run(args) {
  const child = spawn('python3', [Server, ...args]);
  const output = { out: '', err: '' };
  child.stdout.on('data', (data) => { output.out += data; });
  child.stderr.on('data', (data) => { output.err += data; });
  const ended = new Promise((resolve) => child.on('exit', (code) => resolve(code)));
  return { child, output, ended };
}

function freePort() {
  return new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

test('serves the page with the types it needs and says where', async () => {
  const port = await freePort();
  const server = run(['127.0.0.1', String(port), pageRoot()]);
  try {
    while (!server.output.out.includes('\n')) await new Promise((r) => setTimeout(r, 50));
    assert.equal(server.output.out, `Zelkor: http://127.0.0.1:${port}/ (Strg+C beendet)\n`);
    for (const [file, type] of [['zelkor.wasm', 'application/wasm'],
      ['manifest.webmanifest', 'application/manifest+json'], ['index.html', 'text/html']]) {
      const response = await fetch(`http://127.0.0.1:${port}/${file}`);
      assert.equal(response.status, 200, file);
      assert.ok(response.headers.get('content-type').startsWith(type), file);
    }
  } finally {
    server.child.kill('SIGINT');
    await server.ended;
  }
});

test('a port that is taken is said in German, without a traceback', async () => {
  const taken = net.createServer();
  await new Promise((resolve) => taken.listen(0, '127.0.0.1', resolve));
  const { port } = taken.address();
  try {
    const server = run(['127.0.0.1', String(port), pageRoot()]);
    assert.equal(await server.ended, 1);
    assert.equal(server.output.err, `tools/web.sh: Der Port ${port} ist schon belegt, wohl von ` +
      'einem anderen Programm oder einem zweiten tools/web.sh. Beenden Sie es, oder wählen Sie ' +
      `einen anderen Port, etwa --port ${port + 1}.\n`);
  } finally {
    taken.close();
  }
});
