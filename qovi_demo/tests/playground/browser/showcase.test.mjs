// The in-process showcase page in a real browser: the playground is started without its
// children, Chromium opens /showcase/airbnb/qovi and a screenshot shows the page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { launchChromium } from '../../../../tools/browser/chromium.mjs';
import { BIN, freePort, startPlayground } from './support.mjs';

const SHOT = process.env.QOVI_SCREENSHOT ?? 'showcase-airbnb.png';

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
