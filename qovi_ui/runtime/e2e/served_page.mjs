// One page of markup and the runtime, served over loopback HTTP with the script deferred in
// the head, opened in Chromium: what each end-to-end test file of the runtime starts from.
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { after, before } from "node:test";
import { launchChromium } from "../../../tools/browser/chromium.mjs";
import { RUNTIME, sample } from "../test/harness.mjs";

// A component's named sample with its ids prefixed, so that several can share the page.
export const prefixed = (name, prefix) => sample(name).replace(/id="/g, `id="${prefix}-`);

// A function that presses Tab (or Shift+Tab) `times` times on the page, the key events sent
// at once through a DevTools session and handled in turn, as from a fast typist: many times
// quicker than a round trip per key. `times` may also be a list of keys, each true for
// Shift+Tab.
export async function tabPresser(page) {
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
    browser = await launchChromium();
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
