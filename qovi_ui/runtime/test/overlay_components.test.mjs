// The overlays as the C++ components write them, driven by the runtime: the hooks, states
// and styles the components write are the ones the runtime reads.
import assert from "node:assert/strict";
import { test } from "node:test";
import { component, load } from "./harness.mjs";

// Every element of a modal overlay that carries the open state, in the root.
function modalStates(page) {
  return ["[data-dialog-root]", "[data-dialog-portal]", "[data-dialog-overlay]", "[data-dialog-content], [data-sheet-content]"].map(
    (s) => page.$(s).dataset.state
  );
}

for (const [name, ...args] of [["dialog"], ["dialog", "full"], ["sheet", "left"]]) {
  test(`${name} ${args.join(" ")}: the trigger opens, the overlay and the footer button close`, async () => {
    const page = await load(component(name, ...args));
    const portal = page.$("[data-dialog-portal]");
    assert.equal(portal.style.display, "none");
    page.click(page.$("[data-dialog-trigger]"));
    assert.deepEqual(modalStates(page), ["open", "open", "open", "open"]);
    assert.equal(portal.style.display, "block");
    page.clock.frame();
    assert.equal(page.active, page.$("[data-dialog-content], [data-sheet-content]"));
    page.click(page.$("[data-dialog-overlay]"));
    assert.deepEqual(modalStates(page), ["closed", "closed", "closed", "closed"]);
    page.clock.advance(250);
    assert.equal(portal.style.display, "none");
    page.click(page.$("[data-dialog-trigger]"));
    page.click(page.$("#done"));
    assert.equal(page.$("[data-dialog-root]").dataset.state, "closed");
    assert.equal(page.active, page.$("[data-dialog-trigger]"));
  });
}

test("dialog: the corner close button and Escape close it, Tab stays inside", async () => {
  const page = await load(component("dialog"));
  const root = page.$("[data-dialog-root]");
  page.click(page.$("[data-dialog-trigger]"));
  page.click(page.$("[data-dialog-content] .sr-only"));
  assert.equal(root.dataset.state, "closed");
  page.clock.advance(250);
  page.click(page.$("[data-dialog-trigger]"));
  page.$("[data-dialog-content] > button[data-dialog-close]").focus();
  const tab = page.key("Tab");
  assert.equal(tab.defaultPrevented, true);
  assert.equal(page.active, page.$("#field"));
  page.key("Escape");
  assert.equal(root.dataset.state, "closed");
});

test("alert dialog: the dialog handler opens it and both footer buttons close it", async () => {
  const page = await load(component("alert-dialog"));
  const root = page.$("[data-alert-dialog-root]");
  for (const label of ["Cancel", "Continue"]) {
    page.clock.advance(250);
    page.click(page.$("[data-dialog-trigger]"));
    assert.equal(root.dataset.state, "open");
    const button = page.$$("[data-dialog-content] button").find((b) => b.textContent === label);
    page.click(button);
    assert.equal(root.dataset.state, "closed", label);
  }
});
