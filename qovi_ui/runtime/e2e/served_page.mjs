// One page of markup and the runtime, served over loopback HTTP with the script deferred in
// the head, opened in Chromium, or in Firefox ESR with QOVI_BROWSER=firefox: what each
// end-to-end test file of the runtime starts from. In both the tests get a Playwright page, or
// in Firefox the part of one that they use.
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { after, before } from "node:test";
import { launchChromium } from "../../../tools/browser/chromium.mjs";
import { RUNTIME, sample } from "../test/harness.mjs";

const BROWSER = process.env.QOVI_BROWSER ?? "chromium";
if (!["chromium", "firefox"].includes(BROWSER)) throw new Error(`QOVI_BROWSER is "chromium" or "firefox", not "${BROWSER}"`);

// The Puppeteer page under each page handed to the tests in Firefox, and a function that
// brings it to the front.
const puppeteerPages = new WeakMap();

// A Puppeteer page of Firefox with the Playwright page's calls that the tests make, as
// Playwright has them: an argument before the options, a click that waits for the element to
// take it, new pages from the same browser. Firefox's pages are tabs of one window, and only
// the tab in front has the focus, as Playwright gives every page in Chromium: the page that
// input goes to is brought to the front first. `shown` holds the browser's page in front.
function playwrightStyle(page, shown) {
  shown.page = page;
  const front = async () => {
    if (shown.page === page) return;
    await page.bringToFront();
    shown.page = page;
  };
  const adapted = {
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    waitForFunction: (fn, arg, { timeout } = {}) => page.waitForFunction(fn, timeout === undefined ? {} : { timeout }, arg),
    click: async (selector) => {
      await front();
      // As Playwright does, the click waits until the element would take it: a closing
      // modal's overlay may still lie over it for a moment.
      await page.waitForFunction((selector) => {
        const el = document.querySelector(selector);
        const box = el && el.getBoundingClientRect();
        if (!box || box.width === 0 || box.height === 0) return false;
        const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
        return !!hit && el.contains(hit);
      }, {}, selector);
      await page.locator(selector).click();
    },
    focus: (selector) => front().then(() => page.focus(selector)),
    getAttribute: (selector, name) => page.$eval(selector, (el, name) => el.getAttribute(name), name),
    keyboard: { press: (key) => front().then(() => page.keyboard.press(key)) },
    mouse: { click: (x, y) => front().then(() => page.mouse.click(x, y)) },
    addStyleTag: (options) => page.addStyleTag(options).then(() => undefined),
    goto: (url) => page.goto(url),
    url: () => page.url(),
    waitForTimeout: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
    on(event, fn) {
      page.on(event, fn);
      return adapted;
    },
    context: () => ({ newPage: async () => playwrightStyle(await page.browser().newPage(), shown) }),
    close: () => page.close(),
  };
  puppeteerPages.set(adapted, { page, front });
  return adapted;
}

// Firefox with the `context` of new pages that launchChromium gives.
async function launchBrowser() {
  if (BROWSER === "chromium") return launchChromium();
  const { launchFirefox } = await import("../../../tools/browser/firefox.mjs");
  const { browser, close } = await launchFirefox();
  const shown = {};
  return { context: { newPage: async () => playwrightStyle(await browser.newPage(), shown) }, close };
}

// A component's named sample with its ids prefixed, so that several can share the page.
export const prefixed = (name, prefix) => sample(name).replace(/id="/g, `id="${prefix}-`);

// A function that presses Tab (or Shift+Tab) `times` times on the page, the key events sent
// at once (in Chromium through a DevTools session) and handled in turn, as from a fast typist:
// many times quicker than a round trip per key. `times` may also be a list of keys, each true
// for Shift+Tab.
export async function tabPresser(page) {
  if (BROWSER === "firefox") return firefoxTabPresser(puppeteerPages.get(page));
  const cdp = await page.context().newCDPSession(page);
  return async function pressTab(times, { shift = false } = {}) {
    const keys = Array.isArray(times) ? times : Array.from({ length: times }, () => shift);
    const sent = [];
    for (const back of keys) {
      const key = { key: "Tab", code: "Tab", windowsVirtualKeyCode: 9, modifiers: back ? 8 : 0 };
      sent.push(cdp.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...key }));
      sent.push(cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...key }));
    }
    await Promise.all(sent);
  };
}

// In Firefox, all the keys in one WebDriver BiDi action of the keyboard that Puppeteer's own
// presses use, each Shift+Tab with its Shift down and up around it.
function firefoxTabPresser({ page, front }) {
  const [TAB, SHIFT] = ["\uE004", "\uE008"];
  const down = (value) => ({ type: "keyDown", value });
  const up = (value) => ({ type: "keyUp", value });
  return async function pressTab(times, { shift = false } = {}) {
    const keys = Array.isArray(times) ? times : Array.from({ length: times }, () => shift);
    const actions = keys.flatMap((back) => (back ? [down(SHIFT), down(TAB), up(TAB), up(SHIFT)] : [down(TAB), up(TAB)]));
    await front();
    await page.mainFrame().browsingContext.performActions([{ type: "key", id: "__puppeteer_keyboard", actions }]);
  };
}

// `head` holds the page's own styles, `body` its markup, `files` more documents of the same
// origin by path ({ "/doc.html": "<button>b</button>" }), `ready` a function run in the page
// that is true once the runtime has set it up. Returns { page, close }; the page has loaded
// the runtime without an error.
export async function openServedPage({ head = "", body, files = {}, ready = () => window.Qovi !== undefined }) {
  const html = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Runtime</title>
<script defer src="/qovi.js"></script>${head}</head><body>${body}</body></html>`;
  const server = createServer((req, res) => {
    if (req.url === "/qovi.js") {
      res.writeHead(200, { "Content-Type": "application/javascript; charset=utf-8" });
      res.end(RUNTIME);
    } else if (req.url === "/" || Object.hasOwn(files, req.url)) {
      res.writeHead(200, { "Content-Type": "text/html; charset=utf-8" });
      res.end(req.url === "/" ? html : files[req.url]);
    } else {
      res.writeHead(404);
      res.end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  let browser;
  const close = async () => {
    await browser?.close();
    server.close();
  };
  try {
    browser = await launchBrowser();
    const page = await browser.context.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(e));
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(ready);
    assert.deepEqual(errors, []);
    return { page, close };
  } catch (e) {
    await close();
    throw e;
  }
}

// Opens the page before a test file's tests and closes it after them. `ready(page, pressTab)`
// runs once the page is open (`pressTab` from `tabPresser`), to keep both and set the page up.
export function servedPageForTests(content, ready) {
  let served;
  before(async () => {
    served = await openServedPage(content);
    await ready(served.page, await tabPresser(served.page));
  });
  after(async () => {
    await served?.close();
  });
}
