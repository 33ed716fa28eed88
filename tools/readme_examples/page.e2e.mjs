// The README's whole page in Chromium (tools/browser):  node page.e2e.mjs PAGE.html
// The page is answered from its file; the CSS framework's script, which the page loads from
// a CDN, from its npm copy (tools/browser); any other request is refused and counted. The
// page loads without an error, the card is drawn in the theme's colours with its border in
// the theme's border colour, and the dropdown menu opens, walks and closes from the keyboard.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { launchChromium } from '../browser/chromium.mjs';
import { tokenColours } from '../browser/tokens.mjs';

const file = process.argv[2];
if (!file) throw new Error('usage: node page.e2e.mjs PAGE.html');
const PAGE_URL = 'http://readme.invalid/page.html';  // never reached: answered below
const FRAMEWORK_URL = /^https:\/\/cdn\.jsdelivr\.net\/npm\/@tailwindcss\/browser@4$/;
const framework = readFileSync(
  new URL('../browser/node_modules/@tailwindcss/browser/dist/index.global.js', import.meta.url), 'utf8');

let browser;
let page;
const errors = [];
const refused = [];

before(async () => {
  browser = await launchChromium();
  await browser.context.route('**/*', (route) => {
    const url = route.request().url();
    if (url === PAGE_URL) return route.fulfill({ status: 200, contentType: 'text/html; charset=utf-8', body: readFileSync(file) });
    if (FRAMEWORK_URL.test(url)) {
      return route.fulfill({ status: 200, contentType: 'application/javascript; charset=utf-8', body: framework });
    }
    if (url === new URL('/favicon.ico', PAGE_URL).href) return route.fulfill({ status: 204 });  // the browser's own ask
    refused.push(url);
    return route.abort('blockedbyclient');
  });
  page = await browser.context.newPage();
  page.on('pageerror', (e) => errors.push(`pageerror: ${e.message}`));
  page.on('console', (msg) => {
    if (msg.type() === 'error') errors.push(`console: ${msg.text()}`);
  });
  await page.goto(PAGE_URL, { waitUntil: 'load', timeout: 30000 });
  // The runtime has started and the framework has written the body's utilities.
  await page.waitForFunction(() => window.Qovi !== undefined && getComputedStyle(document.body).backgroundColor !== 'rgba(0, 0, 0, 0)',
    null, { timeout: 15000 });
});

after(async () => {
  await browser?.close();
});

test('the card takes the theme: its surface, its rounding and its border colour', async () => {
  const tokens = await tokenColours(page, ['--border', '--card']);
  const card = await page.evaluate(() => {
    const style = getComputedStyle(document.querySelector('[data-card]'));
    return {
      borders: [style.borderTopColor, style.borderRightColor, style.borderBottomColor, style.borderLeftColor],
      width: style.borderTopWidth,
      text: style.color,
      background: style.backgroundColor,
      radius: style.borderTopLeftRadius,
    };
  });
  assert.deepEqual(card.borders, Array(4).fill(tokens['--border']));
  assert.notEqual(card.borders[0], card.text);  // not the text colour the framework would give
  assert.equal(card.width, '1px');
  assert.equal(card.background, tokens['--card']);
  assert.equal(card.radius, '12px');  // rounded-xl
});

test('the dropdown menu opens, walks its rows and closes from the keyboard', async () => {
  const root = page.locator('[data-dropdown-root]');
  const content = page.locator('[data-dropdown-content]');  // moved to the body's end while open
  const focused = () => page.evaluate(() => document.activeElement.textContent.trim());
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'Actions');
  await page.keyboard.press('Enter');
  assert.equal(await root.getAttribute('data-state'), 'open');
  await content.waitFor({ state: 'visible' });
  await page.keyboard.press('ArrowDown');
  assert.equal(await focused(), 'Track');
  await page.keyboard.press('ArrowDown');
  assert.equal(await focused(), 'Cancel order');
  await page.keyboard.press('Escape');
  assert.equal(await root.getAttribute('data-state'), 'closed');
  await content.waitFor({ state: 'hidden' });
});

test('no error, and nothing asked for beyond the page and the framework', () => {
  assert.deepEqual(errors, []);
  assert.deepEqual(refused, []);
});
