// Popovers on the markup the component writes: placement beside the root, opening and
// closing.
import assert from "node:assert/strict";
import { test } from "node:test";
import { box, load, sample } from "../../../runtime/test/harness.mjs";

// A page of popover samples, with each root's parts in document order.
async function popovers(names, options) {
  const page = await load(names.map((n) => sample(`popover/${n}`)).join("") + `<p id="out">x</p>`, options);
  page.p = page.$$("[data-popover-root]").map((root) => ({
    root,
    trigger: root.querySelector("[data-popover-trigger]"),
    content: root.querySelector("[data-popover-content]"),
    input: root.querySelector("input"),
    close: root.querySelector("[data-popover-close]"),
  }));
  return page;
}

// Opens the named popover sample, its root measuring W x H and its content w x h, with
// its data-side and data-align changed by `attrs` (a null value removes the attribute);
// returns [left, top, side].
async function placed(name, attrs, [W, H], [w, h]) {
  const before = (win) => {
    const root = win.document.querySelector("[data-popover-root]");
    for (const [attr, value] of Object.entries(attrs)) {
      if (value === null) root.removeAttribute(attr);
      else root.setAttribute(attr, value);
    }
  };
  const page = await popovers([name], { before });
  const [p] = page.p;
  box(p.root, { width: W, height: H });
  box(p.content, { width: w, height: h });
  page.click(p.trigger);
  return [p.content.style.left, p.content.style.top, p.content.dataset.side];
}

test("popover placement", async () => {
  const none = { "data-side": null, "data-align": null };
  const cases = [
    ["closed", none, ["-94px", "48px", "bottom"]],  // defaults: bottom, centre
    ["closed", {}, ["-94px", "48px", "bottom"]],
    ["top-start", {}, ["0px", "-128px", "top"]],
    ["top-end", {}, ["-188px", "-128px", "top"]],
    ["left-end", {}, ["-296px", "-80px", "left"]],
    ["right-center", {}, ["108px", "-40px", "right"]],
    ["closed", { "data-side": "diagonal" }, ["0px", "0px", "diagonal"]],  // unknown side: the root's corner
    ["top-start", { "data-align": "middle" }, ["0px", "-128px", "top"]],  // unknown alignment: start
    ["left-end", { "data-align": "middle" }, ["-296px", "-40px", "left"]],  // unknown alignment: centred
  ];
  for (const [name, attrs, expected] of cases) {
    assert.deepEqual(await placed(name, attrs, [100, 40], [288, 120]), expected, `${name} ${JSON.stringify(attrs)}`);
  }
  assert.deepEqual(await placed("closed", {}, [101, 40], [288, 120]), ["-93.5px", "48px", "bottom"]);
});

test("popover: open, click inside, close by the close element, Escape and focus", async () => {
  const page = await popovers(["closed"]);
  const [p] = page.p;
  page.click(p.trigger);
  assert.equal(p.trigger.getAttribute("aria-expanded"), "true");
  assert.equal(p.content.style.display, "block");
  page.clock.frame();
  assert.equal(page.active, p.content);
  page.click(p.input);
  assert.equal(p.root.dataset.state, "open");
  page.click(p.close);
  assert.equal(p.root.dataset.state, "closed");
  assert.equal(p.trigger.getAttribute("aria-expanded"), "false");
  assert.equal(page.active, p.trigger);
  page.click(p.trigger);  // within 200 ms: refused
  assert.equal(p.root.dataset.state, "closed");
  page.animationEnd(p.content);
  assert.equal(p.content.style.display, "none");
  page.click(p.trigger);
  assert.equal(page.key("Escape").defaultPrevented, false);
  assert.equal(p.root.dataset.state, "closed");
});

test("two popovers stay open together; an outside click closes the first in the document", async () => {
  const page = await popovers(["closed", "closed"]);
  const [p1, p2] = page.p;
  page.click(p1.trigger);
  page.click(p2.trigger);
  assert.equal(p1.root.dataset.state, "open");
  assert.equal(p2.root.dataset.state, "open");
  page.click(page.$("#out"));
  assert.equal(p1.root.dataset.state, "closed");
  assert.equal(p2.root.dataset.state, "open");
});

test("popover written open: shown, and the first click on the trigger closes it", async () => {
  const page = await load(sample("popover/open"));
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
  const page = await load(sample("popover/closed"));
  assert.equal(page.$("[data-popover-content]").style.display, "none");
  page.click(page.$("[data-popover-trigger]"));
  assert.equal(page.$("[data-popover-root]").dataset.state, "open");
  assert.equal(page.$("[data-popover-content]").style.display, "block");
});
