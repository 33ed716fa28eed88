// Dialogs (dialog, sheet) and drawers: opening, closing, scroll lock, focus trap, drags.
import assert from "node:assert/strict";
import { test } from "node:test";
import { box, load } from "./harness.mjs";
import * as m from "./markup.mjs";

const body = `<button id="before">before</button><input id="in-dialog-field">`;

test("opening shows the portal, locks scrolling and focuses the content on the next frame", async () => {
  const page = await load(m.dialog());
  page.click(page.$("#d-trigger"));
  for (const id of ["#d", "#d-portal", "#d-content", "#d-overlay"]) assert.equal(page.$(id).dataset.state, "open", id);
  assert.equal(page.$("#d-portal").style.display, "block");
  assert.equal(page.document.body.style.overflow, "hidden");
  assert.notEqual(page.active, page.$("#d-content"));
  page.clock.frame();
  assert.equal(page.active, page.$("#d-content"));
});

test("a click on the content does not close; a click on the overlay itself does", async () => {
  const page = await load(m.dialog({ body }));
  page.click(page.$("#d-trigger"));
  page.click(page.$("#d-content"));
  assert.equal(page.$("#d").dataset.state, "open");
  page.click(page.$("#d-overlay"));
  assert.equal(page.$("#d").dataset.state, "closed");
  assert.equal(page.document.body.style.overflow, "");
  assert.equal(page.active, page.$("#d-trigger"));
  assert.equal(page.$("#d-portal").style.display, "block");  // until the animation ends
  page.animationEnd(page.$("#d-content"));
  assert.equal(page.$("#d-portal").style.display, "none");
});

test("reopening is refused until the hide animation ends or 200 ms pass", async () => {
  const page = await load(m.dialog());
  page.click(page.$("#d-trigger"));
  page.click(page.$("#d-close"));
  page.clock.advance(150);
  const click = page.click(page.$("#d-trigger"));
  assert.equal(page.$("#d").dataset.state, "closed");
  assert.equal(click.defaultPrevented, false);
  page.clock.advance(50);
  assert.equal(page.$("#d-portal").style.display, "none");
  page.click(page.$("#d-trigger"));
  assert.equal(page.$("#d").dataset.state, "open");
});

test("two open dialogs: Escape closes the first in the document; scrolling comes back with the last close", async () => {
  const page = await load(m.dialog({ id: "one" }) + m.dialog({ id: "two", sheet: true }) + m.drawer());
  page.click(page.$("#one-trigger"));
  page.click(page.$("#two-trigger"));
  page.key("Escape");
  assert.equal(page.$("#one").dataset.state, "closed");
  assert.equal(page.$("#two").dataset.state, "open");
  assert.equal(page.document.body.style.overflow, "hidden");  // the second still covers the page
  page.key("Escape");
  assert.equal(page.$("#two").dataset.state, "closed");
  assert.equal(page.document.body.style.overflow, "");
  assert.equal(page.key("Escape").defaultPrevented, false);
  // A dialog and a drawer: closing either leaves the lock while the other is open, by any path.
  const closes = [
    ["dialog by its close button", (p) => p.click(p.$("#one-close")), "#dr"],
    ["drawer by its close button", (p) => p.click(p.$("#dr-close")), "#one"],
    ["drawer after a drag", (p) => p.Qovi.Drawer.closeInternal(p.$("#dr")), "#one"],
  ];
  for (const [name, close, stillOpen] of closes) {
    const both = await load(m.dialog({ id: "one" }) + m.drawer());
    both.click(both.$("#dr-trigger"));
    both.click(both.$("#one-trigger"));
    close(both);
    assert.equal(both.$(stillOpen).dataset.state, "open", name);
    assert.equal(both.document.body.style.overflow, "hidden", name);
  }
});

test("focus trap: Tab wraps at the ends, Shift+Tab from the content itself is left alone", async () => {
  const page = await load(m.dialog({ body }));
  page.click(page.$("#d-trigger"));
  page.clock.frame();
  assert.equal(page.key("Tab", { shiftKey: true }).defaultPrevented, false);  // the content has focus
  page.$("#d-close").focus();
  assert.equal(page.key("Tab").defaultPrevented, true);
  assert.equal(page.active, page.$("#before"));
  assert.equal(page.key("Tab", { shiftKey: true }).defaultPrevented, true);
  assert.equal(page.active, page.$("#d-close"));
  page.$("#in-dialog-field").focus();
  assert.equal(page.key("Tab").defaultPrevented, false);
});

test("a dialog without focusable elements consumes Tab without preventing it", async () => {
  const page = await load(
    `<div data-dialog-root="" data-state="closed"><button data-dialog-trigger="" id="t">o</button>` +
      `<div data-dialog-portal="" style="display: none;"><div data-dialog-content="" tabindex="-1">text</div></div></div>` +
      m.tabs()
  );
  page.click(page.$("#t"));
  let offered = false;
  page.Qovi.Tabs.handleKeydown = () => (offered = true);
  assert.equal(page.key("Tab").defaultPrevented, false);
  assert.equal(offered, false);
});

test("incomplete roots consume their trigger clicks and do nothing", async () => {
  const page = await load(
    `<button data-dialog-trigger="" id="loose">x</button>` +
      `<div data-dialog-root="" data-state="closed" id="r"><button data-dialog-trigger="" id="t">o</button></div>` +
      m.toggle({ id: "tg" })
  );
  let reached = 0;
  page.Qovi.Drawer.handleClick = () => (reached++, false);
  page.click(page.$("#loose"));
  page.click(page.$("#t"));
  assert.equal(page.$("#r").dataset.state, "closed");
  assert.equal(reached, 0);
});

// A bottom drawer 400 px high, opened, with a press on its handle at y = 100.
async function openDrawer(direction = "bottom", size = 400) {
  const page = await load(m.drawer({ direction }));
  box(page.$("#dr-content"), { width: size, height: size });
  page.click(page.$("#dr-trigger"));
  page.fire(page.$("#dr-handle"), "mousedown", { clientX: 100, clientY: 100 });
  return page;
}

test("drawer releases: distance and speed thresholds towards the edge", async () => {
  const cases = [
    { name: "120 px in 1 s closes (progress 0.3)", dy: 120, ms: 1000, closes: true },
    { name: "80 px in 100 ms closes as a flick (800 px/s)", dy: 80, ms: 100, closes: true },
    { name: "80 px in 400 ms springs back (200 px/s)", dy: 80, ms: 400, closes: false },
    { name: "a fast move upwards springs back", dy: -150, ms: 50, closes: false },
  ];
  for (const c of cases) {
    const page = await openDrawer();
    const content = page.$("#dr-content");
    assert.equal(content.style.transition, "none", c.name);
    page.clock.advance(c.ms);
    page.fire(page.document.body, "mousemove", { clientX: 100, clientY: 100 + c.dy });
    assert.equal(content.style.transform, `translateY(${Math.max(c.dy, 0)}px)`, c.name);
    assert.equal(page.$("#dr-overlay").style.opacity, String(1 - Math.max(c.dy, 0) / 400), c.name);
    page.fire(page.document.body, "mouseup");
    assert.equal(content.style.transition, "transform 300ms cubic-bezier(0.32, 0.72, 0, 1)", c.name);
    if (c.closes) {
      assert.equal(content.style.transform, "translateY(100%)", c.name);
      assert.equal(page.$("#dr-overlay").style.opacity, "0", c.name);
      page.transitionEnd(content);
      assert.equal(page.$("#dr").dataset.state, "closed", c.name);
      assert.equal(page.$("#dr-portal").style.display, "none", c.name);
      assert.equal(content.style.transform, "", c.name);
      assert.equal(page.active, page.$("#dr-trigger"), c.name);
    } else {
      assert.equal(content.style.transform, "", c.name);
      page.clock.advance(350);  // no transitionend: the fallback settles it
      assert.equal(page.$("#dr").dataset.state, "open", c.name);
      assert.equal(content.style.transition, "", c.name);
      assert.equal(page.$("#dr-overlay").style.transition, "", c.name);
    }
  }
});

test("left drawer: a drag to the left past a quarter closes, to the right it does not move", async () => {
  const page = await openDrawer("left", 300);
  page.clock.advance(1000);
  page.fire(page.document.body, "mousemove", { clientX: 160, clientY: 100 });
  assert.equal(page.$("#dr-content").style.transform, "translateX(0px)");
  page.fire(page.document.body, "mousemove", { clientX: 0, clientY: 100 });
  assert.equal(page.$("#dr-content").style.transform, "translateX(-100px)");
  page.fire(page.document.body, "mouseup");
  assert.equal(page.$("#dr-content").style.transform, "translateX(-100%)");
  page.clock.advance(350);
  assert.equal(page.$("#dr").dataset.state, "closed");
});

test("a press on the handle of a closed drawer starts no drag; clicks wait for a running drag", async () => {
  const page = await load(m.drawer());
  box(page.$("#dr-content"), { height: 400 });
  page.fire(page.$("#dr-handle"), "mousedown", { clientX: 0, clientY: 0 });
  page.fire(page.document.body, "mousemove", { clientX: 0, clientY: 200 });
  assert.equal(page.$("#dr-content").style.transform, "");
  page.click(page.$("#dr-trigger"));
  page.fire(page.$("#dr-handle"), "mousedown", { clientX: 0, clientY: 0 });
  page.click(page.$("#dr-close"));  // ignored while dragging
  assert.equal(page.$("#dr").dataset.state, "open");
});

test("drawer close animation: Escape while sliding out is not consumed, reopening waits 550 ms", async () => {
  const page = await load(m.drawer() + m.popover());
  page.click(page.$("#dr-trigger"));
  page.key("Escape");
  assert.equal(page.$("#dr").dataset.state, "closed");
  page.click(page.$("#p-trigger"));
  page.key("Escape");  // reaches the popover
  assert.equal(page.$("#p").dataset.state, "closed");
  page.click(page.$("#dr-trigger"));
  assert.equal(page.$("#dr").dataset.state, "closed");
  page.clock.advance(550);
  assert.equal(page.$("#dr-portal").style.display, "none");
  page.click(page.$("#dr-trigger"));
  assert.equal(page.$("#dr").dataset.state, "open");
});

test("touch drags follow the first touch", async () => {
  const page = await load(m.drawer({ direction: "top" }));
  box(page.$("#dr-content"), { height: 200 });
  page.click(page.$("#dr-trigger"));
  const touch = (y) => [{ clientX: 0, clientY: y }];
  page.fire(page.$("#dr-handle"), "touchstart", { touches: touch(300) });
  page.clock.advance(1000);
  page.fire(page.document.body, "touchmove", { touches: touch(240) });
  assert.equal(page.$("#dr-content").style.transform, "translateY(-60px)");
  page.fire(page.document.body, "touchend", { touches: [] });
  assert.equal(page.$("#dr-content").style.transform, "translateY(-100%)");
});
