// The emoji picker in a page: its inline handlers run as a browser runs them (jsdom with
// scripts on), on the markup the component writes. Two pickers share the page, so each
// handler must stay inside its own picker.
import assert from "node:assert/strict";
import { test } from "node:test";
import { sample, scripted } from "../../../runtime/test/harness.mjs";

test("emoji picker: the search hides unmatched buttons and empty categories, clearing shows them", () => {
  const p = scripted(sample("emoji_picker/pair"));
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
  const p = scripted(sample("emoji_picker/pair"));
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
