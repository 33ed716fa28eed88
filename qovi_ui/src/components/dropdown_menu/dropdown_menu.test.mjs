// Dropdown menus on the markup of the real component: placement, rows, keys, submenus
// by keys and by hover.
import assert from "node:assert/strict";
import { test } from "node:test";
import { box, load, sample } from "../../../runtime/test/harness.mjs";

const text = (el) => el.textContent.trim();

function viewport(page, width, height) {
  Object.defineProperty(page.window, "innerWidth", { configurable: true, value: width });
  Object.defineProperty(page.window, "innerHeight", { configurable: true, value: height });
}

// The dropdown sample on `side`, aligned by `align`.
async function dropdown(side = "bottom", align = "start") {
  const page = await load(sample(`dropdown_menu/${side}-${align}`) + `<input id="field"><p id="out">out</p>`);
  page.root = page.$("[data-dropdown-root]");
  page.content = page.$("[data-dropdown-content]");
  page.button = page.$("[data-dropdown-trigger] button");
  return page;
}

test("dropdown placement: flip, clamp, alignment", async () => {
  const cases = [
    // name, side/align, viewport, trigger box, content size, expected left, top, side
    ["flips above when below is short", ["bottom", "start"], [1000, 800], { left: 100, top: 500, width: 80, height: 200 }, [150, 200], ["100px", "296px", "top"]],
    ["stays below and is clamped up", ["bottom", "start"], [1000, 400], { left: 100, top: 100, width: 80, height: 150 }, [150, 200], ["100px", "196px", "bottom"]],
    ["end alignment lines up the right edges", ["bottom", "end"], [1000, 800], { left: 300, top: 10, width: 100, height: 30 }, [150, 100], ["250px", "44px", "bottom"]],
    ["centre alignment", ["bottom", "center"], [1000, 800], { left: 300, top: 10, width: 100, height: 30 }, [150, 100], ["275px", "44px", "bottom"]],
    ["a content wider than the viewport starts 4 px in", ["bottom", "start"], [1024, 800], { left: 300, top: 10, width: 100, height: 30 }, [2000, 100], ["4px", "44px", "bottom"]],
    ["right flips to the left", ["right", "start"], [500, 800], { left: 400, top: 50, width: 50, height: 30 }, [120, 100], ["276px", "50px", "left"]],
  ];
  for (const [name, [side, align], [vw, vh], rect, [w, h], expected] of cases) {
    const page = await dropdown(side, align);
    viewport(page, vw, vh);
    box(page.$("[data-dropdown-trigger]"), rect);
    box(page.content, { width: w, height: h });
    page.click(page.button);
    const c = page.content;
    assert.deepEqual([c.style.left, c.style.top, c.dataset.side], expected, name);
    assert.equal(c.style.position, "fixed", name);
  }
});

test("dropdown: the content moves to the body while open and goes back after closing", async () => {
  const page = await dropdown();
  const home = page.content.parentNode;
  page.click(page.button);
  assert.equal(page.root.dataset.state, "open");
  assert.equal(page.document.body.lastElementChild, page.content);
  assert.equal(page.content.style.zIndex, "50");
  assert.equal(page.$("[data-dropdown-trigger]").getAttribute("aria-expanded"), "true");
  page.click(page.$("#out"));  // outside: closes, and the click goes on
  assert.equal(page.root.dataset.state, "closed");
  assert.equal(page.document.body.lastElementChild, page.content);
  page.animationEnd(page.content);
  assert.equal(page.content.parentNode, home);
  assert.equal(page.content.style.display, "none");
  assert.equal(page.content.style.position, "absolute");
  assert.equal(page.content.style.zIndex, "");
  assert.equal(page.root._dropdownContent, undefined);
});

test("opening a second dropdown closes the first", async () => {
  const page = await load(sample("dropdown_menu/bottom-start") + sample("dropdown_menu/bottom-start"));
  const [a, b] = page.$$("[data-dropdown-root]");
  page.click(a.querySelector("button"));
  page.click(b.querySelector("button"));
  assert.equal(a.dataset.state, "closed");
  assert.equal(b.dataset.state, "open");
});

test("checkbox and radio rows change state, announce it and keep the menu open", async () => {
  const page = await dropdown();
  page.click(page.button);
  const events = [];
  page.document.addEventListener("change", (e) => events.push([e.target.getAttribute("role"), e.detail]));
  const [statusBar, panel] = page.$$("[data-dropdown-checkbox-item]");
  page.click(statusBar);
  assert.equal(statusBar.dataset.checked, "false");
  assert.equal(statusBar.getAttribute("aria-checked"), "false");
  page.click(panel);  // disabled
  assert.equal(panel.dataset.checked, "false");
  const [light, system] = page.$$("[data-dropdown-radio-item]");
  const group = page.$("[data-dropdown-radio-group]");
  page.click(light);
  assert.deepEqual([light.dataset.checked, system.dataset.checked, group.dataset.value], ["true", "false", "light"]);
  page.click(light);  // again: announced again
  light.removeAttribute("data-value");
  page.click(system);
  page.click(light);
  assert.equal(group.dataset.value, "system");
  assert.deepEqual(
    events.map(([role, d]) => [role, JSON.stringify(d)]),
    [["menuitemcheckbox", '{"checked":false}'], ["group", '{"value":"light"}'], ["group", '{"value":"light"}'],
     ["group", '{"value":"system"}'], ["group", "{}"]]
  );
  assert.equal(page.root.dataset.state, "open");
});

test("dropdown keys: arrows skip disabled rows, Home, Enter on rows, Escape", async () => {
  const page = await dropdown();
  page.button.focus();
  page.click(page.button);
  assert.equal(page.active, page.button);  // opening moves no focus
  page.key("ArrowDown");
  assert.equal(text(page.active), "Undo & redo⌘Z");
  const order = [];
  for (let i = 0; i < 4; i++) {
    page.key("ArrowDown");
    order.push(text(page.active));
  }
  assert.deepEqual(order, ["Status bar", "Light", "System", 'More "tools"']);
  page.key("Home");
  assert.equal(text(page.active), "Undo & redo⌘Z");
  page.key("ArrowUp");  // wraps to the last row of the level
  page.key("Home");
  page.key("ArrowDown");
  assert.equal(page.key("Enter").defaultPrevented, true);  // a checkbox row toggles
  assert.equal(page.active.dataset.checked, "false");
  assert.equal(page.root.dataset.state, "open");
  page.key("Home");
  page.key("Enter");  // a regular row: activated, the menu closes, focus back on the button
  assert.equal(page.root.dataset.state, "closed");
  assert.equal(page.active, page.button);
  page.clock.advance(200);
  page.click(page.button);
  page.key("Escape");
  assert.equal(page.root.dataset.state, "closed");
});

test("dropdown submenus by keys: ArrowRight enters, ArrowLeft and Escape leave", async () => {
  const page = await dropdown();
  page.click(page.button);
  const sub = page.$("[data-dropdown-sub]");
  const subTrigger = page.$("[data-dropdown-sub-trigger]");
  subTrigger.focus();
  page.key("ArrowRight");
  assert.equal(sub.dataset.state, "open");
  assert.equal(text(page.active), "Save page");
  box(subTrigger, { width: 180 });
  page.Qovi.DropdownMenu.positionSub(sub);
  assert.equal(page.$("[data-dropdown-sub-content]").style.left, "184px");
  page.key("ArrowLeft");
  assert.equal(sub.dataset.state, "closed");
  assert.equal(page.active, subTrigger);
  page.key("Enter");
  assert.equal(sub.dataset.state, "open");
  page.key("Escape");
  assert.equal(sub.dataset.state, "closed");
  assert.equal(page.root.dataset.state, "open");
  page.clock.advance(150);
  assert.equal(page.$("[data-dropdown-sub-content]").style.display, "none");
});

test("Enter and Space in a text field outside an open menu keep their default", async () => {
  const page = await dropdown();
  page.click(page.button);
  page.$("#field").focus();
  for (const key of ["Enter", " "]) {
    assert.equal(page.key(key).defaultPrevented, false, key);
  }
  assert.equal(page.root.dataset.state, "open");

  const bar = await load(sample("menubar/bar") + `<input id="field">`);
  bar.click(bar.$("[data-menubar-trigger]"));
  bar.$("#field").focus();
  assert.equal(bar.key("Enter").defaultPrevented, false);
  assert.equal(bar.key(" ").defaultPrevented, false);
  assert.equal(bar.$("[data-menubar-menu]").dataset.state, "open");
});

test("submenus by hover: 100 ms to open, kept while moving inside, closed 100 ms after leaving", async () => {
  const page = await dropdown();
  page.click(page.button);
  const sub = page.$("[data-dropdown-sub]");
  const subTrigger = page.$("[data-dropdown-sub-trigger]");
  const subContent = page.$("[data-dropdown-sub-content]");
  page.pointer(subTrigger, "pointermove", "pen");
  page.clock.advance(500);
  assert.equal(sub.dataset.state, "closed");
  page.pointer(subTrigger, "pointermove");
  page.clock.advance(99);
  assert.equal(sub.dataset.state, "closed");
  page.clock.advance(1);
  assert.equal(sub.dataset.state, "open");
  assert.equal(subContent.style.display, "block");
  page.pointer(subTrigger, "pointerleave");
  page.pointer(subContent, "pointermove");
  page.clock.advance(300);
  assert.equal(sub.dataset.state, "open");
  page.pointer(subContent, "pointerleave");
  page.pointer(sub, "pointerleave");
  page.clock.advance(100);
  assert.equal(sub.dataset.state, "closed");
  page.clock.advance(150);
  assert.equal(subContent.style.display, "none");
  // A click on a sub-trigger whose submenu is open closes it.
  page.click(subTrigger);
  assert.equal(sub.dataset.state, "open");
  page.click(subTrigger);
  assert.equal(sub.dataset.state, "closed");
});
