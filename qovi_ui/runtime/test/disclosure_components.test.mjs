// The disclosure and navigation components as the C++ components write them, driven by the
// runtime: the hooks and resting states the components write are the ones the runtime reads.
import assert from "node:assert/strict";
import { test } from "node:test";
import { box, component, load } from "./harness.mjs";

const item = (page, value) => page.$(`[data-accordion-item][data-value="${value}"]`);
const trigger = (page, value) => item(page, value).querySelector("[data-accordion-trigger]");
const openItems = (page) => page.$$("[data-accordion-item]").filter((i) => i.dataset.state === "open").map((i) => i.dataset.value);

test("accordion: the root's value opens at load, a click moves it, a disabled item stays shut", async () => {
  const page = await load(component("accordion"));
  assert.deepEqual(openItems(page), ["a"]);
  assert.equal(trigger(page, "a").getAttribute("aria-expanded"), "true");
  assert.equal(item(page, "a").querySelector("[data-accordion-content]").hidden, false);
  page.click(trigger(page, "b"));
  assert.deepEqual(openItems(page), ["b"]);
  assert.equal(page.$("[data-accordion-root]").dataset.value, "b");
  page.click(trigger(page, "c"));
  assert.deepEqual(openItems(page), ["b"]);
  trigger(page, "b").focus();
  page.key("ArrowDown");
  assert.equal(page.active, trigger(page, "c"));
});

test("tabs: the root's value is active at load; clicks and looping keys pass over the disabled tab", async () => {
  const page = await load(component("tabs"));
  const tab = (v) => page.$(`[data-tabs-trigger][data-value="${v}"]`);
  const shown = () => page.$$("[data-tabs-content]").filter((p) => !p.hidden).map((p) => p.dataset.value);
  assert.equal(tab("a").dataset.state, "active");
  assert.equal(tab("a").getAttribute("aria-selected"), "true");
  assert.deepEqual(shown(), ["a"]);
  page.click(tab("b"));
  assert.deepEqual(shown(), ["a"]);
  page.click(tab("c"));
  assert.deepEqual(shown(), ["c"]);
  assert.equal(page.$("[data-tabs-root]").dataset.value, "c");
  tab("c").focus();
  page.key("ArrowRight");
  assert.equal(page.active, tab("a"));
  assert.deepEqual(shown(), ["a"]);
});

test("collapsible: an open root opens its content at load and the trigger toggles both", async () => {
  const page = await load(component("collapsible"));
  const root = page.$("#c1");
  const content = page.$("[data-collapsible-content]");
  assert.deepEqual([root.dataset.state, content.dataset.state], ["open", "open"]);
  page.click(page.$("[data-collapsible-trigger]"));
  assert.deepEqual([root.dataset.state, content.dataset.state], ["closed", "closed"]);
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

test("resizable: a handle's keys move its boundary, bounded by the panel's minimum, in a nested group too", async () => {
  const page = await load(component("resizable"));
  const panelsOf = (group) => [...group.children].filter((c) => c.dataset.slot === "resizable-panel");
  const [outerGroup, innerGroup] = page.$$('[data-slot="resizable-panel-group"]');
  const outer = panelsOf(outerGroup);
  const inner = panelsOf(innerGroup);
  // The layout the runtime measures: 1000 px wide, 30/70; the nested group 500 px high, 60/40.
  box(outerGroup, { width: 1000, height: 500 });
  box(outer[0], { width: 300, height: 500 });
  box(outer[1], { width: 700, height: 500, left: 300 });
  box(innerGroup, { width: 700, height: 500, left: 300 });
  box(inner[0], { width: 700, height: 300, left: 300 });
  box(inner[1], { width: 700, height: 200, left: 300, top: 300 });
  page.$("#h1").focus();
  page.key("ArrowRight");
  assert.deepEqual(outer.map((p) => p.style.flex), ["31 1 0%", "69 1 0%"]);
  page.key("Home");
  assert.deepEqual(outer.map((p) => p.style.flex), ["15 1 0%", "85 1 0%"]);
  page.$("#h2").focus();
  page.key("ArrowDown");
  assert.deepEqual(inner.map((p) => p.style.flex), ["61 1 0%", "39 1 0%"]);
});
