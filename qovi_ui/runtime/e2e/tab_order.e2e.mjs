// The modal focus trap against Chromium's own Tab order. Each markup of the shared table is
// first laid in a plain box, the page's only part that Tab reaches, where Tab and Shift+Tab
// walk the page as Chromium does; then it is the whole content of an open dialog. From the box (the
// content) and from every stop, ten presses each way in the dialog must visit the box's stops
// in the order that Chromium's own walk visits them, leaving out what it visits outside the
// box, and nothing else, not even in passing. Last, a modal of each kind without a stop keeps
// the focus on its content.
import assert from "node:assert/strict";
import { test } from "node:test";
import { TAB_STOP_CASES } from "../test/tab_stops.mjs";
import { prefixed, servedPageForTests } from "./served_page.mjs";

const HEAD = `<style>
[data-dialog-overlay], [data-drawer-overlay] {position:fixed;inset:0;background:rgba(0,0,0,.2)}
[data-dialog-content], [data-sheet-content], [data-drawer-content]
  {position:fixed;top:40px;left:40px;width:480px;background:#fff;z-index:1}
</style>`;

const BODY = `
<div id="box" tabindex="-1"></div>
<div id="case">${prefixed("dialog/md", "case")}</div>
<div id="bare">${prefixed("dialog/md", "dialog")}${prefixed("sheet/right", "sheet")}${prefixed("alert_dialog/confirm", "alert")}${prefixed("drawer/bottom", "drawer")}</div>
`;

const CONTENT = "[data-dialog-content], [data-sheet-content], [data-drawer-content]";

let page;
let pressTab;

servedPageForTests({ head: HEAD, body: BODY }, async (opened, presser) => {
  page = opened;
  pressTab = presser;
  // Where the focus is after each Tab (the frame for a focus inside a frame), and every
  // element the focus moved to. `window.take(holder)` returns them as indices among the
  // holder's elements ("holder" for the holder itself, -1 for an element outside it, null for
  // none) and empties both logs.
  await page.evaluate(() => {
    window.keyLog = [];
    window.focusLog = [];
    window.logKeys = (doc, as) =>
      doc.addEventListener("keyup", (e) => e.key === "Tab" && window.keyLog.push(as || doc.activeElement), true);
    window.logKeys(document);
    // The guards that the trap lays beside an open content are passed over ("passing"), and
    // counted among no elements.
    window.logFocus = (el) => window.focusLog.push(el.hasAttribute("data-focus-guard") ? "passing" : el);
    document.addEventListener("focusin", (e) => window.logFocus(e.target), true);
    window.take = (holder) => {
      const all = Array.from(holder.querySelectorAll("*:not([data-focus-guard])"));
      const index = (el) => (el === "passing" ? el : el === holder ? "holder" : el === document.body || !el ? null : all.indexOf(el));
      const taken = { keys: window.keyLog.map(index), visits: window.focusLog.map(index) };
      window.keyLog = [];
      window.focusLog = [];
      return taken;
    };
  });
});

// Fills the holder with the markup, waits for its images and frames and logs the keys and focus moves
// inside them as the frame's. The focus goes to the holder first: a focused element removed
// with the old markup would have the trap take the focus back to a stop of the new, which
// Chromium would remember as its radio group's entry.
const fill = (holder, html) =>
  page.evaluate(
    async ([selector, html]) => {
      const holder = document.querySelector(selector);
      if (holder.contains(document.activeElement)) holder.focus();
      holder.innerHTML = html;
      await Promise.all(Array.from(holder.querySelectorAll("img")).map((img) => img.decode().catch(() => {})));
      for (const frame of holder.querySelectorAll("iframe")) {
        await new Promise((resolve) => frame.addEventListener("load", resolve, { once: true }));
        window.logKeys(frame.contentDocument, frame);
        frame.contentDocument.addEventListener("focusin", () => window.logFocus(frame), true);
      }
      return Array.from(holder.querySelectorAll("*")).flatMap((el, i) => (el.hasAttribute("data-stop") ? [i] : []));
    },
    [holder, html]
  );

// Focuses the holder's element `from` (the holder itself for -1) and empties the logs.
const focusFrom = (holder, from) =>
  page.evaluate(
    ([selector, from]) => {
      const holder = document.querySelector(selector);
      (from < 0 ? holder : holder.querySelectorAll("*")[from]).focus();
      window.take(holder);
    },
    [holder, from]
  );

const take = (holder) => page.evaluate((selector) => window.take(document.querySelector(selector)), holder);

// Chromium's own order in the box from `from`: the first ten places in the box that the focus
// moves to, wherever it goes between them. One key at a time, and the places as the focus
// moves, not where it is after a key: where the focus leaves the page for the browser's own
// controls, that move may end after the key has been answered, and a key sent before then
// may go astray.
async function ownOrder(from, shift) {
  await focusFrom("#box", from);
  const places = [];
  for (let presses = 0; presses < 40 && places.length < 10; presses++) {
    await pressTab(1, { shift });
    places.push(...(await take("#box")).visits.filter((i) => typeof i === "number" && i >= 0));
  }
  return places.slice(0, 10);
}

const dialog = { root: "#case > [data-dialog-root]" };
const caseContent = `${dialog.root} [data-dialog-content]`;

test("in a dialog, Tab and Shift+Tab from the content and from every stop follow Chromium's own order on the same markup", async () => {
  // Chromium's own order of each markup, with the dialog closed.
  const own = await ownOrders();
  // The same in the dialog, opened once: the trap finds the content's stops at each key.
  await page.click(`${dialog.root} > [data-dialog-trigger]`);
  await page.waitForFunction((content) => document.activeElement === document.querySelector(content), caseContent);
  try {
    await trappedOrders(own);
  } finally {
    await page.keyboard.press("Escape");
  }
  assert.equal(await page.getAttribute(dialog.root, "data-state"), "closed");
});

// Chromium's own order of each case, from the box and from every stop: a map from "from shift"
// to the places visited. The rest of the page is kept out of Tab's way meanwhile, so that a
// round of the page is short.
async function ownOrders() {
  const outside = (inert) => page.evaluate((inert) => document.querySelectorAll("#case, #bare").forEach((el) => (el.inert = inert)), inert);
  await outside(true);
  try {
    const own = [];
    for (const c of TAB_STOP_CASES) {
      const marked = await fill("#box", c.html);
      const order = new Map();
      for (const shift of [false, true]) order.set(`-1 ${shift}`, await ownOrder(-1, shift));
      // Every stop that Chromium reaches, which are the ones the table marks.
      const reached = [...new Set(order.get("-1 false"))].sort((a, b) => a - b);
      assert.deepEqual(reached, marked, `${c.name}: the stops Chromium reaches`);
      for (const from of reached) {
        for (const shift of [false, true]) order.set(`${from} ${shift}`, await ownOrder(from, shift));
      }
      own.push(order);
      await fill("#box", "");
    }
    return own;
  } finally {
    await outside(false);
  }
}

// Each case's presses in the open dialog, against Chromium's own order of the case in `own`.
async function trappedOrders(own) {
  for (const [i, c] of TAB_STOP_CASES.entries()) {
    await fill(caseContent, c.html);
    for (const [start, expected] of own[i]) {
      const [from, shift] = start.split(" ");
      const name = `${c.name}: ${shift === "true" ? "Shift+Tab" : "Tab"} from ${from < 0 ? "the content" : `element ${from}`}`;
      await focusFrom(caseContent, Number(from));
      await pressTab(10, { shift: shift === "true" });
      const { keys, visits } = await take(caseContent);
      // Where browsers order the stops apart, the trap leaves the step round to the browser's
      // own, and the focus may rest once on a guard (-1) before it.
      const placed = c.reordered ? keys.filter((at) => at !== -1) : keys;
      if (c.reordered) assert.ok(!keys.some((at, n) => at === -1 && n > 0 && keys[n - 1] === -1), `${name}: two keys on a guard (${keys})`);
      assert.deepEqual(placed, expected.slice(0, placed.length), `${name}: ${JSON.stringify(keys)} against ${JSON.stringify(expected)}`);
      for (const at of visits) assert.ok(at === "passing" || (typeof at === "number" && at >= 0), `${name}: the focus went outside the content (${visits})`);
    }
  }
}

// Its title and text may hold closed shadow roots that no script can see: the browser's own
// step goes first, and the guard that catches it sends the focus back to the content.
test("a dialog, sheet, alert dialog or drawer without a stop keeps the focus on its content at every Tab and Shift+Tab", async () => {
  const roots = {
    dialog: "#bare > [data-dialog-root]:nth-child(1)",
    sheet: "#bare > [data-dialog-root]:nth-child(2)",
    "alert dialog": "#bare > [data-dialog-root]:nth-child(3)",
    drawer: "#bare > [data-drawer-root]",
  };
  for (const [name, root] of Object.entries(roots)) {
    const content = `${root} :is(${CONTENT})`;
    // A title and a text, as in the catalog's top and bottom drawers; no control.
    await page.evaluate((content) => {
      const holder = document.querySelector(content);
      holder.innerHTML = "<h2>Title</h2><p>Text without a control.</p>";
    }, content);
    await page.click(`${root} > [data-dialog-trigger], ${root} > [data-drawer-trigger]`);
    await page.waitForFunction((content) => document.activeElement === document.querySelector(content), content);
    await take(content);
    for (const shift of [false, true, false]) {
      await pressTab(shift ? 1 : 5, { shift });
      const { keys, visits } = await take(content);
      assert.deepEqual(keys, keys.map(() => "holder"), `${name}: the focus stays on the content`);
      assert.ok(visits.every((at) => at === "passing" || at === "holder"), `${name}: the focus moves nowhere but by a guard (${visits})`);
      assert.equal(await page.evaluate((content) => document.activeElement === document.querySelector(content), content), true, name);
    }
    await page.keyboard.press("Escape");
    assert.equal(await page.getAttribute(root, "data-state"), "closed", name);
  }
});
