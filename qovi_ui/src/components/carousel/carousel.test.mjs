// Carousels: steps by the viewport, keys by orientation.
import assert from "node:assert/strict";
import { test } from "node:test";
import { box, load } from "../../../runtime/test/harness.mjs";
import * as m from "../../../runtime/test/markup.mjs";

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
