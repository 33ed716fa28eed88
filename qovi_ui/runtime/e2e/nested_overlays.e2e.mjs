// Overlays inside overlays in Chromium, driven by keyboard and mouse: the focus trap of an
// open dialog, sheet or drawer with a closed one at the start or end of its content, with
// what the browser's Tab does or does not reach there, and from the first key after opening;
// the popups opened inside a dialog when it closes; a drawer closed by a drag with a dialog
// open inside it, and one opened again before the drag's late timer.
import assert from "node:assert/strict";
import { test } from "node:test";
import { TAB_STOP_CASES } from "../test/tab_stops.mjs";
import { prefixed, servedPageForTests } from "./served_page.mjs";

// The overlays drawn over the page; the dialog inside the drawer stays in the drawer's flow,
// so that the drawer's handle can still be pressed while that dialog is open.
const HEAD = `<style>
#trap [data-dialog-overlay], #trap [data-drawer-overlay], #popups [data-dialog-overlay], #dr [data-drawer-overlay]
  {position:fixed;inset:0;background:rgba(0,0,0,.2)}
#trap [data-dialog-content], #trap [data-sheet-content], #trap [data-drawer-content], #popups [data-dialog-content]
  {position:fixed;top:40px;left:40px;width:480px;background:#fff;z-index:1}
#dr [data-drawer-content] {position:fixed;left:0;right:0;top:160px;background:#eee;z-index:1}
[data-drawer-handle] {height:24px;width:100px;background:#999}
</style>`;

const BODY = `
<div id="trap">${prefixed("dialog/md", "dialog")}${prefixed("sheet/right", "sheet")}${prefixed("drawer/bottom", "drawer")}
<div id="closed">${prefixed("dialog/md", "closed-dialog")}${prefixed("drawer/bottom", "closed-drawer")}</div></div>
<div id="popups">${prefixed("dialog/md", "popups")}
<div id="popup-parts">${prefixed("dropdown_menu/bottom-start", "menu")}${prefixed("popover/closed", "popover")}${prefixed("select/fruit", "select")}</div></div>
<div id="dr">${prefixed("drawer/bottom", "dr")}${prefixed("dialog/md", "dr-dialog")}</div>
<div id="stops">${prefixed("dialog/no-close", "stops")}</div>
<div id="first-key">${prefixed("dialog/md", "fk-dialog")}${prefixed("sheet/right", "fk-sheet")}${prefixed("alert_dialog/confirm", "fk-alert")}${prefixed("drawer/bottom", "fk-drawer")}</div>
`;

let page;
let pressTab;

servedPageForTests({ head: HEAD, body: BODY }, async (opened, presser) => {
  page = opened;
  pressTab = presser;
  // The popups go into the dialog of #popups, the dialog of #dr into the drawer there.
  await page.evaluate(() => {
    const content = (root) => root.querySelector("[data-dialog-content], [data-drawer-content]");
    const popupDialog = document.querySelector("#popups > [data-dialog-root]");
    content(popupDialog).append(...document.querySelector("#popup-parts").children);
    content(document.querySelector("#dr > [data-drawer-root]")).append(document.querySelector("#dr > [data-dialog-root]"));
  });
  // Every focus move of the page is logged, so that even a passing visit outside shows.
  // `takeVisits([root, content, then])` returns the places visited since its last call, each
  // with the index of its stop among the content's `data-stop` elements and whether it lies
  // shown in the open content, in no closed portal; then it focuses the stop `then` (the
  // content itself for -1), if given, before the log starts again.
  await page.evaluate(() => {
    // Each focus move but to the guards that the trap lays beside an open content.
    window.focusLog = [];
    window.logFocus = (el) => el.hasAttribute("data-focus-guard") || window.focusLog.push(el);
    document.addEventListener("focusin", (e) => window.logFocus(e.target), true);
    const closedPortal = '[data-dialog-portal][data-state="closed"], [data-drawer-portal][data-state="closed"]';
    window.takeVisits = ([root, content, then]) => {
      const inside = document.querySelector(root).querySelector(content);
      const stops = Array.from(inside.querySelectorAll("[data-stop]"));
      const visits = window.focusLog.map((el) => ({
        at: el.id || el.getAttribute("aria-label") || el.textContent.trim() || el.localName,
        stop: stops.indexOf(el),
        // An image map's area has no box of its own: it shows with its image.
        shown: inside.contains(el) && !el.closest(closedPortal) && (el.localName === "area" || el.checkVisibility()),
      }));
      if (then !== null) (then < 0 ? inside : stops[then]).focus();
      window.focusLog = [];
      return visits;
    };
  });
});

const CONTENT = "[data-dialog-content], [data-sheet-content], [data-drawer-content]";
// The places the focus visited in the open content of `root` since the last call (the
// page's `takeVisits`, installed before the tests); then the focus goes to stop `then`.
const takeVisits = (root, then = null) => page.evaluate((args) => window.takeVisits(args), [root, CONTENT, then]);
const stateOf = (selector) => page.getAttribute(selector, "data-state");
const visible = (selector) => page.isVisible(selector);

// A root of the page: its selector and its family ("dialog" or "drawer").
const dialogIn = (scope) => ({ root: `${scope} > [data-dialog-root]`, family: "dialog" });
const drawerIn = (scope) => ({ root: `${scope} > [data-drawer-root]`, family: "drawer" });
const part = (r, name) => `${r.root} > [data-${r.family}-${name}]`;

// Opens the root by a click on its own trigger and waits for its content to take focus.
async function openRoot(r) {
  await page.click(part(r, "trigger"));
  await page.waitForFunction(
    ([root, content]) => document.activeElement === document.querySelector(root).querySelector(content),
    [r.root, CONTENT]
  );
}

// Waits until the root's portal is hidden (its parts are fixed boxes: the portal has no
// box of its own to watch).
const portalHidden = (r) =>
  page.waitForFunction((portal) => document.querySelector(portal).style.display === "none", part(r, "portal"));

// Closes the topmost root, `r`, by Escape and waits until its portal is hidden.
async function escapeRoot(r) {
  await page.keyboard.press("Escape");
  assert.equal(await stateOf(r.root), "closed");
  await portalHidden(r);
}

test("Tab and Shift+Tab ten times each stay in the open root, whatever closed root sits at its start or end", async () => {
  const open = {
    dialog: { root: "#trap > [data-dialog-root]:nth-child(1)", family: "dialog" },
    sheet: { root: "#trap > [data-dialog-root]:nth-child(2)", family: "dialog" },
    drawer: drawerIn("#trap"),
  };
  const cases = [
    ["dialog", "dialog"],
    ["sheet", "dialog"],
    ["drawer", "dialog"],
    ["dialog", "drawer"],
  ];
  for (const [outerName, innerName] of cases) {
    for (const where of ["start", "end"]) {
      const name = `closed ${innerName} at the ${where} of an open ${outerName}`;
      const outer = open[outerName];
      // The closed root (found by its field's id) moves into the open one's content.
      await page.evaluate(
        ([root, content, inner, at]) => {
          const closed = document.getElementById(`closed-${inner}-field`).closest("[data-dialog-root], [data-drawer-root]");
          const into = document.querySelector(root).querySelector(content);
          if (at === "start") into.prepend(closed);
          else into.append(closed);
        },
        [outer.root, CONTENT, innerName, where]
      );
      await openRoot(outer);
      await takeVisits(outer.root);
      await pressTab(10);
      await pressTab(10, { shift: true });
      // Where the focus went: each place an element shown in the open content, outside the
      // closed root.
      const visits = await takeVisits(outer.root);
      const path = visits.map((v) => v.at).join(", ");
      assert.equal(visits.length, 20, `${name}: ${path}`);
      for (const v of visits) assert.equal(v.shown, true, `${name}: the focus left the root at ${v.at} (${path})`);
      await escapeRoot(outer);
    }
  }
});

test("Tab and Shift+Tab, ten each from every stop, stay in a dialog's content and reach all it holds, first or last", async () => {
  const dialog = dialogIn("#stops");
  await page.evaluate((root) => {
    for (const button of document.querySelector(root).querySelectorAll("button")) button.setAttribute("data-stop", "");
  }, dialog.root);
  // One opening for every case: the trap finds the content's stops at each key.
  await openRoot(dialog);
  for (const c of TAB_STOP_CASES) {
    for (const where of ["start", "end"]) {
      const name = `${c.name}, at the ${where}`;
      const stops = await page.evaluate(
        async ([root, content, html, at]) => {
          const holder = document.createElement("div");
          holder.id = "case";
          holder.innerHTML = html;
          const into = document.querySelector(root).querySelector(content);
          if (at === "start") into.prepend(holder);
          else into.append(holder);
          // The focus moves inside a frame are logged as visits of the frame.
          for (const frame of holder.querySelectorAll("iframe")) {
            await new Promise((resolve) => frame.addEventListener("load", resolve, { once: true }));
            frame.contentDocument.addEventListener("focusin", () => window.logFocus(frame), true);
          }
          return into.querySelectorAll("[data-stop]").length;
        },
        [dialog.root, CONTENT, c.html, where]
      );
      const reached = new Set();
      const check = (visits, run) => {
        const path = visits.map((v) => v.at).join(", ");
        for (const v of visits) {
          assert.equal(v.stop >= 0 && v.shown, true, `${name}: ${run} reached ${v.at} (${path})`);
          reached.add(v.stop);
        }
      };
      let run = null;
      for (let from = -1; from < stops; from++) {
        for (const shift of [false, true]) {
          const visits = await takeVisits(dialog.root, from);
          if (run) check(visits, run);
          run = `${shift ? "Shift+Tab" : "Tab"} from stop ${from}`;
          await pressTab(10, { shift });
        }
      }
      check(await takeVisits(dialog.root), run);
      assert.equal(reached.size, stops, `${name}: stops reached ${[...reached].sort()}`);
      await page.evaluate(() => document.getElementById("case").remove());
    }
  }
  await escapeRoot(dialog);
});

test("Tab and Shift+Tab as the first key after opening a dialog, sheet, alert dialog or drawer go to its first or last stop", async () => {
  const roots = {
    dialog: { root: "#first-key > [data-dialog-root]:nth-child(1)", family: "dialog" },
    sheet: { root: "#first-key > [data-dialog-root]:nth-child(2)", family: "dialog" },
    "alert dialog": { root: "#first-key > [data-dialog-root]:nth-child(3)", family: "dialog" },
    drawer: drawerIn("#first-key"),
  };
  for (const [name, r] of Object.entries(roots)) {
    for (const [key, end] of [["Shift+Tab", "last"], ["Tab", "first"]]) {
      await openRoot(r);
      await page.keyboard.press(key);
      const at = await page.evaluate(
        ([root, content, end]) => {
          const stops = document.querySelector(root).querySelector(content).querySelectorAll("button, input");
          return document.activeElement === stops[end === "first" ? 0 : stops.length - 1];
        },
        [r.root, CONTENT, end]
      );
      assert.equal(at, true, `${name}: ${key} goes to the ${end} stop`);
      await escapeRoot(r);
    }
  }
});

test("a menu, a popover and a select open in a dialog: nothing of them stays over the page, reopened they are closed", async () => {
  const dialog = dialogIn("#popups");
  const menu = "#popups [data-dropdown-root]";
  const menuContent = "[data-dropdown-content]";
  const popover = "#popups [data-popover-root]";
  const popoverContent = `${popover} [data-popover-content]`;
  const pickerOpen = () => page.evaluate(() => document.getElementById("select-fruit").matches(":open"));

  // The menu, moved to the end of the body while open, and the popover: one Escape closes
  // the dialog and them.
  const popups = [
    ["menu", `${menu} [data-dropdown-trigger] button`, menu, menuContent],
    ["popover", `${popover} [data-popover-trigger]`, popover, popoverContent],
  ];
  for (const [name, trigger, root, content] of popups) {
    await openRoot(dialog);
    await page.click(trigger);
    assert.equal(await visible(content), true, name);
    await escapeRoot(dialog);
    assert.equal(await stateOf(root), "closed", name);
    await page.waitForSelector(content, { state: "hidden" });
    // The menu's content, moved to the end of the body while open, is back in its root.
    if (name === "menu") assert.notEqual(await page.$(`${menu} ${menuContent}`), null);
    await openRoot(dialog);
    assert.equal(await stateOf(root), "closed", `${name}, reopened`);
    assert.equal(await visible(content), false, `${name}, reopened`);
    await escapeRoot(dialog);
  }

  // The select's picker is the browser's own: it takes that Escape, which never reaches the
  // page, and closes; the next Escape closes the dialog.
  await openRoot(dialog);
  await page.click("#select-fruit");
  assert.equal(await pickerOpen(), true);
  await page.keyboard.press("Escape");
  assert.equal(await pickerOpen(), false);
  await escapeRoot(dialog);
  await openRoot(dialog);
  assert.equal(await pickerOpen(), false);
  // Closed with the picker open, by a script: the picker closes with it.
  await page.click("#select-fruit");
  assert.equal(await pickerOpen(), true);
  await page.evaluate((s) => window.Qovi.Dialog.close(document.querySelector(s)), dialog.root);
  await portalHidden(dialog);
  assert.equal(await pickerOpen(), false);
});

// Presses the drawer's handle and pulls it well over a quarter of the panel's height down.
async function dragDown(drawer) {
  const handle = await page.locator(`${drawer.root} [data-drawer-handle]`).boundingBox();
  const x = handle.x + handle.width / 2;
  const y = handle.y + handle.height / 2;
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x, y + 300, { steps: 6 });
  await page.mouse.up();
}

test("a drawer closed by a drag with a dialog open inside: both close, the page scrolls, reopened the dialog is closed", async () => {
  const drawer = drawerIn("#dr");
  const inner = { root: `${drawer.root} [data-dialog-root]`, family: "dialog" };
  await openRoot(drawer);
  await page.click(part(inner, "trigger"));
  assert.equal(await stateOf(inner.root), "open");
  assert.equal(await page.evaluate(() => document.body.style.overflow), "hidden");
  await dragDown(drawer);
  await portalHidden(drawer);
  assert.equal(await stateOf(drawer.root), "closed");
  assert.equal(await stateOf(inner.root), "closed");
  await portalHidden(inner);  // once its own close has run its course
  assert.equal(await page.evaluate(() => getComputedStyle(document.body).overflow), "visible");
  await openRoot(drawer);
  assert.equal(await stateOf(inner.root), "closed");
  assert.equal(await visible(`${inner.root} [data-dialog-content]`), false);
  await escapeRoot(drawer);  // the first Escape goes to the drawer
});

test("a drawer closed by a drag and opened again before the drag's late timer stays open, with a dialog open inside", async () => {
  const drawer = drawerIn("#dr");
  const inner = { root: `${drawer.root} [data-dialog-root]`, family: "dialog" };
  // The drag's 350 ms fallback is held back, to be run when the test says.
  await page.evaluate(() => {
    const setTimeout = window.setTimeout;
    window.held = [];
    window.setTimeout = (fn, ms, ...args) => (ms === 350 ? window.held.push(fn) : setTimeout(fn, ms, ...args));
    window.releaseHeld = () => {
      window.setTimeout = setTimeout;
      const held = window.held.splice(0);
      for (const fn of held) fn();
      return held.length;
    };
  });
  await openRoot(drawer);
  await dragDown(drawer);
  await portalHidden(drawer);  // closed at the slide's end
  assert.equal(await stateOf(drawer.root), "closed");
  await openRoot(drawer);
  await page.click(part(inner, "trigger"));
  assert.equal(await page.evaluate(() => window.releaseHeld()), 1);  // the late timer
  assert.equal(await stateOf(drawer.root), "open");
  assert.equal(await stateOf(inner.root), "open");
  assert.equal(await visible(`${inner.root} [data-dialog-content]`), true);
  assert.equal(await page.evaluate(() => document.body.style.overflow), "hidden");
  await escapeRoot(inner);
  await escapeRoot(drawer);
});
