// Accordions on the markup the component writes: single and multiple, collapsible, disabled
// items, keys, nesting.
import assert from "node:assert/strict";
import { test } from "node:test";
import { box, load, sample } from "../../../runtime/test/harness.mjs";

const openItems = (page, root = page.document) =>
  Array.from(root.querySelectorAll("[data-accordion-item]"))
    .filter((i) => i.dataset.state === "open")
    .map((i) => i.dataset.value);

// A page of one accordion sample, with its root and its items' parts by value.
async function accordion(name, options) {
  const page = await load(sample(`accordion/${name}`), options);
  page.root = page.$("[data-accordion-root]");
  page.item = (value, root = page.root) => findItem(root, value);
  page.trigger = (value, root) => page.item(value, root).querySelector("[data-accordion-trigger]");
  page.content = (value, root) => page.item(value, root).querySelector("[data-accordion-content]");
  return page;
}

function findItem(root, value) {
  const item = Array.from(root.querySelectorAll("[data-accordion-item]")).find(
    (i) => i.dataset.value === value && i.closest("[data-accordion-root]") === root
  );
  if (!item) throw new Error(`no item ${value}`);
  return item;
}

test("single, not collapsible: exactly one item stays open", async () => {
  const page = await accordion("single");
  assert.deepEqual(openItems(page), ["a"]);
  page.click(page.trigger("b"));
  assert.deepEqual(openItems(page), ["b"]);
  assert.equal(page.trigger("a").getAttribute("aria-expanded"), "false");
  assert.equal(page.root.dataset.value, "b");
  page.click(page.trigger("b"));
  assert.deepEqual(openItems(page), ["b"]);
});

test("single and collapsible: the open item closes and leaves an empty value", async () => {
  const page = await accordion("collapsible");
  page.click(page.trigger("a"));
  assert.deepEqual(openItems(page), []);
  assert.equal(page.root.dataset.value, "");
  assert.equal(page.content("a").hidden, false);
  page.clock.advance(200);
  assert.equal(page.content("a").hidden, true);
});

test("multiple: items open side by side and the value lists them in document order", async () => {
  const page = await accordion("multiple");
  page.click(page.trigger("c"));
  page.click(page.trigger("a"));
  assert.equal(page.root.dataset.value, "a,c");
});

test("initial values: trimmed, all opened even in single mode, value kept as written", async () => {
  const page = await accordion("value-list");
  assert.deepEqual(openItems(page), ["a", "c"]);
  assert.equal(page.root.dataset.value, "a, c, zz");
  assert.equal(page.content("c").hidden, false);
  assert.equal(page.trigger("c").getAttribute("aria-expanded"), "true");
});

test("the height property is the content's scroll height at every opening", async () => {
  const page = await accordion("multiple");
  box(page.content("b"), { scrollHeight: 84 });
  page.click(page.trigger("b"));
  assert.equal(page.content("b").style.getPropertyValue("--qovi-accordion-height"), "84px");
});

test("disabled items neither open by click nor by Enter; one opened at load closes", async () => {
  const page = await accordion("multiple-disabled");
  page.click(page.trigger("c"));
  page.trigger("c").focus();
  assert.equal(page.key("Enter").defaultPrevented, true);
  assert.equal(page.item("c").dataset.state, "closed");
  page.click(page.trigger("b"));
  assert.equal(page.item("b").dataset.state, "closed");
});

test("arrows wrap between triggers (disabled ones included), Home and End", async () => {
  const page = await accordion("closed");
  page.trigger("c").focus();
  page.key("ArrowDown");
  assert.equal(page.active, page.trigger("a"));
  page.key("ArrowUp");
  assert.equal(page.active, page.trigger("c"));
  page.key("ArrowUp");
  assert.equal(page.active, page.trigger("b"));
  page.key("Home");
  assert.equal(page.active, page.trigger("a"));
  page.key("End");
  assert.equal(page.active, page.trigger("c"));
  assert.deepEqual(openItems(page), []);
  assert.equal(page.key("x").defaultPrevented, false);
});

test("reopening within 200 ms of a close is refused until the animation ends", async () => {
  const page = await accordion("multiple-open");
  page.click(page.trigger("a"));
  page.click(page.trigger("a"));
  assert.equal(page.item("a").dataset.state, "closed");
  page.animationEnd(page.content("a"));
  assert.equal(page.content("a").hidden, true);
  page.click(page.trigger("a"));
  assert.equal(page.item("a").dataset.state, "open");
});

test("nested accordions: each acts on its own items only", async () => {
  // The second accordion moves into the first one's panel "a" before the runtime starts.
  const page = await load(sample("accordion/single") + sample("accordion/single"), {
    before: (w) => {
      const [outer, inner] = w.document.querySelectorAll("[data-accordion-root]");
      findItem(outer, "a").querySelector("[data-accordion-content]").append(inner);
    },
  });
  const outer = page.$$("[data-accordion-root]")[0];
  const inner = outer.querySelector("[data-accordion-root]");
  const state = (root, value) => findItem(root, value).dataset.state;
  const trigger = (root, value) => findItem(root, value).querySelector("[data-accordion-trigger]");
  page.click(trigger(outer, "a"));  // the outer one's last open item stays open
  assert.equal(state(outer, "a"), "open");
  page.click(trigger(outer, "b"));
  assert.deepEqual([state(outer, "a"), state(outer, "b"), state(inner, "a")], ["closed", "open", "open"]);
  assert.equal(outer.dataset.value, "b");
  page.click(trigger(inner, "b"));
  assert.deepEqual([state(inner, "a"), state(inner, "b"), state(outer, "b")], ["closed", "open", "open"]);
  assert.equal(inner.dataset.value, "b");
  trigger(outer, "a").focus();
  page.key("ArrowDown");
  assert.equal(page.active, trigger(outer, "b"));
});

test("the root's value opens at load, a click moves it, a disabled item stays shut", async () => {
  const page = await accordion("single");
  assert.deepEqual(openItems(page), ["a"]);
  assert.equal(page.trigger("a").getAttribute("aria-expanded"), "true");
  assert.equal(page.content("a").hidden, false);
  page.click(page.trigger("b"));
  assert.deepEqual(openItems(page), ["b"]);
  assert.equal(page.root.dataset.value, "b");
  page.click(page.trigger("c"));
  assert.deepEqual(openItems(page), ["b"]);
  page.trigger("b").focus();
  page.key("ArrowDown");
  assert.equal(page.active, page.trigger("c"));
});
