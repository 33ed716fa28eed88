// Carousels on the markup the component writes: steps by the viewport, keys by orientation.
import assert from "node:assert/strict";
import { test } from "node:test";
import { box, load, sample } from "../../../runtime/test/harness.mjs";

// The named carousel sample, its viewport `viewport` px wide, with items of `item` px laid
// out at their track positions; moving the track moves the items' boxes with it.
async function carousel(name = "five", { viewport = 300, item = 100 } = {}) {
  const page = await load(sample(`carousel/${name}`));
  const vertical = page.$("[data-carousel]").dataset.orientation === "vertical";
  const content = page.$("[data-carousel-content]");
  const track = content.firstElementChild;
  const items = page.$$("[data-carousel-item]");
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
  box(content, vertical ? { height: viewport, width: 100 } : { width: viewport, height: 100 });
  place(track, 0, items.length * item);
  items.forEach((el, i) => place(el, i * item, item));
  page.clock.frame();
  page.shift = shift;
  page.track = track;
  page.prev = page.$("[data-carousel-previous]");
  page.next = page.$("[data-carousel-next]");
  page.buttons = () => [page.prev.disabled, page.next.disabled];
  return page;
}

test("carousel steps by one viewport and stops at the last start", async () => {
  const page = await carousel();
  assert.deepEqual(page.buttons(), [true, false]);
  page.click(page.next);
  assert.equal(page.shift(), -200);
  assert.equal(page.track.style.transition, "transform 300ms ease");
  assert.deepEqual(page.buttons(), [false, true]);
  page.click(page.next);
  assert.equal(page.shift(), -200);
  page.click(page.prev);
  assert.equal(page.shift(), 0);

  const wide = await carousel("five", { item: 300 });
  for (let i = 0; i < 4; i++) wide.click(wide.next);
  assert.equal(wide.shift(), -1200);
  assert.deepEqual(wide.buttons(), [false, true]);

  const fits = await carousel("three");
  assert.deepEqual(fits.buttons(), [true, true]);
});

test("carousel keys follow the orientation; a vertical one passes the horizontal arrows on", async () => {
  const page = await carousel("vertical", { viewport: 100 });
  page.next.focus();
  assert.equal(page.key("ArrowDown").defaultPrevented, true);
  assert.equal(page.track.style.transform, "translate3d(0, -100px, 0)");
  let reached = false;
  page.Qovi.Calendar.handleKeydown = () => (reached = true, false);
  assert.equal(page.key("ArrowRight").defaultPrevented, false);
  assert.equal(reached, true);
});
