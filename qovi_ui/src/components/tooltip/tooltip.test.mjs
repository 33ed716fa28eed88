// Tooltips on the markup the component writes: hover and focus delays, placement, Escape.
import assert from "node:assert/strict";
import { test } from "node:test";
import { box, load, sample } from "../../../runtime/test/harness.mjs";

// A page of tooltip samples (and `extra` markup), with each root's parts in document order.
async function tooltips(names, { extra = "", ...options } = {}) {
  const page = await load(names.map((n) => sample(`tooltip/${n}`)).join("") + extra, options);
  page.t = page.$$("[data-tooltip-root]").map((root) => ({
    root,
    trigger: root.querySelector("[data-tooltip-trigger]"),
    content: root.querySelector("[data-tooltip-content]"),
  }));
  return page;
}

test("tooltip: shown after the delay while hovered, never when left early", async () => {
  // The trigger's label wrapped in an element: an element inside the trigger counts.
  const page = await tooltips(["normal"], {
    before: (w) => {
      const trigger = w.document.querySelector("[data-tooltip-trigger]");
      const icon = w.document.createElement("b");
      icon.append(...trigger.childNodes);
      trigger.append(icon);
    },
  });
  const [t] = page.t;
  const enter = (el) => page.fire(el, "mouseenter", {}, { bubbles: false });
  const leave = (el) => page.fire(el, "mouseleave", {}, { bubbles: false });
  enter(t.trigger.querySelector("b"));
  page.clock.advance(199);
  assert.equal(t.root.dataset.state, "closed");
  leave(t.trigger);
  page.clock.advance(500);
  assert.equal(t.root.dataset.state, "closed");
  enter(t.trigger);
  page.clock.advance(200);
  assert.equal(t.root.dataset.state, "open");
  assert.equal(t.content.style.display, "block");
  enter(t.trigger);
  assert.equal(page.clock.pendingTimers, 0);
  leave(t.trigger);
  assert.equal(t.root.dataset.state, "closed");
  page.clock.advance(150);
  assert.equal(t.content.style.display, "none");
});

test("tooltip delays: data-delay read as a leading integer", async () => {
  for (const [delay, wait] of [["0", 0], ["150ms", 150], ["soon", 0], [undefined, 200]]) {
    const before = (w) => {
      const root = w.document.querySelector("[data-tooltip-root]");
      if (delay === undefined) root.removeAttribute("data-delay");
      else root.setAttribute("data-delay", delay);
    };
    const page = await tooltips(["long"], { before });
    const [t] = page.t;
    t.trigger.focus();
    if (wait > 0) {
      page.clock.advance(wait - 1);
      assert.equal(t.root.dataset.state, "closed", String(delay));
    }
    page.clock.advance(1);
    assert.equal(t.root.dataset.state, "open", String(delay));
    t.trigger.blur();
    assert.equal(t.root.dataset.state, "closed", String(delay));
  }
});

test("tooltip placement on the right, aligned to the start", async () => {
  const page = await tooltips(["right-start"]);
  const [t] = page.t;
  box(t.root, { width: 80, height: 20 });
  box(t.content, { width: 60, height: 30 });
  t.trigger.focus();
  page.clock.advance(200);
  assert.equal(t.content.style.left, "86px");
  assert.equal(t.content.style.top, "0px");
  assert.equal(t.content.dataset.side, "right");
});

test("Escape hides the first open tooltip only", async () => {
  const page = await tooltips(["normal", "normal"]);
  const [a, b] = page.t;
  for (const t of [a, b]) page.fire(t.trigger, "mouseenter", {}, { bubbles: false });
  page.clock.advance(200);
  page.key("Escape");
  assert.equal(a.root.dataset.state, "closed");
  assert.equal(b.root.dataset.state, "open");
});

test("tooltip: hover, then a focusing click within the delay, then leaving and blurring: it stays closed", async () => {
  const page = await tooltips(["long"], { extra: `<button id="elsewhere">elsewhere</button>` });
  const [t] = page.t;
  const trigger = t.trigger;
  page.fire(trigger, "mouseenter", {}, { bubbles: false });
  page.clock.advance(100);
  trigger.focus();  // the click's focus: a second way in while the first is pending
  page.fire(trigger, "mouseleave", {}, { bubbles: false });
  page.$("#elsewhere").focus();
  assert.equal(page.clock.pendingTimers, 0);
  page.clock.advance(1000);
  assert.equal(t.root.dataset.state, "closed");
  assert.equal(t.content.style.display, "none");
  // Both ways in, one kept: the label opens once the delay has passed since the last.
  page.fire(trigger, "mouseenter", {}, { bubbles: false });
  page.clock.advance(300);
  trigger.focus();
  page.clock.advance(399);
  assert.equal(t.root.dataset.state, "closed");
  page.clock.advance(1);
  assert.equal(t.root.dataset.state, "open");
});

test("tooltip: a pending opening from hover or focus checks them when it fires; a manual one does not", async () => {
  const cases = [
    ["watched, pointer and focus gone", (t, root) => t.show(root, true), "closed"],
    ["manual", (t, root) => t.show(root), "open"],
  ];
  for (const [name, show, expected] of cases) {
    const page = await tooltips(["normal"]);
    const [t] = page.t;
    show(page.Qovi.Tooltip, t.root);
    page.clock.advance(200);
    assert.equal(t.root.dataset.state, expected, name);
  }
});

test("tooltip: each delay word is the wait before the bubble shows", async () => {
  for (const [name, ms] of [["none", 0], ["short", 100], ["normal", 200], ["long", 400]]) {
    const page = await load(sample(`tooltip/${name}`));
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
