// The color and emoji pickers in a page: their inline handlers run as a browser runs
// them (jsdom with scripts on), on the markup the C++ components write. Two pickers of
// each kind share the page, so each handler must stay inside its own picker.
import assert from "node:assert/strict";
import { test } from "node:test";
import { JSDOM } from "jsdom";
import { component } from "./harness.mjs";

function page(markup) {
  const dom = new JSDOM(`<!DOCTYPE html><html><body>${markup}<p id="outside">x</p></body></html>`, {
    runScripts: "dangerously",
  });
  const { window } = dom;
  const $ = (selector, root = window.document) => {
    const el = root.querySelector(selector);
    if (!el) throw new Error(`no element matches ${selector}`);
    return el;
  };
  return {
    window,
    $,
    $$: (selector, root = window.document) => Array.from(root.querySelectorAll(selector)),
    click: (el) => el.dispatchEvent(new window.MouseEvent("click", { bubbles: true, cancelable: true })),
    pointerdown: (el) => el.dispatchEvent(new window.MouseEvent("pointerdown", { bubbles: true })),
    // The handlers defer their outside listener to the next turn of the event loop.
    nextTurn: () => new Promise((resolve) => window.setTimeout(resolve, 0)),
  };
}

test("color picker: the trigger toggles its own panel, an outside press closes it", async () => {
  const p = page(component("color-picker"));
  const [first, second] = p.$$("[data-color-picker]");
  const panel = p.$("[data-color-panel]", first);
  assert.equal(panel.style.display, "none");
  p.click(p.$("[data-color-trigger]", first));
  assert.equal(panel.style.display, "");
  assert.equal(p.$("[data-color-panel]", second).style.display, "none");
  await p.nextTurn();
  p.pointerdown(p.$("[data-color-label]", first)); // inside: stays open
  assert.equal(panel.style.display, "");
  p.pointerdown(p.$("#outside"));
  assert.equal(panel.style.display, "none");
  p.click(p.$("[data-color-trigger]", first));
  p.click(p.$("[data-color-trigger]", first));
  assert.equal(panel.style.display, "none");
});

test("color picker: a swatch sets the value, preview and label, and takes the ring", () => {
  const p = page(component("color-picker"));
  const [first, second] = p.$$("[data-color-picker]");
  p.click(p.$("[data-color-trigger]", first));
  const quoted = p.$$("[data-color-value]", first).find((b) => b.getAttribute("data-color-value") === "#22c55e");
  p.click(quoted);
  assert.equal(p.$("[data-color-input]", first).value, "#22c55e");
  assert.equal(p.$("[data-color-preview]", first).style.background, "rgb(34, 197, 94)");
  assert.equal(p.$("[data-color-label]", first).textContent, 'Green "leaf" & <moss>');
  assert.equal(p.$("[data-color-panel]", first).style.display, "none");
  const ringed = p.$$("[data-color-value]", first).filter((b) => b.classList.contains("ring-2"));
  assert.deepEqual(ringed, [quoted]);
  // The other picker keeps its own value and its own ring.
  assert.equal(p.$("[data-color-input]", second).value, "#ef4444");
  assert.equal(p.$$("[data-color-value].ring-primary", second).length, 1);
});

test("emoji picker: the search hides unmatched buttons and empty categories, clearing shows them", () => {
  const p = page(component("emoji-picker"));
  const [first, second] = p.$$("[data-emoji-picker]");
  const search = p.$("[data-emoji-search]", first);
  const visible = (root) =>
    p.$$("[data-emoji-btn]", root).filter((b) => b.style.display !== "none").map((b) => b.getAttribute("aria-label"));
  const categories = (root) =>
    p.$$("[data-emoji-category]", root).map((c) => c.style.display !== "none");
  search.value = "HEART";
  search.dispatchEvent(new p.window.Event("input", { bubbles: true }));
  assert.deepEqual(visible(first), ["Red heart", "Heart again"]);
  assert.deepEqual(categories(first), [true, true, false]);
  search.value = "grin";
  search.dispatchEvent(new p.window.Event("input", { bubbles: true }));
  assert.deepEqual(visible(first), ["Grinning"]);
  assert.deepEqual(categories(first), [true, false, false]);
  assert.equal(visible(second).length, 4); // the other picker is not filtered
  search.value = "";
  search.dispatchEvent(new p.window.Event("input", { bubbles: true }));
  assert.equal(visible(first).length, 4);
  assert.deepEqual(categories(first), [true, true, true]);
});

test("emoji picker: a button sets the value, preview and label and closes the panel", async () => {
  const p = page(component("emoji-picker"));
  const [first, second] = p.$$("[data-emoji-picker]");
  const panel = p.$("[data-emoji-panel]", first);
  p.click(p.$("[data-emoji-trigger]", first));
  assert.equal(panel.style.display, "");
  const heart = p.$$("[data-emoji-btn]", first).find((b) => b.getAttribute("aria-label") === "Heart again");
  p.click(heart);
  assert.equal(p.$("[data-emoji-input]", first).value, "\u2764\uFE0F");
  assert.equal(p.$("[data-emoji-preview]", first).textContent, "\u2764\uFE0F");
  assert.equal(p.$("[data-emoji-label]", first).textContent, "Heart again");
  assert.equal(panel.style.display, "none");
  assert.equal(p.$("[data-emoji-input]", second).value, "");
  // The listener of that opening is still registered; an outside press removes it.
  await p.nextTurn();
  p.click(p.$("[data-emoji-trigger]", first));
  await p.nextTurn();
  p.pointerdown(p.$("#outside"));
  assert.equal(panel.style.display, "none");
});
