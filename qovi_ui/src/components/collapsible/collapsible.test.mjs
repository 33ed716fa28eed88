// Collapsibles: state at load, click and keys, disabled roots.
import assert from "node:assert/strict";
import { test } from "node:test";
import { component, load } from "../../../runtime/test/harness.mjs";
import * as m from "../../../runtime/test/markup.mjs";

test("collapsible: state copied at load, flipped by click and keys, disabled consumes", async () => {
  const page = await load(m.collapsible({ id: "c1" }) + m.collapsible({ id: "c2", state: "open", disabled: "true" }) + m.toggle());
  assert.equal(page.$("#c1-content").dataset.state, "closed");
  assert.equal(page.$("#c2-content").dataset.state, "open");
  page.click(page.$("#c1-trigger"));
  assert.equal(page.$("#c1").dataset.state, "open");
  page.$("#c1-trigger").focus();
  assert.equal(page.key(" ").defaultPrevented, true);
  assert.equal(page.$("#c1-content").dataset.state, "closed");
  let reached = false;
  page.Qovi.DropdownMenu.handleClick = () => (reached = true);
  page.click(page.$("#c2-trigger"));
  assert.equal(page.$("#c2").dataset.state, "open");
  assert.equal(reached, false);
});

test("collapsible: an open root opens its content at load and the trigger toggles both", async () => {
  const page = await load(component("collapsible"));
  const root = page.$("#c1");
  const content = page.$("[data-collapsible-content]");
  assert.deepEqual([root.dataset.state, content.dataset.state], ["open", "open"]);
  page.click(page.$("[data-collapsible-trigger]"));
  assert.deepEqual([root.dataset.state, content.dataset.state], ["closed", "closed"]);
});
