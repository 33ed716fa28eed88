// Tooltips: hover and focus delays, placement, Escape.
import assert from "node:assert/strict";
import { test } from "node:test";
import { box, component, load } from "../../../runtime/test/harness.mjs";
import * as m from "../../../runtime/test/markup.mjs";

test("tooltip: shown after the delay while hovered, never when left early", async () => {
  const page = await load(m.tooltip());
  const enter = (el) => page.fire(el, "mouseenter", {}, { bubbles: false });
  const leave = (el) => page.fire(el, "mouseleave", {}, { bubbles: false });
  enter(page.$("#t-icon"));  // an element inside the trigger counts
  page.clock.advance(199);
  assert.equal(page.$("#t").dataset.state, "closed");
  leave(page.$("#t-trigger"));
  page.clock.advance(500);
  assert.equal(page.$("#t").dataset.state, "closed");
  enter(page.$("#t-trigger"));
  page.clock.advance(200);
  assert.equal(page.$("#t").dataset.state, "open");
  assert.equal(page.$("#t-content").style.display, "block");
  enter(page.$("#t-trigger"));
  assert.equal(page.clock.pendingTimers, 0);
  leave(page.$("#t-trigger"));
  assert.equal(page.$("#t").dataset.state, "closed");
  page.clock.advance(150);
  assert.equal(page.$("#t-content").style.display, "none");
});

test("tooltip delays: data-delay read as a leading integer", async () => {
  for (const [delay, wait] of [["0", 0], ["150ms", 150], ["soon", 0], [undefined, 200]]) {
    const page = await load(m.tooltip({ delay }));
    page.$("#t-trigger").focus();
    if (wait > 0) {
      page.clock.advance(wait - 1);
      assert.equal(page.$("#t").dataset.state, "closed", String(delay));
    }
    page.clock.advance(1);
    assert.equal(page.$("#t").dataset.state, "open", String(delay));
    page.$("#t-trigger").blur();
    assert.equal(page.$("#t").dataset.state, "closed", String(delay));
  }
});

test("tooltip placement on the right, aligned to the start", async () => {
  const page = await load(m.tooltip({ side: "right", align: "start" }));
  box(page.$("#t"), { width: 80, height: 20 });
  box(page.$("#t-content"), { width: 60, height: 30 });
  page.$("#t-trigger").focus();
  page.clock.advance(200);
  assert.equal(page.$("#t-content").style.left, "86px");
  assert.equal(page.$("#t-content").style.top, "0px");
  assert.equal(page.$("#t-content").dataset.side, "right");
});

test("Escape hides the first open tooltip only", async () => {
  const page = await load(m.tooltip({ id: "a" }) + m.tooltip({ id: "b" }));
  for (const id of ["#a-trigger", "#b-trigger"]) page.fire(page.$(id), "mouseenter", {}, { bubbles: false });
  page.clock.advance(200);
  page.key("Escape");
  assert.equal(page.$("#a").dataset.state, "closed");
  assert.equal(page.$("#b").dataset.state, "open");
});

test("tooltip: hover, then a focusing click within the delay, then leaving and blurring: it stays closed", async () => {
  const page = await load(m.tooltip({ delay: "400" }) + `<button id="elsewhere">elsewhere</button>`);
  const trigger = page.$("#t-trigger");
  page.fire(trigger, "mouseenter", {}, { bubbles: false });
  page.clock.advance(100);
  trigger.focus();  // the click's focus: a second way in while the first is pending
  page.fire(trigger, "mouseleave", {}, { bubbles: false });
  page.$("#elsewhere").focus();
  assert.equal(page.clock.pendingTimers, 0);
  page.clock.advance(1000);
  assert.equal(page.$("#t").dataset.state, "closed");
  assert.equal(page.$("#t-content").style.display, "none");
  // Both ways in, one kept: the label opens once the delay has passed since the last.
  page.fire(trigger, "mouseenter", {}, { bubbles: false });
  page.clock.advance(300);
  trigger.focus();
  page.clock.advance(399);
  assert.equal(page.$("#t").dataset.state, "closed");
  page.clock.advance(1);
  assert.equal(page.$("#t").dataset.state, "open");
});

test("tooltip: a pending opening from hover or focus checks them when it fires; a manual one does not", async () => {
  const cases = [
    ["watched, pointer and focus gone", (t, root) => t.show(root, true), "closed"],
    ["manual", (t, root) => t.show(root), "open"],
  ];
  for (const [name, show, expected] of cases) {
    const page = await load(m.tooltip());
    show(page.Qovi.Tooltip, page.$("#t"));
    page.clock.advance(200);
    assert.equal(page.$("#t").dataset.state, expected, name);
  }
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
