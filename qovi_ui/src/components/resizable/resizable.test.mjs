// Resizable panels on the markup the component writes: drags, bounds, keys and orientation.
import assert from "node:assert/strict";
import { test } from "node:test";
import { box, load, sample } from "../../../runtime/test/harness.mjs";

// A 1000 px group of two panels of 500 px each (left to right, or top to bottom), from the
// named sample; `maxFirst` gives the first panel a largest size, which the runtime honours
// in drags although no panel writes one.
async function panels(name = "horizontal", { maxFirst } = {}) {
  const before = maxFirst
    ? (w) => w.document.querySelector('[data-slot="resizable-panel"]').setAttribute("data-max-size", String(maxFirst))
    : undefined;
  const page = await load(sample(`resizable/${name}`), { before });
  const group = page.$('[data-slot="resizable-panel-group"]');
  const [p0, p1] = page.$$('[data-slot="resizable-panel"]');
  const handle = page.$('[data-slot="resizable-handle"]');
  const vertical = group.dataset.orientation === "vertical";
  const lay = (el, start, length) =>
    box(el, vertical ? { height: length, top: start, width: 100 } : { width: length, left: start, height: 100 });
  lay(group, 0, 1000);
  lay(p0, 0, 500);
  lay(p1, 500, 500);
  Object.assign(page, { group, p0, p1, handle });
  page.drag = (from, to) => {
    const at = (v) => (vertical ? { clientX: 0, clientY: v } : { clientX: v, clientY: 0 });
    page.fire(handle, "mousedown", at(from));
    page.fire(page.document.body, "mousemove", at(to));
  };
  page.flex = () => [p0.style.flex, p1.style.flex];
  page.sizes = () => [p0.dataset.panelSize, p1.dataset.panelSize];
  return page;
}

test("dragging 100 px right splits 60/40", async () => {
  const page = await panels();
  page.drag(500, 600);
  assert.deepEqual(page.flex(), ["60 1 0%", "40 1 0%"]);
  assert.deepEqual(page.sizes(), ["60", "40"]);
  assert.equal(page.handle.dataset.dragging, "true");
  assert.equal(page.document.body.style.cursor, "col-resize");
  page.fire(page.document.body, "mouseup");
  assert.equal(page.handle.hasAttribute("data-dragging"), false);
  assert.equal(page.document.body.style.cursor, "");
  page.fire(page.document.body, "mousemove", { clientX: 900, clientY: 0 });
  assert.deepEqual(page.sizes(), ["60", "40"]);
});

test("minimum and maximum sizes bound drags; keys honour only the minimum", async () => {
  let page = await panels("min-sizes");
  page.drag(500, 900);
  assert.deepEqual(page.sizes(), ["80", "20"]);
  page = await panels("horizontal", { maxFirst: 70 });
  page.drag(500, 900);
  assert.deepEqual(page.sizes(), ["70", "30"]);
  page = await panels("horizontal", { maxFirst: 70 });
  page.handle.focus();
  page.key("End");
  assert.deepEqual(page.flex(), ["100 1 0%", "0 1 0%"]);
  page = await panels("min-sizes");
  page.handle.focus();
  assert.equal(page.key("Home").defaultPrevented, true);
  assert.deepEqual(page.flex(), ["10 1 0%", "90 1 0%"]);
  assert.equal(page.p0.dataset.panelSize, "50");  // keys leave the written size as it is
});

test("arrow keys move the boundary by 1% in either orientation", async () => {
  for (const key of ["ArrowRight", "ArrowDown"]) {
    const page = await panels();
    page.handle.focus();
    page.key(key);
    assert.deepEqual(page.flex(), ["51 1 0%", "49 1 0%"], key);
  }
  const page = await panels();
  page.handle.focus();
  assert.equal(page.key("a").defaultPrevented, false);
});

test("a vertical drag sets the row-resize cursor; a second init installs nothing", async () => {
  const page = await panels("vertical");
  page.Qovi.Resizable.init(page.group);
  page.drag(500, 400);
  assert.equal(page.document.body.style.cursor, "row-resize");
  assert.deepEqual(page.sizes(), ["40", "60"]);
  page.handle.focus();
  page.fire(page.document.body, "mouseup");
  page.key("ArrowUp");
  assert.deepEqual(page.flex(), ["49 1 0%", "51 1 0%"]);  // one step, not two
});

test("resizable: a handle's keys move its boundary, bounded by the panel's minimum, in a nested group too", async () => {
  const page = await load(sample("resizable/nested"));
  const panelsOf = (group) => [...group.children].filter((c) => c.dataset.slot === "resizable-panel");
  const [outerGroup, innerGroup] = page.$$('[data-slot="resizable-panel-group"]');
  const outer = panelsOf(outerGroup);
  const inner = panelsOf(innerGroup);
  // The layout the runtime measures: 1000 px wide, 30/70; the nested group 500 px high, 60/40.
  box(outerGroup, { width: 1000, height: 500 });
  box(outer[0], { width: 300, height: 500 });
  box(outer[1], { width: 700, height: 500, left: 300 });
  box(innerGroup, { width: 700, height: 500, left: 300 });
  box(inner[0], { width: 700, height: 300, left: 300 });
  box(inner[1], { width: 700, height: 200, left: 300, top: 300 });
  page.$("#h1").focus();
  page.key("ArrowRight");
  assert.deepEqual(outer.map((p) => p.style.flex), ["31 1 0%", "69 1 0%"]);
  page.key("Home");
  assert.deepEqual(outer.map((p) => p.style.flex), ["15 1 0%", "85 1 0%"]);
  page.$("#h2").focus();
  page.key("ArrowDown");
  assert.deepEqual(inner.map((p) => p.style.flex), ["61 1 0%", "39 1 0%"]);
});
