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

test("drawer: the trigger opens, the corner button and the footer button close, the panel keeps its direction", async () => {
  for (const direction of ["top", "bottom", "left", "right"]) {
    const page = await load(component("drawer", direction));
    const root = page.$("[data-drawer-root]");
    const content = page.$("[data-drawer-content]");
    assert.equal(content.dataset.direction, direction);
    page.click(page.$("[data-drawer-trigger]"));
    assert.equal(root.dataset.state, "open");
    assert.equal(page.$("[data-drawer-portal]").style.display, "block");
    assert.equal(page.$("[data-drawer-overlay]").dataset.state, "open");
    page.click(page.$("[data-drawer-content] > button[data-drawer-close]"));
    assert.equal(root.dataset.state, "closed", direction);
    page.clock.advance(600);
    assert.equal(page.$("[data-drawer-portal]").style.display, "none");
    page.click(page.$("[data-drawer-trigger]"));
    page.click(page.$("#done"));
    assert.equal(root.dataset.state, "closed", direction);
  }
});

test("popover written open: shown, and the first click on the trigger closes it", async () => {
  const page = await load(component("popover", "open"));
  const root = page.$("[data-popover-root]");
  const panel = page.$("[data-popover-content]");
  const trigger = page.$("[data-popover-trigger]");
  assert.notEqual(panel.style.display, "none");
  assert.equal(panel.dataset.state, "open");
  assert.equal(trigger.getAttribute("aria-expanded"), "true");
  page.click(trigger);
  assert.equal(root.dataset.state, "closed");
  assert.equal(trigger.getAttribute("aria-expanded"), "false");
  page.clock.advance(250);
  assert.equal(panel.style.display, "none");
  page.click(trigger);
  assert.equal(root.dataset.state, "open");
  page.click(page.$("[data-popover-close]"));
  assert.equal(root.dataset.state, "closed");
});

test("popover written closed: the first click opens it", async () => {
  const page = await load(component("popover"));
  assert.equal(page.$("[data-popover-content]").style.display, "none");
  page.click(page.$("[data-popover-trigger]"));
  assert.equal(page.$("[data-popover-root]").dataset.state, "open");
  assert.equal(page.$("[data-popover-content]").style.display, "block");
});

test("tooltip: each delay word is the wait before the bubble shows", async () => {
  for (const [name, ms] of [["none", 0], ["short", 100], ["normal", 200], ["long", 400]]) {
    const page = await load(component("tooltip", name));
    const bubble = page.$("[data-tooltip-content]");
    page.fire(page.$("[data-tooltip-trigger]"), "mouseenter", {}, { bubbles: false });
    if (ms > 0) {
      page.clock.advance(ms - 1);
      assert.equal(bubble.style.display, "none", name);
    }
    page.clock.advance(1);
    assert.equal(bubble.dataset.state, "open", name);
    assert.equal(bubble.style.display, "block", name);
  }
});

test("toaster: the flags as written are the flags the toasts get", async () => {
  const cases = [
    [[], { rich: "false", close: true, first: "a" }],
    [["rich"], { rich: "true", close: true, first: "a" }],
    [["no-close"], { rich: "false", close: false, first: "a" }],
    [["rich", "no-close", "top"], { rich: "true", close: false, first: "b" }],
  ];
  for (const [args, want] of cases) {
    const page = await load(component("toaster", ...args));
    page.Qovi.Sonner.toast("a");
    page.Qovi.Sonner.toast("b");
    const toasts = page.$$("[data-sonner-toast]");
    assert.equal(toasts[0].dataset.richColors, want.rich, args.join(" "));
    assert.equal(toasts[0].querySelector("[data-close-button]") !== null, want.close, args.join(" "));
    assert.equal(toasts[0].querySelector("[data-title]").textContent, want.first, args.join(" "));
  }
});
