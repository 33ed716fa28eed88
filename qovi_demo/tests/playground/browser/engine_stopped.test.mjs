// An outside engine whose process has ended, as the playground page shows it: the program
// starts fake Node and Bun servers, the Bun one ends at once with status 3, and a render
// with that engine shows it as not running, with none of the earlier render's figures.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { chmodSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium } from '../../../../tools/browser/chromium.mjs';
import { BIN, freePort, startPlayground } from './support.mjs';

let sandbox;
let started;
let browser;

before(async () => {
  assert.ok(BIN, 'QOVI_PLAYGROUND_BIN names the program');
  sandbox = mkdtempSync(join(tmpdir(), 'qovi-engines-'));
  mkdirSync(join(sandbox, 'qovi_demo', 'hono-ssr'), { recursive: true });
  mkdirSync(join(sandbox, 'bin'));
  for (const [name, script] of [['node', 'exec sleep 600'], ['bun', 'exit 3']]) {
    writeFileSync(join(sandbox, 'bin', name), `#!/bin/sh\n${script}\n`);
    chmodSync(join(sandbox, 'bin', name), 0o755);
  }
  // Nothing listens on the engines' ports.
  const [port, nodePort, bunPort] = [await freePort(), await freePort(), await freePort()];
  started = startPlayground(port, ['--node-port', String(nodePort), '--bun-port', String(bunPort)], {
    demoDir: join(sandbox, 'qovi_demo'),
    env: { PATH: `${join(sandbox, 'bin')}:${process.env.PATH}` },
  });
  await started.banner;
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  started?.child.kill('SIGKILL');
  if (sandbox) rmSync(sandbox, { recursive: true, force: true });
});

test('an engine that stopped shows as not running, without stale figures', async () => {
  const port = await started.banner;
  for (let i = 0; i < 100 && !/Bun server \(pid \d+\) stopped: exit status 3/.test(started.console()); i++)
    await new Promise((resolve) => setTimeout(resolve, 50));
  assert.match(started.console(), /^ {2}Bun server \(pid \d+\) stopped: exit status 3$/m);

  const page = await browser.context.newPage();
  await page.route(/^https?:\/\/(?!localhost)/, (route) => route.abort());
  const stat = (id) => page.locator(`#${id}`).textContent();
  await page.goto(`http://localhost:${port}/playground/nike/nike-pdp`);
  // The in-process render fills every figure.
  await page.waitForFunction(() => document.getElementById('stat-size').textContent !== '—');
  assert.notEqual(await stat('stat-e2e'), '—');

  const answer = page.waitForResponse((r) => new URL(r.url()).pathname === '/api/render-bun');
  await page.locator('.engine-btn[data-engine="bun"]').click();
  assert.equal((await answer).status(), 502);
  await page.waitForFunction(() => document.getElementById('stat-render').textContent !== '...');
  assert.equal(await stat('stat-render'), 'Bun server not running: exit status 3');
  for (const id of ['stat-deser', 'stat-e2e', 'stat-size']) assert.equal(await stat(id), '—', id);
  await page.close();
});
