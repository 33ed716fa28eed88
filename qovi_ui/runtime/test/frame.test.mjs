// The frame: evaluation, window.Qovi, and the order in which the delegated listeners
// offer clicks and keys to the handlers.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { test } from "node:test";
import { load, RUNTIME, sample } from "./harness.mjs";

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

test("the build assembles the script from the prelude, the modal trap, every component's script once, and the dispatch lists", () => {
  const read = (url) => readFileSync(url, "utf8");
  assert.ok(RUNTIME.startsWith(read(new URL("../prelude.js", import.meta.url))));
  assert.equal(RUNTIME.split(read(new URL("../trap.js", import.meta.url))).length, 2);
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
  page.Qovi.Toggle.handleClick = (target) => (seen.push(target), true);
  page.document.body.insertAdjacentHTML("beforeend", sample("toggle/off"));
  const toggle = page.$("[data-toggle]");
  page.click(toggle);
  assert.deepEqual(seen, [toggle]);
  assert.equal(toggle.getAttribute("data-state"), "off");
});

// The trigger of an accordion's item.
const itemTrigger = (page, value) =>
  page.$$("[data-accordion-item]").find((i) => i.dataset.value === value).querySelector("[data-accordion-trigger]");

test("a click consumed by an earlier handler never reaches a later outside-click check", async () => {
  const page = await load(
    sample("popover/closed") + sample("dialog/md") + sample("accordion/single") + sample("dropdown_menu/bottom-start")
  );
  page.click(page.$("[data-popover-trigger]"));
  assert.equal(page.$("[data-popover-root]").dataset.state, "open");
  page.click(page.$("[data-dialog-trigger]"));  // the dialog consumes it first
  assert.equal(page.$("[data-dialog-root]").dataset.state, "open");
  assert.equal(page.$("[data-popover-root]").dataset.state, "open");

  const menu = await load(sample("accordion/single") + sample("dropdown_menu/bottom-start"));
  menu.click(menu.$("[data-dropdown-trigger] button"));
  assert.equal(menu.$("[data-dropdown-root]").dataset.state, "open");
  menu.click(itemTrigger(menu, "b"));  // the accordion consumes it before the menu
  assert.equal(itemTrigger(menu, "b").closest("[data-accordion-item]").dataset.state, "open");
  assert.equal(menu.$("[data-dropdown-root]").dataset.state, "open");
});

test("an outside click closes a popover and still reaches the later handlers", async () => {
  const page = await load(sample("popover/closed") + `<p id="plain">text</p>` + sample("toggle/off"));
  const root = page.$("[data-popover-root]");
  const trigger = page.$("[data-popover-trigger]");
  page.click(trigger);
  page.click(page.$("#plain"));
  assert.equal(root.dataset.state, "closed");
  assert.equal(page.active, trigger);
  page.click(trigger);
  page.clock.advance(200);
  page.click(trigger);
  page.click(page.$("[data-toggle]"));  // closes the popover and flips the toggle
  assert.equal(root.dataset.state, "closed");
  assert.equal(page.$("[data-toggle]").dataset.state, "on");
});

test("Escape priority: dialog before the menu, tooltip before the menu", async () => {
  const page = await load(sample("dialog/md") + sample("dropdown_menu/bottom-start"));
  page.click(page.$("[data-dropdown-trigger] button"));
  page.click(page.$("[data-dialog-trigger]"));
  page.key("Escape");
  assert.equal(page.$("[data-dialog-root]").dataset.state, "closed");
  assert.equal(page.$("[data-dropdown-root]").dataset.state, "open");

  const tip = await load(sample("tooltip/normal") + sample("dropdown_menu/bottom-start"));
  const tooltip = tip.$("[data-tooltip-root]");
  tip.click(tip.$("[data-dropdown-trigger] button"));
  tip.fire(tip.$("[data-tooltip-trigger]"), "mouseenter", {}, { bubbles: false });
  tip.clock.advance(200);
  assert.equal(tooltip.dataset.state, "open");
  tip.key("Escape");
  assert.equal(tooltip.dataset.state, "closed");
  assert.equal(tip.$("[data-dropdown-root]").dataset.state, "open");
  tip.key("Escape");
  assert.equal(tip.$("[data-dropdown-root]").dataset.state, "closed");
});

test("while a dialog is open every Tab is the dialog's", async () => {
  const page = await load(sample("dialog/md") + sample("tabs/second-active"));
  page.click(page.$("[data-dialog-trigger]"));
  page.$("[data-tabs-trigger]").focus();
  let offered = 0;
  page.Qovi.Tabs.handleKeydown = () => (offered++, false);
  page.key("Tab");
  assert.equal(offered, 0);
});

test("change events of toggles, switches and menus reach the calendar, which ignores them", async () => {
  const page = await load(sample("toggle/off") + sample("switch/off") + sample("calendar/2025-01"));
  const calls = [];
  const original = page.Qovi.Calendar.handleChange.bind(page.Qovi.Calendar);
  page.Qovi.Calendar.handleChange = (target) => {
    const r = original(target);
    calls.push([target, r]);
    return r;
  };
  const toggle = page.$("[data-toggle]");
  const switchButton = page.$("[data-switch]");
  page.click(toggle);
  page.click(switchButton);
  assert.deepEqual(calls, [[toggle, false], [switchButton, false]]);
  assert.equal(page.$("[data-calendar]").dataset.month, "1");
});

// The tab of a value, and the one-time-code input "o" with its slots.
const tab = (page, value) => page.$$("[data-tabs-trigger]").find((t) => t.dataset.value === value);
const otpInput = (page) => page.$("#o [data-otp-input]");

test("evaluated after parsing: avatars, tabs and one-time-code inputs are prepared at once", async () => {
  const page = await load(sample("tabs/second-active") + sample("input_otp/digits-6") + sample("avatar/fallback"));
  assert.equal(tab(page, "two").dataset.state, "active");
  assert.equal(page.$("[data-avatar-fallback]").style.display, "");
  assert.equal(page.$("#o [data-index='0']").getAttribute("data-filled"), "");  // slots synchronised
  otpInput(page).value = "12";
  otpInput(page).dispatchEvent(new page.window.Event("input"));
  assert.equal(page.$("#o [data-index='1']").textContent, "2");
});

test("evaluated while loading: the one-time initialisations wait for DOMContentLoaded", async () => {
  const page = await load(sample("tabs/second-active") + sample("input_otp/digits-6"), { readyState: "loading" });
  assert.equal(tab(page, "two").dataset.state, "inactive");
  otpInput(page).value = "1a";
  otpInput(page).dispatchEvent(new page.window.Event("input"));
  assert.equal(otpInput(page).value, "1a");
  page.document.dispatchEvent(new page.window.Event("DOMContentLoaded"));
  assert.equal(tab(page, "two").dataset.state, "active");
  otpInput(page).dispatchEvent(new page.window.Event("input"));
  assert.equal(otpInput(page).value, "1");
});

test("a replaced body keeps the delegated behaviour but not the one-time initialisations", async () => {
  const page = await load("");
  page.document.body.innerHTML =
    sample("dialog/md") + sample("popover/closed") + sample("accordion/closed") + sample("dropdown_menu/bottom-start");
  // The accordion's value is written after the runtime started, so nothing reads it.
  page.$("[data-accordion-root]").setAttribute("data-value", "b");
  page.click(page.$("[data-dialog-trigger]"));
  assert.equal(page.$("[data-dialog-root]").dataset.state, "open");
  page.key("Escape");
  page.click(page.$("[data-popover-trigger]"));
  assert.equal(page.$("[data-popover-root]").dataset.state, "open");
  page.click(page.$("[data-dropdown-trigger] button"));
  assert.equal(page.$("[data-dropdown-root]").dataset.state, "open");
  assert.equal(itemTrigger(page, "b").closest("[data-accordion-item]").dataset.state, "closed");
});

test("a handler that throws ends that dispatch only", async () => {
  const page = await load(sample("toggle/off"));
  const toggle = page.$("[data-toggle]");
  let throws = true;
  const original = page.Qovi.Dialog.handleClick;
  page.Qovi.Dialog.handleClick = function (...args) {
    if (throws) throw new Error("boom");
    return original.apply(this, args);
  };
  const errors = [];
  page.window.addEventListener("error", (e) => (errors.push(e.message), e.preventDefault()));
  page.click(toggle);
  assert.equal(toggle.dataset.state, "off");
  throws = false;
  page.click(toggle);
  assert.equal(toggle.dataset.state, "on");
});
