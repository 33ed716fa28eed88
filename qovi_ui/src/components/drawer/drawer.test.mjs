// Drawers on the markup the component writes: opening and closing, drags and their release
// thresholds, touch.
import assert from "node:assert/strict";
import { test } from "node:test";
import { box, load, placeInContent, sample } from "../../../runtime/test/harness.mjs";

// A page of the drawer from `direction` (and `extra` markup after it), with the drawer's
// parts as `page.d`.
async function drawer(direction = "bottom", extra = "") {
  const page = await load(sample(`drawer/${direction}`) + extra);
  const root = page.$("[data-drawer-root]");
  const q = (selector) => root.querySelector(selector);
  page.d = {
    root,
    trigger: q("[data-drawer-trigger]"),
    portal: q("[data-drawer-portal]"),
    overlay: q("[data-drawer-overlay]"),
    content: q("[data-drawer-content]"),
    handle: q("[data-drawer-handle]"),
    done: q("#done"),
  };
  return page;
}

// A drawer `size` px high (or wide), opened, with a press on its handle at (100, 100).
async function openDrawer(direction = "bottom", size = 400) {
  const page = await drawer(direction);
  box(page.d.content, { width: size, height: size });
  page.click(page.d.trigger);
  page.fire(page.d.handle, "mousedown", { clientX: 100, clientY: 100 });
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
    const content = page.d.content;
    assert.equal(content.style.transition, "none", c.name);
    page.clock.advance(c.ms);
    page.fire(page.document.body, "mousemove", { clientX: 100, clientY: 100 + c.dy });
    assert.equal(content.style.transform, `translateY(${Math.max(c.dy, 0)}px)`, c.name);
    assert.equal(page.d.overlay.style.opacity, String(1 - Math.max(c.dy, 0) / 400), c.name);
    page.fire(page.document.body, "mouseup");
    assert.equal(content.style.transition, "transform 300ms cubic-bezier(0.32, 0.72, 0, 1)", c.name);
    if (c.closes) {
      assert.equal(content.style.transform, "translateY(100%)", c.name);
      assert.equal(page.d.overlay.style.opacity, "0", c.name);
      page.transitionEnd(content);
      assert.equal(page.d.root.dataset.state, "closed", c.name);
      assert.equal(page.d.portal.style.display, "none", c.name);
      assert.equal(content.style.transform, "", c.name);
      assert.equal(page.active, page.d.trigger, c.name);
    } else {
      assert.equal(content.style.transform, "", c.name);
      page.clock.advance(350);  // no transitionend: the fallback settles it
      assert.equal(page.d.root.dataset.state, "open", c.name);
      assert.equal(content.style.transition, "", c.name);
      assert.equal(page.d.overlay.style.transition, "", c.name);
    }
  }
});

test("left drawer: a drag to the left past a quarter closes, to the right it does not move", async () => {
  const page = await openDrawer("left", 300);
  page.clock.advance(1000);
  page.fire(page.document.body, "mousemove", { clientX: 160, clientY: 100 });
  assert.equal(page.d.content.style.transform, "translateX(0px)");
  page.fire(page.document.body, "mousemove", { clientX: 0, clientY: 100 });
  assert.equal(page.d.content.style.transform, "translateX(-100px)");
  page.fire(page.document.body, "mouseup");
  assert.equal(page.d.content.style.transform, "translateX(-100%)");
  page.clock.advance(350);
  assert.equal(page.d.root.dataset.state, "closed");
});

test("a press on the handle of a closed drawer starts no drag; clicks wait for a running drag", async () => {
  const page = await drawer();
  box(page.d.content, { height: 400 });
  page.fire(page.d.handle, "mousedown", { clientX: 0, clientY: 0 });
  page.fire(page.document.body, "mousemove", { clientX: 0, clientY: 200 });
  assert.equal(page.d.content.style.transform, "");
  page.click(page.d.trigger);
  page.fire(page.d.handle, "mousedown", { clientX: 0, clientY: 0 });
  page.click(page.d.done);  // ignored while dragging
  assert.equal(page.d.root.dataset.state, "open");
});

test("drawer close animation: Escape while sliding out is not consumed, reopening waits 550 ms", async () => {
  const page = await drawer("bottom", sample("popover/closed"));
  page.click(page.d.trigger);
  page.key("Escape");
  assert.equal(page.d.root.dataset.state, "closed");
  page.click(page.$("[data-popover-trigger]"));
  page.key("Escape");  // reaches the popover
  assert.equal(page.$("[data-popover-root]").dataset.state, "closed");
  page.click(page.d.trigger);
  assert.equal(page.d.root.dataset.state, "closed");
  page.clock.advance(550);
  assert.equal(page.d.portal.style.display, "none");
  page.click(page.d.trigger);
  assert.equal(page.d.root.dataset.state, "open");
});

test("touch drags follow the first touch", async () => {
  const page = await drawer("top");
  box(page.d.content, { height: 200 });
  page.click(page.d.trigger);
  const touch = (y) => [{ clientX: 0, clientY: y }];
  page.fire(page.d.handle, "touchstart", { touches: touch(300) });
  page.clock.advance(1000);
  page.fire(page.document.body, "touchmove", { touches: touch(240) });
  assert.equal(page.d.content.style.transform, "translateY(-60px)");
  page.fire(page.document.body, "touchend", { touches: [] });
  assert.equal(page.d.content.style.transform, "translateY(-100%)");
});

test("drawer: the trigger opens, the corner button and the footer button close, the panel keeps its direction", async () => {
  for (const direction of ["top", "bottom", "left", "right"]) {
    const page = await load(sample(`drawer/${direction}`));
    const root = page.$("[data-drawer-root]");
    const content = page.$("[data-drawer-content]");
    assert.equal(content.dataset.direction, direction);
    page.click(page.$("[data-drawer-trigger]"));
    assert.equal(root.dataset.state, "open");
    assert.equal(page.$("[data-drawer-portal]").style.display, "block");
    assert.equal(page.$("[data-drawer-overlay]").dataset.state, "open");
    page.click(page.$("[data-drawer-content] > button[data-drawer-close]"));
    assert.equal(root.dataset.state, "closed", direction);
    page.clock.advance(600);
    assert.equal(page.$("[data-drawer-portal]").style.display, "none");
    page.click(page.$("[data-drawer-trigger]"));
    page.click(page.$("#done"));
    assert.equal(root.dataset.state, "closed", direction);
  }
});

test("a drag that closes the drawer closes the dialog and the popover open inside it; reopened, they stay closed", async () => {
  const page = await drawer("bottom", sample("dialog/md").replace(/id="/g, 'id="inner-') + sample("popover/closed"));
  const dialog = page.$("[data-dialog-root]");
  const popover = page.$("[data-popover-root]");
  placeInContent(page.d.root, dialog, "end");
  placeInContent(page.d.root, popover, "end");
  box(page.d.content, { height: 400 });
  page.click(page.d.trigger);
  page.Qovi.Popover.open(popover);
  page.click(dialog.querySelector("[data-dialog-trigger]"));
  assert.equal(page.document.body.style.overflow, "hidden");
  page.fire(page.d.handle, "mousedown", { clientX: 100, clientY: 100 });
  page.clock.advance(1000);
  page.fire(page.document.body, "mousemove", { clientX: 100, clientY: 300 });
  page.fire(page.document.body, "mouseup");
  page.transitionEnd(page.d.content);
  for (const [name, root] of Object.entries({ drawer: page.d.root, dialog, popover })) {
    assert.equal(root.dataset.state, "closed", name);
  }
  assert.equal(page.document.body.style.overflow, "");
  assert.equal(page.active, page.d.trigger);
  page.clock.advance(350);
  page.click(page.d.trigger);
  assert.equal(dialog.dataset.state, "closed");
  assert.equal(dialog.querySelector("[data-dialog-portal]").style.display, "none");
  assert.equal(popover.querySelector("[data-popover-content]").style.display, "none");
  page.key("Escape");  // goes to the drawer, the topmost open root
  assert.equal(page.d.root.dataset.state, "closed");
});

test("a drag's release closes the drawer once, and never a drawer opened again before its late timer", async () => {
  // Opened again by its trigger once the slide has ended and closed it, or by a script while
  // the panel still slides out; each time with a dialog opened inside.
  const reopenings = {
    "after the visible close": (page) => {
      page.transitionEnd(page.d.content);
      assert.equal(page.d.root.dataset.state, "closed");
      assert.equal(page.d.portal.style.display, "none");
      page.click(page.d.trigger);
    },
    "while the panel slides out": (page) => {
      page.Qovi.Drawer.open(page.d.root);
      assert.equal(page.d.content.style.animation, "");  // it slides in again at once
    },
  };
  for (const [name, reopen] of Object.entries(reopenings)) {
    const page = await drawer("bottom", sample("dialog/md").replace(/id="/g, 'id="inner-'));
    const dialog = page.$("[data-dialog-root]");
    placeInContent(page.d.root, dialog, "end");
    box(page.d.content, { height: 400 });
    page.click(page.d.trigger);
    page.fire(page.d.handle, "mousedown", { clientX: 100, clientY: 100 });
    page.clock.advance(1000);
    page.fire(page.document.body, "mousemove", { clientX: 100, clientY: 300 });
    page.fire(page.document.body, "mouseup");
    page.clock.advance(340);
    reopen(page);
    page.click(dialog.querySelector("[data-dialog-trigger]"));
    page.clock.frame();
    page.clock.advance(20);  // the late timer
    page.transitionEnd(page.d.content);
    for (const [part, el] of Object.entries({ drawer: page.d.root, dialog })) {
      assert.equal(el.dataset.state, "open", `${name}: ${part}`);
    }
    assert.equal(page.d.portal.style.display, "block", name);
    assert.equal(page.d.content.style.transform, "", name);
    assert.equal(page.active, dialog.querySelector("[data-dialog-content]"), name);
    assert.equal(page.document.body.style.overflow, "hidden", name);
  }
  // Closed by the slide's end, the late timer does not focus the trigger a second time.
  const page = await openDrawer();
  page.clock.advance(1000);
  page.fire(page.document.body, "mousemove", { clientX: 100, clientY: 300 });
  page.fire(page.document.body, "mouseup");
  page.transitionEnd(page.d.content);
  assert.equal(page.active, page.d.trigger);
  page.d.trigger.blur();
  page.clock.advance(350);
  assert.equal(page.active, page.document.body);
});

// Pulls the handle of an opened drawer from (100, 100) down by `dy` over `ms` and releases.
function pull(page, dy, ms) {
  page.clock.advance(ms);
  page.fire(page.document.body, "mousemove", { clientX: 100, clientY: 100 + dy });
  page.fire(page.document.body, "mouseup");
}

test("a spring-back keeps the slide animation off until the drawer closes; closing and reopening slide again", async () => {
  const settles = {
    "by its transition's end": (page) => page.transitionEnd(page.d.content),
    "by the fallback": (page) => page.clock.advance(350),
  };
  for (const [name, settle] of Object.entries(settles)) {
    const page = await openDrawer();
    const content = page.d.content;
    pull(page, 60, 1000);
    settle(page);
    assert.equal(content.style.transition, "", name);
    assert.equal(content.style.transform, "", name);
    assert.equal(content.style.animation, "none", `${name}: the entrance does not play again`);
    page.clock.advance(1000);
    assert.equal(content.style.animation, "none", name);
    page.key("Escape");
    assert.equal(content.style.animation, "", `${name}: the slide-out plays`);
    page.animationEnd(content);
    assert.equal(page.d.portal.style.display, "none", name);
    page.click(page.d.trigger);
    assert.equal(content.style.animation, "", `${name}: the entrance plays`);
  }
  // Closed by a drag after a spring-back, the drawer slides in when opened again.
  const page = await openDrawer();
  pull(page, 60, 1000);
  page.transitionEnd(page.d.content);
  page.fire(page.d.handle, "mousedown", { clientX: 100, clientY: 100 });
  pull(page, 300, 1000);
  page.transitionEnd(page.d.content);
  assert.equal(page.d.root.dataset.state, "closed");
  page.click(page.d.trigger);
  assert.equal(page.d.content.style.animation, "");
});

test("a drag begun 0, 100 or 250 ms after a spring-back follows the pointer: the first release's settle never runs into it", async () => {
  for (const gap of [0, 100, 250]) {
    const page = await openDrawer();
    const content = page.d.content;
    pull(page, 60, 1000);
    page.clock.advance(gap);
    page.fire(page.d.handle, "mousedown", { clientX: 100, clientY: 100 });
    for (let step = 1; step <= 8; step++) {
      page.clock.advance(60);  // past the first release's 350 ms
      if (step === 4) page.transitionEnd(content);  // the spring-back's, cut short by the press
      page.fire(page.document.body, "mousemove", { clientX: 100, clientY: 100 + 10 * step });
      const at = `${gap} ms, step ${step}`;
      assert.equal(content.style.transform, `translateY(${10 * step}px)`, at);
      assert.equal(content.style.transition, "none", at);
      assert.equal(content.style.animation, "none", at);
    }
    page.fire(page.document.body, "mouseup");
    assert.equal(content.style.transition, "transform 300ms cubic-bezier(0.32, 0.72, 0, 1)");
    page.clock.advance(349);
    assert.equal(content.style.transition, "transform 300ms cubic-bezier(0.32, 0.72, 0, 1)", `${gap} ms: its own settle`);
    page.clock.advance(1);
    assert.equal(content.style.transition, "", `${gap} ms`);
    assert.equal(page.d.root.dataset.state, "open", `${gap} ms`);
  }
});

test("a release settles on the end of the panel's own transition, not of one inside it", async () => {
  const page = await openDrawer();
  pull(page, 300, 1000);
  page.transitionEnd(page.d.handle);
  assert.equal(page.d.root.dataset.state, "open");
  assert.equal(page.d.content.style.transform, "translateY(100%)");
  page.transitionEnd(page.d.content);
  assert.equal(page.d.root.dataset.state, "closed");
});

test("a press on the handle while a release slides the drawer out closes it at once and starts no drag", async () => {
  const page = await openDrawer();
  pull(page, 300, 1000);
  page.clock.advance(100);
  page.fire(page.d.handle, "mousedown", { clientX: 100, clientY: 400 });
  assert.equal(page.d.root.dataset.state, "closed");
  assert.equal(page.d.portal.style.display, "none");
  assert.equal(page.active, page.d.trigger);
  page.fire(page.document.body, "mousemove", { clientX: 100, clientY: 450 });
  assert.equal(page.d.content.style.transform, "");
  page.d.trigger.blur();
  page.clock.advance(1000);  // the release's own timer is gone
  assert.equal(page.active, page.document.body);
});

// The component's handle, 100 × 8 px, at `left`, `top` while the panel rests, moved with the
// panel's inline translation as the browser would lay it out.
function handleFollowsPanel(page, left, top) {
  page.d.handle.getBoundingClientRect = () => {
    const shift = /translate([XY])\((-?[\d.]+)px\)/.exec(page.d.content.style.transform);
    const dx = shift && shift[1] === "X" ? Number(shift[2]) : 0;
    const dy = shift && shift[1] === "Y" ? Number(shift[2]) : 0;
    return { left: left + dx, top: top + dy, right: left + 100 + dx, bottom: top + 8 + dy, width: 100, height: 8 };
  };
}

// A drawer 400 px each way, opened, its handle pulled 20 px towards its edge from the handle's
// middle and released, so that it springs back. Returns the page and where the pointer was
// at the release: where the handle was then.
async function springBack20(direction) {
  const page = await drawer(direction);
  box(page.d.content, { width: 400, height: 400 });
  page.click(page.d.trigger);
  const top = direction === "top" ? 376 : 16;  // a top drawer's handle follows the children
  handleFollowsPanel(page, 150, top);
  const press = { clientX: 200, clientY: top + 4 };
  const towardsEdge = { bottom: [0, 20], top: [0, -20], right: [20, 0], left: [-20, 0] }[direction];
  const released = { clientX: press.clientX + towardsEdge[0], clientY: press.clientY + towardsEdge[1] };
  page.fire(page.d.handle, "mousedown", press);
  page.clock.advance(1000);
  page.fire(page.document.body, "mousemove", released);
  page.fire(page.document.body, "mouseup");
  assert.equal(page.d.content.style.transform, "", `${direction}: it springs back`);
  return { page, released, towardsEdge };
}

test("a press where the handle was at a spring-back's release drags the drawer, in each direction", async () => {
  // The browser met the press with the panel moved on: the press hits the panel, not the
  // handle, which now rests at its open place.
  for (const direction of ["bottom", "top", "left", "right"]) {
    const { page, released, towardsEdge } = await springBack20(direction);
    page.clock.advance(50);
    page.fire(page.d.content, "mousedown", released);
    page.clock.advance(1000);
    const [dx, dy] = towardsEdge.map((d) => d * 10);
    page.fire(page.document.body, "mousemove", { clientX: released.clientX + dx, clientY: released.clientY + dy });
    const axis = direction === "top" || direction === "bottom" ? "Y" : "X";
    assert.equal(page.d.content.style.transform, `translate${axis}(${dx || dy}px)`, direction);
    page.fire(page.document.body, "mouseup");  // 200 of 400 px: it closes
    page.transitionEnd(page.d.content);
    assert.equal(page.d.root.dataset.state, "closed", direction);
  }
});

test("a press on the panel off the handle's path, or once the spring-back has settled, starts no drag", async () => {
  const presses = {
    "beside the path": { clientX: 140, clientY: 40 },
    "past where the handle was": { clientX: 200, clientY: 50 },
    "on the path after the settle": { clientX: 200, clientY: 40, after: 350 },
  };
  for (const [name, { after = 0, ...at }] of Object.entries(presses)) {
    const { page } = await springBack20("bottom");
    page.clock.advance(after);
    page.fire(page.d.content, "mousedown", at);
    page.fire(page.document.body, "mousemove", { clientX: at.clientX, clientY: at.clientY + 200 });
    assert.equal(page.d.content.style.transform, "", name);
    assert.equal(page.Qovi.Drawer.dragState.isDragging, false, name);
  }
});

test("a press on a control or a label on the handle's path is the control's; on the panel's other parts it drags", async () => {
  // Each markup goes at the top of the panel; the press falls on `at` (its first match, or
  // one inside the open shadow root the markup's `[data-host]` gets) where the handle was.
  const presses = [
    { name: "a button", markup: "<button>Save</button>", at: "button", drags: false },
    { name: "the text of a button", markup: "<button><span>Save</span></button>", at: "span", drags: false },
    { name: "a text field", markup: "<input>", at: "input", drags: false },
    { name: "a textarea", markup: "<textarea></textarea>", at: "textarea", drags: false },
    { name: "a select", markup: "<select><option>A</option></select>", at: "select", drags: false },
    { name: "a link", markup: '<a href="#next">Next</a>', at: "a", drags: false },
    { name: "a label", markup: "<label><b>Name</b> <input></label>", at: "b", drags: false },
    { name: "an element the focus can reach", markup: '<div tabindex="-1">Note</div>', at: "div", drags: false },
    { name: "editable text", markup: "<div contenteditable><p>Draft</p></div>", at: "p", drags: false },
    { name: "a button in an open shadow root", markup: "<div data-host></div>", at: "button", drags: false },
    { name: "a paragraph", markup: "<p>Drag me</p>", at: "p", drags: true },
    { name: "a disabled button", markup: "<button disabled>Save</button>", at: "button", drags: true },
    { name: "text that is not editable", markup: '<div contenteditable="false"><p>Fixed</p></div>', at: "p", drags: true },
  ];
  for (const { name, markup, at, drags } of presses) {
    const { page, released } = await springBack20("bottom");
    const holder = page.document.createElement("div");
    holder.innerHTML = markup;
    page.d.content.prepend(holder);
    let scope = holder;
    const host = holder.querySelector("[data-host]");
    if (host) {
      scope = host.attachShadow({ mode: "open" });
      scope.innerHTML = "<button>Inside</button>";
    }
    page.clock.advance(50);
    const press = new page.window.MouseEvent("mousedown", { bubbles: true, composed: true, cancelable: true, ...released });
    scope.querySelector(at).dispatchEvent(press);
    page.fire(page.document.body, "mousemove", { clientX: released.clientX, clientY: released.clientY + 200 });
    assert.equal(press.defaultPrevented, drags, name);
    assert.equal(page.Qovi.Drawer.dragState.isDragging, drags, name);
    assert.equal(page.d.content.style.transform, drags ? "translateY(200px)" : "", name);
    page.fire(page.document.body, "mouseup");
  }
});
