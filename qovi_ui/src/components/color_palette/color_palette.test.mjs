// The color picker in a page: its inline handlers run as a browser runs them (jsdom with
// scripts on), on the markup the component writes. Two pickers share the page, so each
// handler must stay inside its own picker.
import assert from "node:assert/strict";
import { test } from "node:test";
import { sample, scripted } from "../../../runtime/test/harness.mjs";

test("color picker: the trigger toggles its own panel, an outside press closes it", async () => {
  const p = scripted(sample("color_palette/pair"));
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
  const p = scripted(sample("color_palette/pair"));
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
