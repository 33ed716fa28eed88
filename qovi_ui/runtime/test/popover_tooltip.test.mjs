// Popovers and tooltips: placement beside the root, opening and closing, hover delays.
import assert from "node:assert/strict";
import { test } from "node:test";
import { box, load } from "./harness.mjs";
import * as m from "./markup.mjs";

// Opens a popover whose root measures W x H and content w x h; returns [left, top, side].
async function placed(side, align, [W, H], [w, h]) {
  const page = await load(m.popover({ side, align }));
  box(page.$("#p"), { width: W, height: H });
  box(page.$("#p-content"), { width: w, height: h });
  page.click(page.$("#p-trigger"));
  const c = page.$("#p-content");
  return [c.style.left, c.style.top, c.dataset.side];
}

test("popover placement", async () => {
  const cases = [
    [undefined, undefined, ["-94px", "48px", "bottom"]],  // defaults: bottom, centre
    ["bottom", "center", ["-94px", "48px", "bottom"]],
    ["top", "start", ["0px", "-128px", "top"]],
    ["top", "end", ["-188px", "-128px", "top"]],
    ["left", "end", ["-296px", "-80px", "left"]],
    ["right", "center", ["108px", "-40px", "right"]],
    ["diagonal", "center", ["0px", "0px", "diagonal"]],  // unknown side: the root's corner
    ["top", "middle", ["0px", "-128px", "top"]],  // unknown alignment: start
    ["left", "middle", ["-296px", "-40px", "left"]],  // unknown alignment: centred
  ];
  for (const [side, align, expected] of cases) {
    assert.deepEqual(await placed(side, align, [100, 40], [288, 120]), expected, `${side} ${align}`);
  }
  assert.deepEqual(await placed("bottom", "center", [101, 40], [288, 120]), ["-93.5px", "48px", "bottom"]);
});

test("popover: open, click inside, close by the close element, Escape and focus", async () => {
  const page = await load(m.popover());
  page.click(page.$("#p-trigger"));
  assert.equal(page.$("#p-trigger").getAttribute("aria-expanded"), "true");
  assert.equal(page.$("#p-content").style.display, "block");
  page.clock.frame();
  assert.equal(page.active, page.$("#p-content"));
  page.click(page.$("#p-input"));
  assert.equal(page.$("#p").dataset.state, "open");
  page.click(page.$("#p-close"));
  assert.equal(page.$("#p").dataset.state, "closed");
  assert.equal(page.$("#p-trigger").getAttribute("aria-expanded"), "false");
  assert.equal(page.active, page.$("#p-trigger"));
  page.click(page.$("#p-trigger"));  // within 200 ms: refused
  assert.equal(page.$("#p").dataset.state, "closed");
  page.animationEnd(page.$("#p-content"));
  assert.equal(page.$("#p-content").style.display, "none");
  page.click(page.$("#p-trigger"));
  assert.equal(page.key("Escape").defaultPrevented, false);
  assert.equal(page.$("#p").dataset.state, "closed");
});

test("two popovers stay open together; an outside click closes the first in the document", async () => {
  const page = await load(m.popover({ id: "p1" }) + m.popover({ id: "p2" }) + `<p id="out">x</p>`);
  page.click(page.$("#p1-trigger"));
  page.click(page.$("#p2-trigger"));
  assert.equal(page.$("#p1").dataset.state, "open");
  assert.equal(page.$("#p2").dataset.state, "open");
  page.click(page.$("#out"));
  assert.equal(page.$("#p1").dataset.state, "closed");
  assert.equal(page.$("#p2").dataset.state, "open");
});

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
