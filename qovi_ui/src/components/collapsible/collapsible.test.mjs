// Collapsibles on the markup the component writes: state at load, click and keys, disabled
// roots.
import assert from "node:assert/strict";
import { test } from "node:test";
import { load, sample } from "../../../runtime/test/harness.mjs";

// The root, trigger and content of each collapsible on the page, in document order.
const parts = (page) =>
  page.$$("[data-collapsible-root]").map((root) => ({
    root,
    trigger: root.querySelector("[data-collapsible-trigger]"),
    content: root.querySelector("[data-collapsible-content]"),
  }));

test("collapsible: state copied at load, flipped by click and keys, disabled consumes", async () => {
  const page = await load(sample("collapsible/closed") + sample("collapsible/disabled"));
  const [c1, c2] = parts(page);
  assert.equal(c1.content.dataset.state, "closed");
  assert.equal(c2.content.dataset.state, "open");
  page.click(c1.trigger);
  assert.equal(c1.root.dataset.state, "open");
  c1.trigger.focus();
  assert.equal(page.key(" ").defaultPrevented, true);
  assert.equal(c1.content.dataset.state, "closed");
  let reached = false;
  page.Qovi.DropdownMenu.handleClick = () => (reached = true);
  page.click(c2.trigger);
  assert.equal(c2.root.dataset.state, "open");
  assert.equal(reached, false);
});

test("collapsible: an open root opens its content at load and the trigger toggles both", async () => {
  const page = await load(sample("collapsible/open"));
  const [{ root, trigger, content }] = parts(page);
  assert.equal(root.id, "c1");
  assert.deepEqual([root.dataset.state, content.dataset.state], ["open", "open"]);
  page.click(trigger);
  assert.deepEqual([root.dataset.state, content.dataset.state], ["closed", "closed"]);
});
