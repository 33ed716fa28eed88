// The frame: evaluation, window.Qovi, and the order in which the delegated listeners
// offer clicks and keys to the handlers.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { test } from "node:test";
import { component, load, RUNTIME } from "./harness.mjs";
import * as m from "./markup.mjs";

test("the script is one strict function expression that only assigns window.Qovi", async () => {
  assert.match(RUNTIME, /^\/\*\n \* Qovi UI - Hydration Runtime\n/);
  assert.match(RUNTIME, /\n\(function \(\) \{\n  "use strict";\n/);
  assert.match(RUNTIME, /\n\}\)\(\);\n$/);
  assert.doesNotMatch(RUNTIME, /^\s*(import|export)\s/m);
  let keysBefore;
  const page = await load("", { before: (w) => (keysBefore = new Set(Object.keys(w))) });
  const added = Object.keys(page.window).filter((k) => !keysBefore.has(k));
  assert.deepEqual(added, ["Qovi"]);
});

test("the build assembles the script from the prelude, every component's script once, and the dispatch lists", () => {
  const read = (url) => readFileSync(url, "utf8");
  assert.ok(RUNTIME.startsWith(read(new URL("../prelude.js", import.meta.url))));
  assert.ok(RUNTIME.endsWith(read(new URL("../dispatch.js", import.meta.url))));
  const components = new URL("../../src/components/", import.meta.url);
  let scripts = 0;
  for (const dir of readdirSync(components, { withFileTypes: true }).filter((e) => e.isDirectory())) {
    const folder = new URL(`${dir.name}/`, components);
    for (const file of readdirSync(folder).filter((f) => f.endsWith(".js"))) {
      assert.equal(RUNTIME.split(read(new URL(file, folder))).length, 2, `${dir.name}/${file}`);
      scripts++;
    }
  }
  assert.ok(scripts > 0);
});

test("window.Qovi lists the live handler objects in order", async () => {
  const page = await load("");
  assert.deepEqual(Object.keys(page.Qovi), [
    "Avatar", "Dialog", "Drawer", "DropdownMenu", "InputOTP", "Menubar", "Popover", "Resizable", "Sonner",
    "Switch", "Tooltip", "Accordion", "Collapsible", "DataTable", "Tabs", "Toggle", "Sidebar", "Calendar", "Carousel",
  ]);
  assert.equal(page.Qovi.DataTable.selectors.root, "[data-data-table]");
  assert.equal(page.Qovi.Sidebar.selectors.provider, "[data-sidebar-provider]");
  // The dispatch calls the same objects: replacing a member changes what a click does.
  const seen = [];
  page.Qovi.Toggle.handleClick = (target) => (seen.push(target.id), true);
  page.document.body.insertAdjacentHTML("beforeend", m.toggle({ id: "x" }));
  page.click(page.$("#x"));
  assert.deepEqual(seen, ["x"]);
  assert.equal(page.$("#x").getAttribute("data-state"), null);
});

test("a click consumed by an earlier handler never reaches a later outside-click check", async () => {
  const page = await load(m.popover() + m.dialog() + m.accordion() + component("dropdown"));
  page.click(page.$("#p-trigger"));
  assert.equal(page.$("#p").dataset.state, "open");
  page.click(page.$("#d-trigger"));  // the dialog consumes it first
  assert.equal(page.$("#d").dataset.state, "open");
  assert.equal(page.$("#p").dataset.state, "open");

  const menu = await load(m.accordion() + component("dropdown"));
  menu.click(menu.$("[data-dropdown-trigger] button"));
  assert.equal(menu.$("[data-dropdown-root]").dataset.state, "open");
  menu.click(menu.$("#a-b-trigger"));  // the accordion consumes it before the menu
  assert.equal(menu.$("#a-b").dataset.state, "open");
  assert.equal(menu.$("[data-dropdown-root]").dataset.state, "open");
});

test("an outside click closes a popover and still reaches the later handlers", async () => {
  const page = await load(m.popover() + `<p id="plain">text</p>` + m.toggle());
  page.click(page.$("#p-trigger"));
  page.click(page.$("#plain"));
  assert.equal(page.$("#p").dataset.state, "closed");
  assert.equal(page.active, page.$("#p-trigger"));
  page.click(page.$("#p-trigger"));
  page.clock.advance(200);
  page.click(page.$("#p-trigger"));
  page.click(page.$("#tg"));  // closes the popover and flips the toggle
  assert.equal(page.$("#p").dataset.state, "closed");
  assert.equal(page.$("#tg").dataset.state, "on");
});

test("Escape priority: dialog before the menu, tooltip before the menu", async () => {
  const page = await load(m.dialog() + component("dropdown"));
  page.click(page.$("[data-dropdown-trigger] button"));
  page.click(page.$("#d-trigger"));
  page.key("Escape");
  assert.equal(page.$("#d").dataset.state, "closed");
  assert.equal(page.$("[data-dropdown-root]").dataset.state, "open");

  const tip = await load(m.tooltip() + component("dropdown"));
  tip.click(tip.$("[data-dropdown-trigger] button"));
  tip.fire(tip.$("#t-trigger"), "mouseenter", {}, { bubbles: false });
  tip.clock.advance(200);
  assert.equal(tip.$("#t").dataset.state, "open");
  tip.key("Escape");
  assert.equal(tip.$("#t").dataset.state, "closed");
  assert.equal(tip.$("[data-dropdown-root]").dataset.state, "open");
  tip.key("Escape");
  assert.equal(tip.$("[data-dropdown-root]").dataset.state, "closed");
});

test("while a dialog is open every Tab is the dialog's", async () => {
  const page = await load(m.dialog() + m.tabs());
  page.click(page.$("#d-trigger"));
  page.$("#tb-one").focus();
  let offered = 0;
  page.Qovi.Tabs.handleKeydown = () => (offered++, false);
  page.key("Tab");
  assert.equal(offered, 0);
});

test("change events of toggles, switches and menus reach the calendar, which ignores them", async () => {
  const page = await load(m.toggle() + m.switchButton() + component("calendar", 2025, 1));
  const calls = [];
  const original = page.Qovi.Calendar.handleChange.bind(page.Qovi.Calendar);
  page.Qovi.Calendar.handleChange = (target) => {
    const r = original(target);
    calls.push([target.id, r]);
    return r;
  };
  page.click(page.$("#tg"));
  page.click(page.$("#sw"));
  assert.deepEqual(calls, [["tg", false], ["sw", false]]);
  assert.equal(page.$("[data-calendar]").dataset.month, "1");
});

test("evaluated after parsing: avatars, tabs and one-time-code inputs are prepared at once", async () => {
  const page = await load(m.tabs() + component("otp", "o", 6) + m.avatar());
  assert.equal(page.$("#tb-one").dataset.state, "active");
  assert.equal(page.$("#av-fallback").style.display, "");
  assert.equal(page.$("#o [data-index='0']").getAttribute("data-filled"), "");  // slots synchronised
  page.$("#o [data-otp-input]").value = "12";
  page.$("#o [data-otp-input]").dispatchEvent(new page.window.Event("input"));
  assert.equal(page.$("#o [data-index='1']").textContent, "2");
});

test("evaluated while loading: the one-time initialisations wait for DOMContentLoaded", async () => {
  const page = await load(m.tabs() + component("otp", "o", 6), { readyState: "loading" });
  assert.equal(page.$("#tb-one").dataset.state, "inactive");
  page.$("#o [data-otp-input]").value = "1a";
  page.$("#o [data-otp-input]").dispatchEvent(new page.window.Event("input"));
  assert.equal(page.$("#o [data-otp-input]").value, "1a");
  page.document.dispatchEvent(new page.window.Event("DOMContentLoaded"));
  assert.equal(page.$("#tb-one").dataset.state, "active");
  page.$("#o [data-otp-input]").dispatchEvent(new page.window.Event("input"));
  assert.equal(page.$("#o [data-otp-input]").value, "1");
});

test("a replaced body keeps the delegated behaviour but not the one-time initialisations", async () => {
  const page = await load("");
  page.document.body.innerHTML = m.dialog() + m.popover() + m.accordion({ value: "b" }) + component("dropdown");
  page.click(page.$("#d-trigger"));
  assert.equal(page.$("#d").dataset.state, "open");
  page.key("Escape");
  page.click(page.$("#p-trigger"));
  assert.equal(page.$("#p").dataset.state, "open");
  page.click(page.$("[data-dropdown-trigger] button"));
  assert.equal(page.$("[data-dropdown-root]").dataset.state, "open");
  assert.equal(page.$("#a-b").dataset.state, "closed");
});

test("a handler that throws ends that dispatch only", async () => {
  const page = await load(m.toggle());
  let throws = true;
  const original = page.Qovi.Dialog.handleClick;
  page.Qovi.Dialog.handleClick = function (...args) {
    if (throws) throw new Error("boom");
    return original.apply(this, args);
  };
  const errors = [];
  page.window.addEventListener("error", (e) => (errors.push(e.message), e.preventDefault()));
  page.click(page.$("#tg"));
  assert.equal(page.$("#tg").dataset.state, undefined);
  throws = false;
  page.click(page.$("#tg"));
  assert.equal(page.$("#tg").dataset.state, "on");
});
