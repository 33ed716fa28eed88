// Popovers: placement beside the root, opening and closing.
import assert from "node:assert/strict";
import { test } from "node:test";
import { box, component, load } from "../../../runtime/test/harness.mjs";
import * as m from "../../../runtime/test/markup.mjs";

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
