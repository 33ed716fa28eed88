// Tabs: automatic and manual activation, loop, disabled triggers, nesting.
import assert from "node:assert/strict";
import { test } from "node:test";
import { component, load } from "../../../runtime/test/harness.mjs";
import * as m from "../../../runtime/test/markup.mjs";

const activeTab = (page) => page.$$("[data-tabs-trigger]").filter((t) => t.dataset.state === "active").map((t) => t.dataset.value);
const shownPanels = (page) => page.$$("[data-tabs-content]").filter((p) => !p.hidden).map((p) => p.dataset.value);

test("initial tab: the named one, else the first enabled one, else nothing changes", async () => {
  let page = await load(m.tabs({ value: "two" }));
  assert.deepEqual([activeTab(page), shownPanels(page)], [["two"], ["two"]]);
  assert.equal(page.$("#tb-two").getAttribute("tabindex"), "0");
  assert.equal(page.$("#tb-one").getAttribute("aria-selected"), "false");
  page = await load(m.tabs({ value: "missing", triggers: [{ value: "one", disabled: true }, "two"] }));
  assert.deepEqual(activeTab(page), ["two"]);
  page = await load(m.tabs({ value: "one", triggers: [{ value: "one", disabled: true }, "two"] }));
  assert.deepEqual([activeTab(page), shownPanels(page)], [[], []]);
});

test("automatic mode: arrows move focus and activation together, skipping disabled triggers", async () => {
  const page = await load(m.tabs({ triggers: ["one", { value: "two", disabled: true }, "three"] }));
  page.$("#tb-one").focus();
  page.key("ArrowRight");
  assert.equal(page.active.id, "tb-three");
  assert.deepEqual(activeTab(page), ["three"]);
  assert.equal(page.$("#tb").dataset.value, "three");
  page.key("ArrowRight");  // loops
  assert.equal(page.active.id, "tb-one");
  page.key("End");
  assert.equal(page.active.id, "tb-three");
  page.key("Home");
  assert.equal(page.active.id, "tb-one");
  assert.equal(page.key("Enter").defaultPrevented, false);  // the native click activates
});

test("manual mode: arrows move focus only, Enter and Space activate", async () => {
  const page = await load(m.tabs({ mode: "manual" }));
  page.$("#tb-one").focus();
  page.key("ArrowRight");
  assert.equal(page.active.id, "tb-two");
  assert.deepEqual(activeTab(page), ["one"]);
  assert.equal(page.key(" ").defaultPrevented, true);
  assert.deepEqual([activeTab(page), shownPanels(page)], [["two"], ["two"]]);
});

test("no loop stops at the ends; other-axis arrows are not consumed", async () => {
  const page = await load(m.tabs({ loop: "false" }) + m.carousel());
  page.$("#tb-three").focus();
  assert.equal(page.key("ArrowRight").defaultPrevented, true);
  assert.equal(page.active.id, "tb-three");
  let reached = false;
  page.Qovi.Toggle.handleKeydown = () => (reached = true, false);
  assert.equal(page.key("ArrowUp").defaultPrevented, false);
  assert.equal(reached, true);

  const vertical = await load(m.tabs({ orientation: "vertical" }));
  vertical.$("#tb-one").focus();
  vertical.key("ArrowDown");
  assert.equal(vertical.active.id, "tb-two");
  assert.equal(vertical.key("ArrowRight").defaultPrevented, false);
});

test("a click on a disabled tab is consumed and changes nothing", async () => {
  const page = await load(m.tabs({ triggers: ["one", { value: "two", disabled: true }] }));
  page.click(page.$("#tb-two"));
  assert.deepEqual(activeTab(page), ["one"]);
  page.click(page.$("#tb-one"));
  assert.deepEqual(shownPanels(page), ["one"]);
});

test("nested tabs: the outer tabs leave the inner ones as they are", async () => {
  const inner = m.tabs({ id: "i", value: "two" });
  const page = await load(m.tabs({ id: "o" }).replace('id="o-one-panel">one', `id="o-one-panel">${inner}`));
  const shown = () => page.$$("[data-tabs-content]").filter((p) => !p.hidden).map((p) => p.id);
  assert.deepEqual(shown(), ["o-one-panel", "i-two-panel"]);
  page.click(page.$("#o-three"));
  page.click(page.$("#o-one"));
  assert.deepEqual(shown(), ["o-one-panel", "i-two-panel"]);
  assert.equal(page.$("#i-two").getAttribute("aria-selected"), "true");
  assert.equal(page.$("#i").dataset.value, "two");
  page.$("#o-one").focus();
  page.key("End");
  assert.equal(page.active, page.$("#o-three"));
  page.click(page.$("#i-three"));
  assert.equal(page.$("#o").dataset.value, "three");
  assert.equal(page.$("#i").dataset.value, "three");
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
