// Tabs on the markup the component writes: automatic and manual activation, loop, disabled
// triggers, nesting.
import assert from "node:assert/strict";
import { test } from "node:test";
import { load, sample } from "../../../runtime/test/harness.mjs";

// A root's own parts (not those of tabs nested in its panels), by value.
function own(root, selector, value) {
  const el = Array.from(root.querySelectorAll(selector)).find(
    (e) => e.dataset.value === value && e.closest("[data-tabs-root]") === root
  );
  if (!el) throw new Error(`no ${selector} ${value}`);
  return el;
}

async function tabs(name) {
  const page = await load(sample(`tabs/${name}`));
  page.root = page.$("[data-tabs-root]");
  page.tab = (value, root = page.root) => own(root, "[data-tabs-trigger]", value);
  page.panel = (value, root = page.root) => own(root, "[data-tabs-content]", value);
  return page;
}

const activeTab = (page) => page.$$("[data-tabs-trigger]").filter((t) => t.dataset.state === "active").map((t) => t.dataset.value);
const shownPanels = (page) => page.$$("[data-tabs-content]").filter((p) => !p.hidden).map((p) => p.dataset.value);

test("initial tab: the named one, else the first enabled one, else nothing changes", async () => {
  let page = await tabs("second-active");
  assert.deepEqual([activeTab(page), shownPanels(page)], [["two"], ["two"]]);
  assert.equal(page.tab("two").getAttribute("tabindex"), "0");
  assert.equal(page.tab("one").getAttribute("aria-selected"), "false");
  page = await tabs("missing-value");
  assert.deepEqual(activeTab(page), ["two"]);
  page = await tabs("disabled-value");
  assert.deepEqual([activeTab(page), shownPanels(page)], [[], []]);
});

test("automatic mode: arrows move focus and activation together, skipping disabled triggers", async () => {
  const page = await tabs("disabled-middle");
  page.tab("one").focus();
  page.key("ArrowRight");
  assert.equal(page.active, page.tab("three"));
  assert.deepEqual(activeTab(page), ["three"]);
  assert.equal(page.root.dataset.value, "three");
  page.key("ArrowRight");  // loops
  assert.equal(page.active, page.tab("one"));
  page.key("End");
  assert.equal(page.active, page.tab("three"));
  page.key("Home");
  assert.equal(page.active, page.tab("one"));
  assert.equal(page.key("Enter").defaultPrevented, false);  // the native click activates
});

test("manual mode: arrows move focus only, Enter and Space activate", async () => {
  const page = await tabs("manual");
  page.tab("one").focus();
  page.key("ArrowRight");
  assert.equal(page.active, page.tab("two"));
  assert.deepEqual(activeTab(page), ["one"]);
  assert.equal(page.key(" ").defaultPrevented, true);
  assert.deepEqual([activeTab(page), shownPanels(page)], [["two"], ["two"]]);
});

test("no loop stops at the ends; other-axis arrows are not consumed", async () => {
  const page = await tabs("no-loop");
  page.tab("three").focus();
  assert.equal(page.key("ArrowRight").defaultPrevented, true);
  assert.equal(page.active, page.tab("three"));
  let reached = false;
  page.Qovi.Toggle.handleKeydown = () => (reached = true, false);
  assert.equal(page.key("ArrowUp").defaultPrevented, false);
  assert.equal(reached, true);

  const vertical = await tabs("vertical");
  vertical.tab("one").focus();
  vertical.key("ArrowDown");
  assert.equal(vertical.active, vertical.tab("two"));
  assert.equal(vertical.key("ArrowRight").defaultPrevented, false);
});

test("a click on a disabled tab is consumed and changes nothing", async () => {
  const page = await tabs("disabled-middle");
  page.click(page.tab("two"));
  assert.deepEqual(activeTab(page), ["one"]);
  page.click(page.tab("one"));
  assert.deepEqual(shownPanels(page), ["one"]);
});

test("nested tabs: the outer tabs leave the inner ones as they are", async () => {
  // The second tabs move into the first one's panel "one" before the runtime starts.
  const page = await load(sample("tabs/no-loop") + sample("tabs/second-active"), {
    before: (w) => {
      const [outer, inner] = w.document.querySelectorAll("[data-tabs-root]");
      own(outer, "[data-tabs-content]", "one").append(inner);
    },
  });
  const [outer, inner] = page.$$("[data-tabs-root]");
  const tab = (root, value) => own(root, "[data-tabs-trigger]", value);
  const shown = () =>
    page.$$("[data-tabs-content]")
      .filter((p) => !p.hidden)
      .map((p) => `${p.closest("[data-tabs-root]") === outer ? "outer" : "inner"} ${p.dataset.value}`);
  assert.deepEqual(shown(), ["outer one", "inner two"]);
  page.click(tab(outer, "three"));
  page.click(tab(outer, "one"));
  assert.deepEqual(shown(), ["outer one", "inner two"]);
  assert.equal(tab(inner, "two").getAttribute("aria-selected"), "true");
  assert.equal(inner.dataset.value, "two");
  tab(outer, "one").focus();
  page.key("End");
  assert.equal(page.active, tab(outer, "three"));
  page.click(tab(inner, "three"));
  assert.equal(outer.dataset.value, "three");
  assert.equal(inner.dataset.value, "three");
});

test("the root's value is active at load; clicks and looping keys pass over the disabled tab", async () => {
  const page = await tabs("basic");
  const shown = () => shownPanels(page);
  assert.equal(page.tab("a").dataset.state, "active");
  assert.equal(page.tab("a").getAttribute("aria-selected"), "true");
  assert.deepEqual(shown(), ["a"]);
  page.click(page.tab("b"));
  assert.deepEqual(shown(), ["a"]);
  page.click(page.tab("c"));
  assert.deepEqual(shown(), ["c"]);
  assert.equal(page.root.dataset.value, "c");
  page.tab("c").focus();
  page.key("ArrowRight");
  assert.equal(page.active, page.tab("a"));
  assert.deepEqual(shown(), ["a"]);
});
