// Resizable panels, the sidebar, carousels and avatars.
import assert from "node:assert/strict";
import { test } from "node:test";
import { box, load } from "./harness.mjs";
import * as m from "./markup.mjs";

// A 1000 px group of two panels of 500 px each (left to right, or top to bottom).
async function panels(options = {}) {
  const page = await load(m.resizable(options));
  const vertical = options.orientation === "vertical";
  const lay = (el, start, length) =>
    box(el, vertical ? { height: length, top: start, width: 100 } : { width: length, left: start, height: 100 });
  lay(page.$("#rz"), 0, 1000);
  lay(page.$("#rz-p0"), 0, 500);
  lay(page.$("#rz-p1"), 500, 500);
  page.drag = (from, to) => {
    const at = (v) => (vertical ? { clientX: 0, clientY: v } : { clientX: v, clientY: 0 });
    page.fire(page.$("#rz-h1"), "mousedown", at(from));
    page.fire(page.document.body, "mousemove", at(to));
  };
  page.flex = () => [page.$("#rz-p0").style.flex, page.$("#rz-p1").style.flex];
  page.sizes = () => [page.$("#rz-p0").dataset.panelSize, page.$("#rz-p1").dataset.panelSize];
  return page;
}

test("dragging 100 px right splits 60/40", async () => {
  const page = await panels();
  page.drag(500, 600);
  assert.deepEqual(page.flex(), ["60 1 0%", "40 1 0%"]);
  assert.deepEqual(page.sizes(), ["60", "40"]);
  assert.equal(page.$("#rz-h1").dataset.dragging, "true");
  assert.equal(page.document.body.style.cursor, "col-resize");
  page.fire(page.document.body, "mouseup");
  assert.equal(page.$("#rz-h1").hasAttribute("data-dragging"), false);
  assert.equal(page.document.body.style.cursor, "");
  page.fire(page.document.body, "mousemove", { clientX: 900, clientY: 0 });
  assert.deepEqual(page.sizes(), ["60", "40"]);
});

test("minimum and maximum sizes bound drags; keys honour only the minimum", async () => {
  let page = await panels({ panels: [{}, { min: 20 }] });
  page.drag(500, 900);
  assert.deepEqual(page.sizes(), ["80", "20"]);
  page = await panels({ panels: [{ max: 70 }, {}] });
  page.drag(500, 900);
  assert.deepEqual(page.sizes(), ["70", "30"]);
  page = await panels({ panels: [{ max: 70 }, {}] });
  page.$("#rz-h1").focus();
  page.key("End");
  assert.deepEqual(page.flex(), ["100 1 0%", "0 1 0%"]);
  page = await panels({ panels: [{ min: 10 }, {}] });
  page.$("#rz-h1").focus();
  assert.equal(page.key("Home").defaultPrevented, true);
  assert.deepEqual(page.flex(), ["10 1 0%", "90 1 0%"]);
  assert.equal(page.$("#rz-p0").dataset.panelSize, undefined);
});

test("arrow keys move the boundary by 1% in either orientation", async () => {
  for (const key of ["ArrowRight", "ArrowDown"]) {
    const page = await panels();
    page.$("#rz-h1").focus();
    page.key(key);
    assert.deepEqual(page.flex(), ["51 1 0%", "49 1 0%"], key);
  }
  const page = await panels();
  page.$("#rz-h1").focus();
  assert.equal(page.key("a").defaultPrevented, false);
});

test("a vertical drag sets the row-resize cursor; a second init installs nothing", async () => {
  const page = await panels({ orientation: "vertical" });
  page.Qovi.Resizable.init(page.$("#rz"));
  page.drag(500, 400);
  assert.equal(page.document.body.style.cursor, "row-resize");
  assert.deepEqual(page.sizes(), ["40", "60"]);
  page.$("#rz-h1").focus();
  page.fire(page.document.body, "mouseup");
  page.key("ArrowUp");
  assert.deepEqual(page.flex(), ["49 1 0%", "51 1 0%"]);  // one step, not two
});

test("sidebar: toggles store their state, and the state is restored at load", async () => {
  const page = await load(m.sidebar({ mode: "icon" }));
  const event = page.click(page.$("#sb-trigger"));
  assert.equal(event.defaultPrevented, true);
  for (const id of ["#sb", "#sb-gap", "#sb-sidebar"]) assert.equal(page.$(id).dataset.state, "collapsed", id);
  assert.equal(page.$("#sb-sidebar").dataset.collapsible, "icon");
  assert.equal(page.window.localStorage.getItem("sidebar_state"), "false");
  page.click(page.$("#sb-rail"));
  assert.equal(page.$("#sb-sidebar").dataset.collapsible, "");
  assert.equal(page.window.localStorage.getItem("sidebar_state"), "true");

  const stored = (value) => (w) => w.localStorage.setItem("sidebar_state", value);
  const reloaded = await load(m.sidebar({ id: "a" }) + m.sidebar({ id: "b" }), { before: stored("maybe") });
  for (const id of ["#a", "#a-gap", "#a-sidebar", "#b", "#b-sidebar"]) assert.equal(reloaded.$(id).dataset.state, "collapsed", id);
  assert.equal(reloaded.$("#a-sidebar").dataset.collapsible, "offcanvas");
  reloaded.$("#b-input").focus();
  assert.equal(reloaded.key("b", { ctrlKey: true }).defaultPrevented, true);  // the first provider only
  assert.deepEqual([reloaded.$("#a").dataset.state, reloaded.$("#b").dataset.state], ["expanded", "collapsed"]);
  assert.equal(reloaded.key("B", { ctrlKey: true, shiftKey: true }).defaultPrevented, false);
  reloaded.click(reloaded.$("#b-trigger"));
  assert.equal(reloaded.$("#b").dataset.state, "expanded");
});

test("sidebar without storage still toggles; a trigger outside any provider is not consumed", async () => {
  const page = await load(m.sidebar() + `<button data-sidebar-trigger="" id="loose">x</button>`, {
    before: (w) =>
      Object.defineProperty(w, "localStorage", { configurable: true, get: () => { throw new Error("denied"); } }),
  });
  page.click(page.$("#sb-trigger"));
  assert.equal(page.$("#sb").dataset.state, "collapsed");
  assert.equal(page.click(page.$("#loose")).defaultPrevented, false);
});

// A carousel whose viewport is `viewport` px wide, with items of `item` px laid out at
// their track positions; moving the track moves the items' boxes with it.
async function carousel({ items = 5, viewport = 300, item = 100, orientation } = {}) {
  const page = await load(m.carousel({ items, orientation }));
  const vertical = orientation === "vertical";
  const track = page.$("#cr-track");
  const shift = () => {
    const match = /translate3d\((-?[\d.]+)(?:px)?, (-?[\d.]+)(?:px)?,/.exec(track.style.transform);
    return match ? Number(vertical ? match[2] : match[1]) : 0;
  };
  const place = (el, start, length) => {
    el.getBoundingClientRect = () => {
      const s = start + shift();
      return vertical
        ? { top: s, bottom: s + length, height: length, left: 0, right: 100, width: 100 }
        : { left: s, right: s + length, width: length, top: 0, bottom: 100, height: 100 };
    };
  };
  box(page.$("#cr-viewport"), vertical ? { height: viewport, width: 100 } : { width: viewport, height: 100 });
  place(track, 0, items * item);
  for (let i = 0; i < items; i++) place(page.$(`#cr-i${i}`), i * item, item);
  page.clock.frame();
  page.shift = shift;
  page.buttons = () => [page.$("#cr-prev").disabled, page.$("#cr-next").disabled];
  return page;
}

test("carousel steps by one viewport and stops at the last start", async () => {
  const page = await carousel();
  assert.deepEqual(page.buttons(), [true, false]);
  page.click(page.$("#cr-next"));
  assert.equal(page.shift(), -200);
  assert.equal(page.$("#cr-track").style.transition, "transform 300ms ease");
  assert.deepEqual(page.buttons(), [false, true]);
  page.click(page.$("#cr-next"));
  assert.equal(page.shift(), -200);
  page.click(page.$("#cr-prev"));
  assert.equal(page.shift(), 0);

  const wide = await carousel({ item: 300 });
  for (let i = 0; i < 4; i++) wide.click(wide.$("#cr-next"));
  assert.equal(wide.shift(), -1200);
  assert.deepEqual(wide.buttons(), [false, true]);

  const fits = await carousel({ items: 3 });
  assert.deepEqual(fits.buttons(), [true, true]);
});

test("carousel keys follow the orientation; a vertical one passes the horizontal arrows on", async () => {
  const page = await carousel({ orientation: "vertical", viewport: 100 });
  page.$("#cr-next").focus();
  assert.equal(page.key("ArrowDown").defaultPrevented, true);
  assert.equal(page.$("#cr-track").style.transform, "translate3d(0, -100px, 0)");
  let reached = false;
  page.Qovi.Calendar.handleKeydown = () => (reached = true, false);
  assert.equal(page.key("ArrowRight").defaultPrevented, false);
  assert.equal(reached, true);
});

test("avatars show the image once loaded and the fallback when it fails", async () => {
  const complete = (w, ok) => {
    const img = w.document.querySelector("img");
    Object.defineProperty(img, "complete", { value: true });
    Object.defineProperty(img, "naturalWidth", { value: ok ? 48 : 0 });
  };
  let page = await load(m.avatar({ src: "/a.png" }));
  assert.equal(page.$("#av-fallback").style.display, "none");
  page.$("#av-image").dispatchEvent(new page.window.Event("error"));
  assert.deepEqual([page.$("#av-image").style.display, page.$("#av-fallback").style.display], ["none", ""]);
  page.$("#av-image").dispatchEvent(new page.window.Event("load"));
  assert.deepEqual([page.$("#av-image").style.display, page.$("#av-fallback").style.display], ["", "none"]);

  page = await load(m.avatar({ src: "/b.png" }), { before: (w) => complete(w, false) });
  assert.deepEqual([page.$("#av-image").style.display, page.$("#av-fallback").style.display], ["none", ""]);
  page = await load(m.avatar({ src: "/c.png" }), { before: (w) => complete(w, true) });
  assert.equal(page.$("#av-fallback").style.display, "none");
  page = await load(m.avatar({ src: "/d.png", fallback: false }));
  page.$("#av-image").dispatchEvent(new page.window.Event("error"));
  assert.equal(page.$("#av-image").style.display, "");
});
