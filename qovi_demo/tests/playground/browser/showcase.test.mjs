// The in-process showcase page in a real browser: the playground is started without its
// children, Chromium opens /showcase/airbnb/qovi and a screenshot shows the page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { launchChromium } from '../../../../tools/browser/chromium.mjs';

const BIN = process.env.QOVI_PLAYGROUND_BIN;
const SHOT = process.env.QOVI_SCREENSHOT ?? 'showcase-airbnb.png';

// A port that is free when asked.
function freePort() {
  return new Promise((resolve) => {
    const s = createServer().listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

// Starts the playground and resolves with its port once the banner is written.
function startPlayground(port) {
  const child = spawn(BIN, ['--no-browser', '--ports', `${port}-${port}`, '--demo-dir', '/nonexistent/qovi_demo'],
                      { stdio: ['ignore', 'ignore', 'pipe'] });
  const banner = new Promise((resolve, reject) => {
    let text = '';
    child.stderr.on('data', (chunk) => {
      text += chunk;
      const m = text.match(/Qovi Playground running at http:\/\/localhost:(\d+)/);
      if (m) resolve(Number(m[1]));
    });
    child.on('exit', (code) => reject(new Error(`playground exited with ${code}: ${text}`)));
  });
  return { child, banner };
}

test('the rental home page renders in Chromium', async () => {
  assert.ok(BIN, 'QOVI_PLAYGROUND_BIN names the program');
  const { child, banner } = startPlayground(await freePort());
  let browser;
  try {
    const port = await banner;
    browser = await launchChromium();
    const page = await browser.context.newPage();
    // Outside scripts (CDNs) are unreachable here; the page must stand on its own markup.
    await page.route(/^https?:\/\/(?!localhost)/, (route) => route.abort());
    const response = await page.goto(`http://localhost:${port}/showcase/airbnb/qovi`, { waitUntil: 'load' });
    assert.equal(response.status(), 200);
    assert.equal(await page.title(), 'Airbnb - Vacation Rentals, Cabins, Beach Houses');
    assert.ok(await page.getByRole('heading', { name: 'Popular homes in Los Angeles' }).isVisible());
    assert.ok((await page.locator('.home-rail-card').count()) >= 7);
    const png = await page.screenshot({ fullPage: false });
    writeFileSync(SHOT, png);
    assert.ok(png.length > 20000, `the screenshot holds a page (${png.length} bytes)`);
  } finally {
    await browser?.close();
    child.kill('SIGKILL');
  }
});
