// Accordions: single and multiple, collapsible, disabled items, keys, nesting; and the
// accordion as the component writes it.
import assert from "node:assert/strict";
import { test } from "node:test";
import { box, component, load } from "../../../runtime/test/harness.mjs";
import * as m from "../../../runtime/test/markup.mjs";

const openItems = (page) => page.$$("[data-accordion-item]").filter((i) => i.dataset.state === "open").map((i) => i.dataset.value);

test("single, not collapsible: exactly one item stays open", async () => {
  const page = await load(m.accordion({ value: "a" }));
  assert.deepEqual(openItems(page), ["a"]);
  page.click(page.$("#a-b-trigger"));
  assert.deepEqual(openItems(page), ["b"]);
  assert.equal(page.$("#a-a-trigger").getAttribute("aria-expanded"), "false");
  assert.equal(page.$("#a").dataset.value, "b");
  page.click(page.$("#a-b-trigger"));
  assert.deepEqual(openItems(page), ["b"]);
});

test("single and collapsible: the open item closes and leaves an empty value", async () => {
  const page = await load(m.accordion({ value: "a", collapsible: "true" }));
  page.click(page.$("#a-a-trigger"));
  assert.deepEqual(openItems(page), []);
  assert.equal(page.$("#a").dataset.value, "");
  assert.equal(page.$("#a-a-content").hidden, false);
  page.clock.advance(200);
  assert.equal(page.$("#a-a-content").hidden, true);
});

test("multiple: items open side by side and the value lists them in document order", async () => {
  const page = await load(m.accordion({ type: "multiple" }));
  page.click(page.$("#a-c-trigger"));
  page.click(page.$("#a-a-trigger"));
  assert.equal(page.$("#a").dataset.value, "a,c");
});

test("initial values: trimmed, all opened even in single mode, value kept as written", async () => {
  const page = await load(m.accordion({ value: "a, c, zz", items: ["a", "b", { value: "c", disabled: true }] }));
  assert.deepEqual(openItems(page), ["a", "c"]);
  assert.equal(page.$("#a").dataset.value, "a, c, zz");
  assert.equal(page.$("#a-c-content").hidden, false);
  assert.equal(page.$("#a-c-trigger").getAttribute("aria-expanded"), "true");
});

test("the height property is the content's scroll height at every opening", async () => {
  const page = await load(m.accordion({ type: "multiple" }));
  box(page.$("#a-b-content"), { scrollHeight: 84 });
  page.click(page.$("#a-b-trigger"));
  assert.equal(page.$("#a-b-content").style.getPropertyValue("--qovi-accordion-height"), "84px");
});

test("disabled items neither open by click nor by Enter; one opened at load closes", async () => {
  const page = await load(m.accordion({ type: "multiple", value: "b", items: ["a", { value: "b", disabled: true }, { value: "c", disabled: true }] }));
  page.click(page.$("#a-c-trigger"));
  page.$("#a-c-trigger").focus();
  assert.equal(page.key("Enter").defaultPrevented, true);
  assert.equal(page.$("#a-c").dataset.state, "closed");
  page.click(page.$("#a-b-trigger"));
  assert.equal(page.$("#a-b").dataset.state, "closed");
});

test("arrows wrap between triggers (disabled ones included), Home and End", async () => {
  const page = await load(m.accordion({ items: ["a", { value: "b", disabled: true }, "c"] }));
  page.$("#a-c-trigger").focus();
  page.key("ArrowDown");
  assert.equal(page.active.id, "a-a-trigger");
  page.key("ArrowUp");
  assert.equal(page.active.id, "a-c-trigger");
  page.key("ArrowUp");
  assert.equal(page.active.id, "a-b-trigger");
  page.key("Home");
  assert.equal(page.active.id, "a-a-trigger");
  page.key("End");
  assert.equal(page.active.id, "a-c-trigger");
  assert.deepEqual(openItems(page), []);
  assert.equal(page.key("x").defaultPrevented, false);
});

test("reopening within 200 ms of a close is refused until the animation ends", async () => {
  const page = await load(m.accordion({ type: "multiple", value: "a" }));
  page.click(page.$("#a-a-trigger"));
  page.click(page.$("#a-a-trigger"));
  assert.equal(page.$("#a-a").dataset.state, "closed");
  page.animationEnd(page.$("#a-a-content"));
  assert.equal(page.$("#a-a-content").hidden, true);
  page.click(page.$("#a-a-trigger"));
  assert.equal(page.$("#a-a").dataset.state, "open");
});

test("nested accordions: each acts on its own items only", async () => {
  const inner = m.accordion({ id: "i", value: "x", items: ["x", "y"] });
  const page = await load(m.accordion({ id: "o", value: "a" }).replace('id="o-a-content">a text', `id="o-a-content">${inner}`));
  const state = (id) => page.$(id).dataset.state;
  page.click(page.$("#o-a-trigger"));  // the outer one's last open item stays open
  assert.equal(state("#o-a"), "open");
  page.click(page.$("#o-b-trigger"));
  assert.deepEqual([state("#o-a"), state("#o-b"), state("#i-x")], ["closed", "open", "open"]);
  assert.equal(page.$("#o").dataset.value, "b");
  page.click(page.$("#i-y-trigger"));
  assert.deepEqual([state("#i-x"), state("#i-y"), state("#o-b")], ["closed", "open", "open"]);
  assert.equal(page.$("#i").dataset.value, "y");
  page.$("#o-a-trigger").focus();
  page.key("ArrowDown");
  assert.equal(page.active, page.$("#o-b-trigger"));
});

const item = (page, value) => page.$(`[data-accordion-item][data-value="${value}"]`);
const trigger = (page, value) => item(page, value).querySelector("[data-accordion-trigger]");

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
