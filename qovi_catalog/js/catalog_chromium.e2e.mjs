// The served catalog in Chromium: every page loads without an error of its own, the CSS
// framework themes the pages, and the interactive demos answer a click and Escape. The CDN
// scripts are answered from their npm copies (tools/browser); any other outside request is
// blocked, and the console's report of a blocked request is not the page's own error.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { launchChromium } from '../../tools/browser/chromium.mjs';
import { tokenColours } from '../../tools/browser/tokens.mjs';
import { sitePaths, startServer } from './serve.mjs';

const npm = (file) => readFileSync(new URL(`../../tools/browser/node_modules/${file}`, import.meta.url), 'utf8');
const CDN_COPIES = [
  [/\/npm\/@tailwindcss\/browser@4$/, npm('@tailwindcss/browser/dist/index.global.js')],
  [/\/npm\/@hotwired\/turbo@8\.0\.23\/dist\/turbo\.es2017-esm\.js$/, npm('@hotwired/turbo/dist/turbo.es2017-esm.js')],
];

let server;
let browser;
let paths;
let page;  // the tab of the tests after the sweep
const blocked = new Set();

before(async () => {
  server = await startServer();
  paths = (await sitePaths(server.base)).filter((p) => p !== '/showcase/airbnb');
  browser = await launchChromium();
  await browser.context.route('**/*', (route) => {
    const url = route.request().url();
    if (url.startsWith(server.base + '/')) return route.continue();
    const copy = CDN_COPIES.find(([re]) => re.test(url));
    if (copy) return route.fulfill({ status: 200, contentType: 'application/javascript; charset=utf-8', body: copy[1] });
    blocked.add(url);
    return route.abort('blockedbyclient');
  });
  page = await newTab();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// A tab whose `errors` collects the page's own errors: uncaught exceptions and console
// errors, less the reports of blocked requests.
async function newTab() {
  const tab = await browser.context.newPage();
  tab.errors = [];
  tab.on('pageerror', (e) => tab.errors.push(`pageerror: ${e.message}`));
  tab.on('console', (msg) => {
    if (msg.type() === 'error' && !blocked.has(msg.location().url)) tab.errors.push(`console: ${msg.text()}`);
  });
  return tab;
}

// Opens `path` in `tab` and waits for the runtime and for the framework's first styles.
async function open(path, tab = page) {
  tab.errors = [];
  await tab.goto(server.base + path, { waitUntil: 'load', timeout: 30000 });
  await tab.waitForFunction(() => window.Qovi !== undefined && getComputedStyle(document.body).backgroundColor !== 'rgba(0, 0, 0, 0)',
    null, { timeout: 15000 });
}

// The pages are shared out over a few tabs of the one browser: loading a page is mostly the
// framework's script compiling its styles, which the tabs do side by side.
const TABS = 2;

test('every served page loads without an error of its own', { timeout: 300000 }, async () => {
  assert.equal(paths.length, 56);
  const failures = {};
  const queue = [...paths];
  await Promise.all(Array.from({ length: TABS }, async (_, i) => {
    const tab = i === 0 ? page : await newTab();
    for (let path = queue.shift(); path; path = queue.shift()) {
      await open(path, tab);
      if (tab.errors.length > 0) failures[path] = tab.errors;
    }
    if (tab !== page) await tab.close();
  }));
  assert.deepEqual(failures, {});
});

test('the framework colours, rounds and darkens with the stylesheet', async () => {
  await open('/components/button');
  const looks = async () => {
    const tokens = await tokenColours(page, ['--background', '--card', '--border']);
    const drawn = await page.evaluate(() => {
      const aside = getComputedStyle(document.querySelector('aside'));
      return {
        body: getComputedStyle(document.body).backgroundColor,
        card: aside.backgroundColor,
        border: aside.borderRightColor,
        moon: getComputedStyle(document.querySelector('[data-moon-icon]')).display,
        sun: getComputedStyle(document.querySelector('[data-sun-icon]')).display,
      };
    });
    return {
      body: [drawn.body, tokens['--background']],
      card: [drawn.card, tokens['--card']],
      border: [drawn.border, tokens['--border']],
      moon: drawn.moon,
      sun: drawn.sun,
    };
  };
  const light = await looks();
  for (const name of ['body', 'card', 'border']) assert.equal(light[name][0], light[name][1], name);
  assert.deepEqual([light.moon, light.sun], ['none', 'block']);
  const radius = await page.evaluate(() => getComputedStyle(document.querySelector('header a.rounded-md')).borderRadius);
  assert.equal(radius, '8px');  // the stylesheet's radius (10px) less 2px
  await page.click('button[title="Toggle theme"]');
  await page.waitForFunction(() => getComputedStyle(document.querySelector('[data-moon-icon]')).display === 'block');
  const dark = await looks();
  for (const name of ['body', 'card', 'border']) assert.equal(dark[name][0], dark[name][1], name);
  assert.notEqual(dark.body[0], light.body[0]);
  assert.equal(dark.sun, 'none');
  await page.click('button[title="Toggle theme"]');  // back to light for the other tests
  assert.deepEqual(page.errors, []);
});

// A bare `border` (the card's) takes the theme's border colour, not the text colour; cards
// that a demo gives a border class of its own are left out.
test('card page: the cards are framed in the border colour', async () => {
  await open('/components/card');
  const { '--border': border } = await tokenColours(page, ['--border']);
  const frames = await page.evaluate(() => Array.from(document.querySelectorAll('[data-card]'))
    .filter((card) => !Array.from(card.classList).some((c) => c.startsWith('border-')))
    .map((card) => getComputedStyle(card).borderTopColor));
  assert.ok(frames.length > 1);
  assert.deepEqual(frames, frames.map(() => border));
  assert.deepEqual(page.errors, []);
});

test('popover page: the open demo is shown at load and one click closes it', async () => {
  await open('/components/popover');
  const root = '[data-popover-root][data-state="open"]';
  assert.equal(await page.locator(root).count(), 1);
  const demo = page.locator(root);
  assert.equal(await demo.locator('[data-popover-content]').isVisible(), true);
  assert.equal(await demo.locator('[data-popover-trigger]').getAttribute('aria-expanded'), 'true');
  await demo.locator('[data-popover-trigger]').click();
  const closed = page.locator('[data-popover-root]', { hasText: 'Already Open' });
  assert.equal(await closed.getAttribute('data-state'), 'closed');
  assert.equal(await closed.locator('[data-popover-trigger]').getAttribute('aria-expanded'), 'false');
  await closed.locator('[data-popover-content]').waitFor({ state: 'hidden' });
  assert.deepEqual(page.errors, []);
});

// The first instance of a demo on its page: a click changes its state; Escape closes the
// overlays and leaves tabs and accordions as they are.
const demos = [
  { path: '/components/dialog', root: '[data-dialog-root]', click: '[data-dialog-trigger]', opened: 'open', escape: 'closed' },
  { path: '/components/dropdown_menu', root: '[data-dropdown-root]', click: '[data-dropdown-trigger]', opened: 'open', escape: 'closed' },
  { path: '/components/popover', root: '[data-popover-root]', click: '[data-popover-trigger]', opened: 'open', escape: 'closed' },
  { path: '/components/tabs', root: '[data-tabs-root]', click: '[data-tabs-trigger][data-state="inactive"]', state: 'data-value', opened: 'password', escape: 'password' },
  { path: '/components/accordion', root: '[data-accordion-item][data-state="closed"]', click: '[data-accordion-trigger]', opened: 'open', escape: 'open' },
];

test('the interactive demos respond to a click and to Escape', async () => {
  const results = [];
  for (const { path, root, click, state = 'data-state' } of demos) {
    await open(path);
    const demo = await page.$(root);  // held, so that it stays the same element when its state changes
    await (await demo.$(click)).click();
    const afterClick = await demo.getAttribute(state);
    await page.keyboard.press('Escape');
    results.push([path, afterClick, await demo.getAttribute(state), page.errors]);
  }
  assert.deepEqual(results, demos.map(({ path, opened, escape }) => [path, opened, escape, []]));
});

// The first dropdown menu of its page has a submenu between its rows: the arrow keys walk
// the rows of the menu's own level, past the closed submenu, and wrap.
test('dropdown menu page: ArrowDown walks past a closed submenu to the rows after it', async () => {
  await open('/components/dropdown_menu');
  const root = await page.$('[data-dropdown-root]');
  await (await root.$('[data-dropdown-trigger]')).click();
  const rows = '[data-dropdown-item], [data-dropdown-checkbox-item], [data-dropdown-radio-item], [data-dropdown-sub-trigger]';
  // The level's rows in order, as the reader sees them: shown, enabled, outside the submenus.
  const level = await page.evaluate((selector) => {
    const content = document.body.lastElementChild;  // an open menu's content lives at the body's end
    return Array.from(content.querySelectorAll(selector))
      .filter((row) => !row.hasAttribute('data-disabled') && !row.closest('[data-dropdown-sub-content]'))
      .map((row) => row.textContent.trim());
  }, rows);
  const subs = await page.evaluate(() => document.body.lastElementChild.querySelectorAll('[data-dropdown-sub-trigger]').length);
  assert.ok(subs > 0 && level.length > 3);
  const focused = [];
  for (let i = 0; i <= level.length; i++) {
    await page.keyboard.press('ArrowDown');
    focused.push(await page.evaluate(() => document.activeElement.textContent.trim()));
  }
  assert.deepEqual(focused, [...level, level[0]]);
  await page.keyboard.press('Escape');
  assert.equal(await root.getAttribute('data-state'), 'closed');
  assert.deepEqual(page.errors, []);
});

// Every modal of the dialog, alert dialog, sheet and drawer pages, opened by its trigger:
// ten Tabs, then ten Shift+Tabs from where they end, move the focus only within its content.
test('the modals of the overlay pages keep Tab and Shift+Tab inside their content', { timeout: 120000 }, async () => {
  const pages = ['/components/dialog', '/components/alert_dialog', '/components/sheet', '/components/drawer'];
  const escapes = [];
  let modals = 0;
  for (const path of pages) {
    await open(path);
    await page.evaluate(() => {
      window.focusLog = [];
      document.addEventListener('focusin', (e) => window.focusLog.push(e.target), true);
    });
    const roots = await page.$$('[data-dialog-root], [data-drawer-root]');
    for (const [i, root] of roots.entries()) {
      const name = `${path} #${i}`;
      // A click of the script's, which the previous modal's fading overlay does not stop.
      await root.$eval('[data-dialog-trigger], [data-drawer-trigger]', (trigger) => trigger.click());
      const content = await root.$('[data-dialog-content], [data-sheet-content], [data-drawer-content]');
      await page.waitForFunction((el) => document.activeElement === el, content);
      await page.evaluate(() => (window.focusLog = []));
      for (const key of ['Tab', 'Shift+Tab']) {
        for (let n = 0; n < 10; n++) await page.keyboard.press(key);
      }
      // The trap's guards beside the content, in its portal, are part of the modal's layer.
      const outside = await content.evaluate((el) =>
        window.focusLog
          .filter((v) => !el.contains(v) && !(v.hasAttribute('data-focus-guard') && v.parentElement === el.parentElement))
          .map((v) => v.outerHTML.slice(0, 80)));
      if (outside.length > 0) escapes.push([name, outside]);
      await page.keyboard.press('Escape');
      assert.equal(await root.getAttribute('data-state'), 'closed', name);
      modals++;
    }
  }
  assert.equal(modals, 24);
  assert.deepEqual(escapes, []);
  assert.deepEqual(page.errors, []);
});
