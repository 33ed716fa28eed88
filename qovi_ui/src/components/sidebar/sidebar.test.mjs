// The sidebar on the markup the component writes: toggles, the stored state, the sub-menus
// of navigation items.
import assert from "node:assert/strict";
import { test } from "node:test";
import { load, sample } from "../../../runtime/test/harness.mjs";

// Each provider on the page with its gap, panel, trigger and rail.
const providers = (page) =>
  page.$$("[data-sidebar-provider]").map((root) => ({
    root,
    gap: root.querySelector('[data-slot="sidebar-gap"]'),
    panel: root.querySelector('[data-slot="sidebar"]'),
    trigger: root.querySelector("[data-sidebar-trigger]"),
    rail: root.querySelector("[data-sidebar-rail]"),
  }));

test("sidebar: toggles store their state, and the state is restored at load", async () => {
  const page = await load(sample("sidebar/icon"));
  const [sb] = providers(page);
  const event = page.click(sb.trigger);
  assert.equal(event.defaultPrevented, true);
  for (const part of ["root", "gap", "panel"]) assert.equal(sb[part].dataset.state, "collapsed", part);
  assert.equal(sb.panel.dataset.collapsible, "icon");
  assert.equal(page.window.localStorage.getItem("sidebar_state"), "false");
  page.click(sb.rail);
  assert.equal(sb.panel.dataset.collapsible, "");
  assert.equal(page.window.localStorage.getItem("sidebar_state"), "true");

  const stored = (value) => (w) => w.localStorage.setItem("sidebar_state", value);
  const reloaded = await load(sample("sidebar/offcanvas") + sample("sidebar/offcanvas"), { before: stored("maybe") });
  const [a, b] = providers(reloaded);
  for (const [name, el] of [["a", a.root], ["a gap", a.gap], ["a panel", a.panel], ["b", b.root], ["b panel", b.panel]]) {
    assert.equal(el.dataset.state, "collapsed", name);
  }
  assert.equal(a.panel.dataset.collapsible, "offcanvas");
  b.trigger.focus();
  assert.equal(reloaded.key("b", { ctrlKey: true }).defaultPrevented, true);  // the first provider only
  assert.deepEqual([a.root.dataset.state, b.root.dataset.state], ["expanded", "collapsed"]);
  assert.equal(reloaded.key("B", { ctrlKey: true, shiftKey: true }).defaultPrevented, false);
  reloaded.click(b.trigger);
  assert.equal(b.root.dataset.state, "expanded");
});

test("sidebar without storage still toggles; a trigger outside any provider is not consumed", async () => {
  // The trigger moves out of its provider before the runtime starts.
  const page = await load(sample("sidebar/offcanvas") + sample("sidebar/offcanvas"), {
    before: (w) => {
      Object.defineProperty(w, "localStorage", { configurable: true, get: () => { throw new Error("denied"); } });
      w.document.body.append(w.document.querySelectorAll("[data-sidebar-trigger]")[1]);
    },
  });
  const [sb] = providers(page);
  page.click(sb.trigger);
  assert.equal(sb.root.dataset.state, "collapsed");
  const loose = page.$$("[data-sidebar-trigger]")[1];
  assert.equal(loose.closest("[data-sidebar-provider]"), null);
  assert.equal(page.click(loose).defaultPrevented, false);
});

test("sidebar: the trigger collapses the panel to icons; a navigation item opens and closes its sub-menu", async () => {
  const page = await load(sample("sidebar/icon"));
  const provider = page.$("[data-sidebar-provider]");
  const panel = provider.querySelector('[data-slot="sidebar"]');
  page.click(page.$("[data-sidebar-trigger]"));
  assert.equal(provider.dataset.state, "collapsed");
  assert.equal(provider.querySelector('[data-slot="sidebar-gap"]').dataset.state, "collapsed");
  assert.deepEqual([panel.dataset.state, panel.dataset.collapsible], ["collapsed", "icon"]);
  page.click(page.$("[data-sidebar-rail]"));
  assert.deepEqual([provider.dataset.state, panel.dataset.collapsible], ["expanded", ""]);

  const navItem = page.$('[data-slot="sidebar-menu-item"][data-collapsible-root]');
  const sub = navItem.querySelector("[data-collapsible-content]");
  assert.deepEqual([navItem.dataset.state, sub.dataset.state], ["open", "open"]);
  page.click(navItem.querySelector('[data-slot="sidebar-menu-button"]'));
  assert.deepEqual([navItem.dataset.state, sub.dataset.state], ["closed", "closed"]);
});

test("sidebar application: navigation items open their sub-menus; the switcher and user menus open from their buttons", async () => {
  const page = await load(sample("sidebar/application"));
  const items = page.$$('[data-slot="sidebar-menu-item"][data-collapsible-root]');
  const states = () => items.map((item) => item.dataset.state);
  assert.deepEqual(states(), ["open", "closed", "closed", "closed"]);
  page.click(items[1].querySelector('[data-slot="sidebar-menu-button"]'));
  assert.deepEqual(states(), ["open", "open", "closed", "closed"]);
  assert.equal(items[1].querySelector("[data-collapsible-content]").dataset.state, "open");
  page.click(items[0].querySelector('[data-slot="sidebar-menu-button"]'));
  assert.deepEqual(states(), ["closed", "open", "closed", "closed"]);

  const [switcher, user] = page.$$("[data-dropdown-root]");
  assert.deepEqual([switcher.dataset.side, user.dataset.side], ["bottom", "top"]);
  page.click(switcher.querySelector("button"));
  assert.equal(switcher.dataset.state, "open");
  page.click(user.querySelector("button"));
  assert.deepEqual([switcher.dataset.state, user.dataset.state], ["closed", "open"]);
  // Opening a menu leaves the sidebar as it was.
  assert.equal(page.$("[data-sidebar-provider]").dataset.state, "expanded");
});
