// The sidebar: toggles, the stored state, the sub-menus of navigation items.
import assert from "node:assert/strict";
import { test } from "node:test";
import { component, load } from "../../../runtime/test/harness.mjs";
import * as m from "../../../runtime/test/markup.mjs";

test("sidebar: toggles store their state, and the state is restored at load", async () => {
  const page = await load(m.sidebar({ mode: "icon" }));
  const event = page.click(page.$("#sb-trigger"));
  assert.equal(event.defaultPrevented, true);
  for (const id of ["#sb", "#sb-gap", "#sb-sidebar"]) assert.equal(page.$(id).dataset.state, "collapsed", id);
  assert.equal(page.$("#sb-sidebar").dataset.collapsible, "icon");
  assert.equal(page.window.localStorage.getItem("sidebar_state"), "false");
  page.click(page.$("#sb-rail"));
  assert.equal(page.$("#sb-sidebar").dataset.collapsible, "");
  assert.equal(page.window.localStorage.getItem("sidebar_state"), "true");

  const stored = (value) => (w) => w.localStorage.setItem("sidebar_state", value);
  const reloaded = await load(m.sidebar({ id: "a" }) + m.sidebar({ id: "b" }), { before: stored("maybe") });
  for (const id of ["#a", "#a-gap", "#a-sidebar", "#b", "#b-sidebar"]) assert.equal(reloaded.$(id).dataset.state, "collapsed", id);
  assert.equal(reloaded.$("#a-sidebar").dataset.collapsible, "offcanvas");
  reloaded.$("#b-input").focus();
  assert.equal(reloaded.key("b", { ctrlKey: true }).defaultPrevented, true);  // the first provider only
  assert.deepEqual([reloaded.$("#a").dataset.state, reloaded.$("#b").dataset.state], ["expanded", "collapsed"]);
  assert.equal(reloaded.key("B", { ctrlKey: true, shiftKey: true }).defaultPrevented, false);
  reloaded.click(reloaded.$("#b-trigger"));
  assert.equal(reloaded.$("#b").dataset.state, "expanded");
});

test("sidebar without storage still toggles; a trigger outside any provider is not consumed", async () => {
  const page = await load(m.sidebar() + `<button data-sidebar-trigger="" id="loose">x</button>`, {
    before: (w) =>
      Object.defineProperty(w, "localStorage", { configurable: true, get: () => { throw new Error("denied"); } }),
  });
  page.click(page.$("#sb-trigger"));
  assert.equal(page.$("#sb").dataset.state, "collapsed");
  assert.equal(page.click(page.$("#loose")).defaultPrevented, false);
});

test("sidebar: the trigger collapses the panel to icons; a navigation item opens and closes its sub-menu", async () => {
  const page = await load(component("sidebar"));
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
