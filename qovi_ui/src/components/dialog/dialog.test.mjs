// The dialog family (dialog, alert dialog, sheet) on the markup the components write:
// opening, closing, scroll lock, focus trap.
import assert from "node:assert/strict";
import { test } from "node:test";
import { load, placeInContent, sample } from "../../../runtime/test/harness.mjs";
import { TAB_STOP_CASES, expectedStops, tabRank } from "../../../runtime/test/tab_stops.mjs";

// The parts of a modal root: the dialog family's, or the drawer's with `family` "drawer".
function modal(root, family = "dialog") {
  const q = (s) => root.querySelector(s);
  return {
    root,
    trigger: q(`[data-${family}-trigger]`),
    portal: q(`[data-${family}-portal]`),
    overlay: q(`[data-${family}-overlay]`),
    content: q(`[data-${family}-content], [data-sheet-content]`),
    done: q("#done"),
    corner: q(`[data-${family}-content] > button[data-${family}-close]`),
  };
}

// A page of the named samples (of this family unless named "drawer/..."), with their parts
// in document order.
async function modals(...names) {
  const page = await load(names.map((n) => sample(n.includes("/") ? n : `dialog/${n}`)).join(""));
  page.roots = page.$$("[data-dialog-root], [data-drawer-root]").map((r) =>
    modal(r, r.hasAttribute("data-drawer-root") ? "drawer" : "dialog")
  );
  return page;
}

test("opening shows the portal, locks scrolling and focuses the content on the next frame", async () => {
  const page = await modals("md");
  const [d] = page.roots;
  page.click(d.trigger);
  for (const part of ["root", "portal", "content", "overlay"]) assert.equal(d[part].dataset.state, "open", part);
  assert.equal(d.portal.style.display, "block");
  assert.equal(page.document.body.style.overflow, "hidden");
  assert.notEqual(page.active, d.content);
  page.clock.frame();
  assert.equal(page.active, d.content);
});

test("a click on the content does not close; a click on the overlay itself does", async () => {
  const page = await modals("md");
  const [d] = page.roots;
  page.click(d.trigger);
  page.click(d.content);
  assert.equal(d.root.dataset.state, "open");
  page.click(d.overlay);
  assert.equal(d.root.dataset.state, "closed");
  assert.equal(page.document.body.style.overflow, "");
  assert.equal(page.active, d.trigger);
  assert.equal(d.portal.style.display, "block");  // until the animation ends
  page.animationEnd(d.content);
  assert.equal(d.portal.style.display, "none");
});

test("reopening is refused until the hide animation ends or 200 ms pass", async () => {
  const page = await modals("md");
  const [d] = page.roots;
  page.click(d.trigger);
  page.click(d.done);
  page.clock.advance(150);
  const click = page.click(d.trigger);
  assert.equal(d.root.dataset.state, "closed");
  assert.equal(click.defaultPrevented, false);
  page.clock.advance(50);
  assert.equal(d.portal.style.display, "none");
  page.click(d.trigger);
  assert.equal(d.root.dataset.state, "open");
});

test("two open dialogs: Escape closes the one drawn on top; scrolling comes back with the last close", async () => {
  const page = await modals("md", "sheet/right", "drawer/bottom");
  const [one, two] = page.roots;
  page.click(one.trigger);
  page.click(two.trigger);
  page.key("Escape");
  assert.equal(two.root.dataset.state, "closed");
  assert.equal(one.root.dataset.state, "open");
  assert.equal(page.document.body.style.overflow, "hidden");  // the first still covers the page
  page.key("Escape");
  assert.equal(one.root.dataset.state, "closed");
  assert.equal(page.document.body.style.overflow, "");
  assert.equal(page.key("Escape").defaultPrevented, false);
  // A dialog and a drawer: closing either leaves the lock while the other is open, by any path.
  const closes = [
    ["dialog by its close button", (p, d) => p.click(d.done), 1],
    ["drawer by its close button", (p, d, dr) => p.click(dr.done), 0],
    ["drawer after a drag", (p, d, dr) => p.Qovi.Drawer.closeInternal(dr.root), 0],
  ];
  for (const [name, close, stillOpen] of closes) {
    const both = await modals("md", "drawer/bottom");
    const [d, dr] = both.roots;
    both.click(dr.trigger);
    both.click(d.trigger);
    close(both, d, dr);
    assert.equal(both.roots[stillOpen].root.dataset.state, "open", name);
    assert.equal(both.document.body.style.overflow, "hidden", name);
  }
});

// A page with the named sample's root nested in the content of a "dialog/md" root, next to
// its own field; the nested root's ids get an "inner-" prefix.
async function nested(inner, { innerState } = {}) {
  let markup = sample(inner.includes("/") ? inner : `dialog/${inner}`).replace(/id="/g, 'id="inner-');
  if (innerState) markup = markup.replace('data-state="closed"', `data-state="${innerState}"`);
  const outer = sample("dialog/md");
  const at = outer.indexOf('<input id="field"');
  const page = await load(outer.slice(0, at) + markup + outer.slice(at) + sample("dialog/md").replace(/id="/g, 'id="other-'));
  page.roots = page.$$("[data-dialog-root], [data-drawer-root]").map((r) =>
    modal(r, r.hasAttribute("data-drawer-root") ? "drawer" : "dialog")
  );
  return page;
}

test("nested dialogs: Escape and Tab go to the inner one, then to the outer", async () => {
  for (const inner of ["md", "sheet/right", "alert_dialog/confirm", "drawer/bottom"]) {
    const page = await nested(inner);
    const [outer, nest] = page.roots;
    page.click(outer.trigger);
    page.click(nest.trigger);
    page.clock.frame();
    assert.equal(page.active, nest.content, inner);
    // Tab wraps inside the inner content, not the outer one around it.
    const inside = controlsOf(nest.content);
    inside[inside.length - 1].focus();
    tab(page, nest.content, inside);
    assert.equal(page.active, inside[0], inner);
    page.key("Escape");
    assert.equal(nest.root.dataset.state, "closed", inner);
    assert.equal(outer.root.dataset.state, "open", inner);
    assert.equal(page.active, nest.trigger, inner);
    assert.equal(page.document.body.style.overflow, "hidden", inner);
    page.key("Escape");
    assert.equal(outer.root.dataset.state, "closed", inner);
    assert.equal(page.document.body.style.overflow, "", inner);
    assert.equal(page.key("Escape").defaultPrevented, false, inner);
  }
});

test("closing a dialog closes the dialogs open inside it; a hidden one holds no scroll lock", async () => {
  // By the outer's corner button, its overlay and the API.
  const closes = [
    ["corner button", (p, outer) => p.click(outer.content.lastElementChild)],
    ["overlay", (p, outer) => p.click(outer.overlay)],
    ["API", (p, outer) => p.Qovi.Dialog.close(outer.root)],
  ];
  for (const [name, close] of closes) {
    const page = await nested("md");
    const [outer, nest] = page.roots;
    page.click(outer.trigger);
    page.click(nest.trigger);
    close(page, outer);
    assert.equal(outer.root.dataset.state, "closed", name);
    assert.equal(nest.root.dataset.state, "closed", name);
    assert.equal(page.document.body.style.overflow, "", name);
    assert.equal(page.active, outer.trigger, name);
    page.clock.advance(250);
    assert.equal(nest.portal.style.display, "none", name);
    // Opened again, the outer shows without the inner.
    page.click(outer.trigger);
    assert.equal(nest.root.dataset.state, "closed", name);
  }
  // A root written open inside a closed one is hidden: it takes no key and holds no lock.
  const page = await nested("md", { innerState: "open" });
  const [, nest, other] = page.roots;
  assert.equal(nest.root.dataset.state, "open");
  page.click(other.trigger);
  assert.equal(page.document.body.style.overflow, "hidden");
  page.key("Escape");
  assert.equal(other.root.dataset.state, "closed");
  assert.equal(page.document.body.style.overflow, "");
  assert.equal(page.key("Escape").defaultPrevented, false);
  assert.equal(nest.root.dataset.state, "open");
});

test("focus trap: Tab wraps at the ends, Shift+Tab from the content itself goes to the last", async () => {
  const page = await modals("md");
  const [d] = page.roots;
  const first = d.content.querySelector("#field");
  const stops = controlsOf(d.content);
  page.click(d.trigger);
  page.clock.frame();
  assert.equal(page.key("Tab", { shiftKey: true }).defaultPrevented, true);  // the content has focus
  assert.equal(page.active, d.corner);
  // Round the ends past the header and the footer's wrapper, which may hold closed shadow
  // roots that no script sees: by the browser's own step from a guard, or one caught there.
  tab(page, d.content, stops);
  assert.equal(page.active, first);
  tab(page, d.content, stops, true);
  assert.equal(page.active, d.corner);
  d.done.focus();
  assert.equal(page.key("Tab").defaultPrevented, false);
});

// jsdom moves no focus on Tab: where the trap leaves a step to the browser, the test makes
// the browser's step itself, to the nearest stop in tree order the given way (of the same
// tabindex from a stop), the trap's guards beside the content included, as long as that lies
// in the modal's layer; otherwise it fails the case. A guard so reached sends the focus round.
function browserStep(page, content, stops, shiftKey) {
  const from = page.active;
  const rank = tabRank;
  const guards = [content.previousElementSibling, content.nextElementSibling].filter((el) => el && el.hasAttribute("data-focus-guard"));
  const inTree = [guards[0], ...Array.from(content.querySelectorAll("*")).filter((el) => stops.includes(el)), guards[1]].filter(Boolean);
  const own = stops.includes(from) || guards.includes(from) ? rank(from) : -1;
  const past = (el) => from.compareDocumentPosition(el) & (shiftKey ? 2 : 4);
  const step = (shiftKey ? inTree.reverse() : inTree).find((el) => past(el) && (own < 0 || rank(el) === own));
  if (step) step.focus();
  return step;
}

// A Tab (or Shift+Tab) as a browser takes it: the trap's step, or the browser's own.
function tab(page, content, stops, shiftKey = false) {
  const event = page.key("Tab", { shiftKey });
  if (!event.defaultPrevented) assert.ok(browserStep(page, content, stops, shiftKey), "the browser's step would leave the modal's layer");
  return event;
}

// The stops of a modal's content by their markup: its controls and links.
const controlsOf = (content) => Array.from(content.querySelectorAll("button, [href], input"));

test("focus trap: from outside the content Tab goes to the first stop and Shift+Tab to the last; from the content or an element of it outside the Tab order, the browser's step stays inside or wraps", async () => {
  for (const name of ["md", "sheet/right", "alert_dialog/confirm", "drawer/bottom"]) {
    const page = await modals(name);
    const [d] = page.roots;
    const stops = Array.from(d.content.querySelectorAll("button, input"));
    const offAt = (where) => {
      const off = page.document.createElement("div");
      off.tabIndex = -1;
      placeInContent(d.root, off, where);
      return off;
    };
    const [head, tail] = [offAt("start"), offAt("end")];
    page.click(d.trigger);
    page.clock.frame();
    assert.equal(page.active, d.content, name);
    // From: the trigger under the overlay; the content, as opening leaves it; elements of the
    // content outside the Tab order, before and after its stops. To: the first and last stop.
    const cases = [
      ["content", d.content, stops[0], stops.at(-1)],
      ["element before the stops", head, stops[0], stops.at(-1)],
      ["element after the stops", tail, stops[0], stops.at(-1)],
    ];
    for (const [from, el, first, last] of cases) {
      for (const [shiftKey, to] of [[false, first], [true, last]]) {
        el.focus();
        tab(page, d.content, stops, shiftKey);
        assert.equal(page.active, to, `${name}, ${shiftKey ? "Shift+Tab" : "Tab"} from the ${from}`);
        // The trigger under the overlay cannot keep the focus: it goes back to the stop that
        // the last key's wrap reaches.
        d.trigger.focus();
        assert.equal(page.active, to, `${name}, the trigger focused after ${shiftKey ? "Shift+Tab" : "Tab"}`);
      }
    }
  }
});

test("focus trap: Tab and Shift+Tab from every stop follow the browser's Tab order and wrap at its ends, at the start or end of the content", async () => {
  for (const c of TAB_STOP_CASES.filter((c) => c.inJsdom !== false)) {
    for (const where of ["start", "end"]) {
      const name = `${c.name}, at the ${where}`;
      const page = await modals("md");
      const [d] = page.roots;
      // The sample's own controls are stops too.
      for (const el of d.content.querySelectorAll("button, input")) el.setAttribute("data-stop", "");
      const holder = page.document.createElement("div");
      holder.innerHTML = c.html;
      placeInContent(d.root, holder, where);
      const stops = expectedStops(d.content);
      page.click(d.trigger);
      page.clock.frame();
      // Each stop has had the focus once, as after a first round of Tab: a radio group with
      // none checked is then entered at the radio that had it, both ways.
      for (const el of stops) el.focus();
      d.content.focus();
      // From the content, Tab goes to the first stop in tree order, as the browser's does from
      // an element outside the Tab order; Shift+Tab to the last stop.
      tab(page, d.content, stops);
      assert.equal(page.active, d.content.querySelector("[data-stop]"), name);
      d.content.focus();
      tab(page, d.content, stops, true);
      assert.equal(page.active, stops.at(-1), name);
      // From each stop to its neighbour in the Tab order, the last to the first.
      for (const [i, from] of stops.entries()) {
        for (const [shiftKey, to] of [[false, stops[(i + 1) % stops.length]], [true, stops.at(i - 1)]]) {
          from.focus();
          tab(page, d.content, stops, shiftKey);
          assert.equal(page.active, to, `${name}: ${shiftKey ? "Shift+Tab" : "Tab"} from stop ${i}`);
        }
      }
    }
  }
});

test("focus trap: round the ends, a radio group with none checked is entered by the browser's own step from a guard, one with a radio checked at that radio", async () => {
  for (const name of ["md", "drawer/bottom"]) {
    const page = await modals(name);
    const [d] = page.roots;
    d.content.innerHTML =
      'Plan: <input type="radio" name="plan" id="basic"> Basic <input type="radio" name="plan" id="pro"> Pro <button id="cancel">Cancel</button> <button id="ok">OK</button>';
    const [basic, pro, cancel, ok] = ["#basic", "#pro", "#cancel", "#ok"].map((s) => page.$(s));
    page.click(d.trigger);
    page.clock.frame();
    const guardBefore = d.content.previousElementSibling;
    // Going back into the group from within the content is the browser's own step. Round the
    // ends, where none is checked, browsers differ in the radio they enter the group at (some
    // at its first, either way, some at the nearest or the one that last had the focus): the
    // trap focuses the guard before the content for the key's own step to go on from there.
    // With one checked, it focuses that radio itself.
    const steps = [
      [cancel, true, null],
      [ok, false, guardBefore],
      [basic, true, ok],
      [() => pro.focus(), false, null],
      [ok, false, guardBefore],
      [() => (pro.checked = true), false, null],
      [ok, false, pro],
      [pro, true, ok],
    ];
    for (const [from, shiftKey, to] of steps) {
      if (typeof from === "function") {
        from();
        continue;
      }
      from.focus();
      const key = `${name}: ${shiftKey ? "Shift+Tab" : "Tab"} from ${from.id}`;
      assert.equal(page.key("Tab", { shiftKey }).defaultPrevented, to !== null && to !== guardBefore, key);
      assert.equal(page.active, to || from, key);
    }
  }
});

test("focus trap: a focus taken outside the open content with no key goes back to the element inside that last had it, else to the nearest stop the page can focus from the end the last key went to, never to a guard", async () => {
  const page = await modals("md", "md");
  const [d, other] = page.roots;
  // A custom element first, which may hold a closed shadow root: a stop the page cannot focus.
  d.content.prepend(page.document.createElement("x-card"));
  const stops = Array.from(d.content.querySelectorAll("button, input"));
  const [field, done, corner] = stops;
  page.click(d.trigger);
  page.clock.frame();
  // Nothing inside has had the focus, no key yet: the first stop the page can focus.
  other.trigger.focus();
  assert.equal(page.active, field);
  // The element inside that last had the focus, wherever it stands.
  done.focus();
  other.trigger.focus();
  assert.equal(page.active, done);
  // That element disabled, after a Shift+Tab: the nearest stop from the end.
  corner.focus();
  page.key("Tab", { shiftKey: true });
  corner.disabled = true;
  other.trigger.focus();
  assert.equal(page.active, done);
  // That element removed, after a Tab: the nearest stop from the start, past the custom element.
  page.key("Tab");
  done.remove();
  d.trigger.focus();
  assert.equal(page.active, field);
  // Closed, the dialog keeps the focus nowhere.
  page.key("Escape");
  other.trigger.focus();
  assert.equal(page.active, other.trigger);
});

test("a modal without a stop keeps the focus on its content at Tab and Shift+Tab", async () => {
  const page = await modals("bare");
  const content = page.$("[data-dialog-content]");
  page.Qovi.Dialog.open(page.$("[data-dialog-root]"));
  page.clock.frame();
  let offered = false;
  page.Qovi.Tabs.handleKeydown = () => (offered = true);
  for (const shiftKey of [false, true, false]) {
    assert.equal(page.key("Tab", { shiftKey }).defaultPrevented, true);
    assert.equal(page.active, content);
  }
  // From an element of the content outside the Tab order too.
  const off = page.document.createElement("p");
  off.tabIndex = -1;
  content.append(off);
  off.focus();
  // The browser's own step (into a closed shadow root of the paragraph, should it hold one)
  // leaves the content here: the guard that catches it sends the focus back to the content.
  tab(page, content, []);
  assert.equal(page.active, content);
  assert.equal(offered, false);
});

test("incomplete roots consume their trigger clicks and do nothing", async () => {
  // A trigger outside any root, and a root whose portal is gone.
  const page = await load(sample("dialog/md") + sample("dialog/md"), {
    before: (w) => {
      const [first, second] = w.document.querySelectorAll("[data-dialog-root]");
      w.document.body.append(first.querySelector("[data-dialog-trigger]"));
      second.querySelector("[data-dialog-portal]").remove();
    },
  });
  const [, second] = page.$$("[data-dialog-root]");
  let reached = 0;
  page.Qovi.Drawer.handleClick = () => (reached++, false);
  page.click(page.document.body.lastElementChild);
  page.click(second.querySelector("[data-dialog-trigger]"));
  assert.equal(second.dataset.state, "closed");
  assert.equal(reached, 0);
});

// Every element of a modal overlay that carries the open state, in the root.
function modalStates(page) {
  return ["[data-dialog-root]", "[data-dialog-portal]", "[data-dialog-overlay]", "[data-dialog-content], [data-sheet-content]"].map(
    (s) => page.$(s).dataset.state
  );
}

for (const [name, ...args] of [["dialog", "md"], ["dialog", "full"], ["sheet", "left"]]) {
  test(`${name} ${args.join(" ")}: the trigger opens, the overlay and the footer button close`, async () => {
    const page = await load(sample(`${name}/${args[0]}`));
    const portal = page.$("[data-dialog-portal]");
    assert.equal(portal.style.display, "none");
    page.click(page.$("[data-dialog-trigger]"));
    assert.deepEqual(modalStates(page), ["open", "open", "open", "open"]);
    assert.equal(portal.style.display, "block");
    page.clock.frame();
    assert.equal(page.active, page.$("[data-dialog-content], [data-sheet-content]"));
    page.click(page.$("[data-dialog-overlay]"));
    assert.deepEqual(modalStates(page), ["closed", "closed", "closed", "closed"]);
    page.clock.advance(250);
    assert.equal(portal.style.display, "none");
    page.click(page.$("[data-dialog-trigger]"));
    page.click(page.$("#done"));
    assert.equal(page.$("[data-dialog-root]").dataset.state, "closed");
    assert.equal(page.active, page.$("[data-dialog-trigger]"));
  });
}

test("dialog: the corner close button and Escape close it, Tab stays inside", async () => {
  const page = await load(sample("dialog/md"));
  const root = page.$("[data-dialog-root]");
  page.click(page.$("[data-dialog-trigger]"));
  page.click(page.$("[data-dialog-content] .sr-only"));
  assert.equal(root.dataset.state, "closed");
  page.clock.advance(250);
  page.click(page.$("[data-dialog-trigger]"));
  const content = page.$("[data-dialog-content]");
  page.$("[data-dialog-content] > button[data-dialog-close]").focus();
  tab(page, content, controlsOf(content));
  assert.equal(page.active, page.$("#field"));
  page.key("Escape");
  assert.equal(root.dataset.state, "closed");
});

test("alert dialog: the dialog handler opens it and both footer buttons close it", async () => {
  const page = await load(sample("alert_dialog/confirm"));
  const root = page.$("[data-alert-dialog-root]");
  for (const label of ["Cancel", "Continue"]) {
    page.clock.advance(250);
    page.click(page.$("[data-dialog-trigger]"));
    assert.equal(root.dataset.state, "open");
    const button = page.$$("[data-dialog-content] button").find((b) => b.textContent === label);
    page.click(button);
    assert.equal(root.dataset.state, "closed", label);
  }
});

// A page of an open root (`outer`: a dialog, sheet or drawer sample) holding a closed one
// (`inner`) at the start or end of its content; each sample's ids get a prefix.
async function trapPage(outer, inner, where) {
  const named = (name, prefix) => sample(name.includes("/") ? name : `dialog/${name}`).replace(/id="/g, `id="${prefix}-`);
  const page = await load(named(outer, "outer") + named(inner, "inner"));
  const [o, i] = page.$$("[data-dialog-root], [data-drawer-root]").filter((r) => r.parentElement === page.document.body);
  placeInContent(o, i, where);
  [page.outer, page.inner] = [o, i].map((r) => modal(r, r.hasAttribute("data-drawer-root") ? "drawer" : "dialog"));
  page.click(page.outer.trigger);
  page.clock.frame();
  // What Tab may reach: the outer content's controls, less those in the inner portal.
  page.reachable = () =>
    Array.from(page.outer.content.querySelectorAll("button, input")).filter((el) => !page.inner.portal.contains(el));
  return page;
}

test("focus trap: a closed root at the start or end of the content holds no stop of the trap", async () => {
  for (const outer of ["md", "sheet/right", "drawer/bottom"]) {
    for (const inner of ["md", "drawer/bottom"]) {
      for (const where of ["start", "end"]) {
        const name = `${inner} at the ${where} of ${outer}`;
        const page = await trapPage(outer, inner, where);
        const stops = page.reachable();
        stops.at(-1).focus();
        tab(page, page.outer.content, stops);
        assert.equal(page.active, stops[0], name);
        tab(page, page.outer.content, stops, true);
        assert.equal(page.active, stops.at(-1), name);
      }
    }
  }
});

test("focus trap: a nested root that is fading out and a disabled button are no stops either", async () => {
  const page = await trapPage("md", "md", "end");
  page.click(page.inner.trigger);
  page.key("Escape");
  assert.equal(page.inner.portal.style.display, "block");  // still fading out
  const stops = page.reachable();
  stops.at(-1).focus();
  tab(page, page.outer.content, stops);
  assert.equal(page.active, stops[0]);
  // The corner button disabled: the trap wraps from the button before it.
  stops.at(-1).disabled = true;
  stops.at(-2).focus();
  tab(page, page.outer.content, stops.slice(0, -1));
  assert.equal(page.active, stops[0]);
});

// The popups of each family, to be opened inside a dialog's content: the sample, the
// popup's root in it, how to open it and whether it shows (state open, or its content
// displayed wherever it sits).
const POPUPS = {
  "dropdown menu": {
    sample: "dropdown_menu/bottom-start",
    root: "[data-dropdown-root]",
    open: (p, root) => p.Qovi.DropdownMenu.open(root),
    shown: (p, root) => root.dataset.state === "open" || p.Qovi.DropdownMenu.getContent(root).style.display !== "none",
    // Put back into its root once closed.
    settled: (p, root) => root.querySelector("[data-dropdown-content]") !== null,
  },
  popover: {
    sample: "popover/closed",
    root: "[data-popover-root]",
    open: (p, root) => p.Qovi.Popover.open(root),
    shown: (p, root) => root.dataset.state === "open" || root.querySelector("[data-popover-content]").style.display !== "none",
  },
  tooltip: {
    sample: "tooltip/normal",
    root: "[data-tooltip-root]",
    open: (p, root) => (p.Qovi.Tooltip.show(root), p.clock.advance(200)),
    shown: (p, root) => root.dataset.state === "open" || root.querySelector("[data-tooltip-content]").style.display !== "none",
  },
  "menubar menu": {
    sample: "menubar/bar",
    root: "[data-menubar-menu]",
    open: (p, menu) => p.Qovi.Menubar.open(menu),
    shown: (p, menu) => menu.dataset.state === "open" || menu.querySelector("[data-menubar-content]").style.display !== "none",
  },
};

test("every way of closing a dialog closes the popups opened inside it; reopened, they stay closed", async () => {
  const closes = {
    Escape: (p) => p.key("Escape"),
    "corner button": (p, d) => p.click(d.corner),
    overlay: (p, d) => p.click(d.overlay),
    script: (p, d) => p.Qovi.Dialog.close(d.root),
  };
  for (const [family, popup] of Object.entries(POPUPS)) {
    for (const [way, close] of Object.entries(closes)) {
      const name = `${family}, ${way}`;
      const page = await load(sample("dialog/md") + sample(popup.sample).replace(/id="/g, 'id="popup-'));
      const [d] = page.$$("[data-dialog-root]").map((r) => modal(r));
      const root = page.$(popup.root);
      placeInContent(d.root, root.closest("body > *"), "end");
      page.click(d.trigger);
      popup.open(page, root);
      assert.equal(popup.shown(page, root), true, name);
      close(page, d);
      assert.equal(d.root.dataset.state, "closed", name);
      assert.equal(page.active, d.trigger, name);
      page.clock.advance(250);
      assert.equal(popup.shown(page, root), false, name);
      if (popup.settled) assert.equal(popup.settled(page, root), true, name);
      page.click(d.trigger);
      assert.equal(popup.shown(page, root), false, `${name}, reopened`);
    }
  }
});

// The work of a Tab, counted as the computed styles that the trap reads: from a control in
// the middle and round either end, the same for a content of 2,000 controls as for one of
// 200, and radio groups among them.
test("focus trap: a Tab looks at no more of a larger content, in the middle or round the ends", async () => {
  const counts = [];
  for (const size of [200, 2000]) {
    const page = await modals("md");
    const [d] = page.roots;
    const rows = [];
    for (let i = 0; i < size; i++) {
      rows.push(i % 5 === 4 ? `<label><input type="radio" name="g${i % 40}"> r</label>` : `<div><input aria-label="f${i}"></div>`);
    }
    d.content.innerHTML = rows.join("");
    page.click(d.trigger);
    page.clock.frame();
    const fields = d.content.querySelectorAll("input");
    const window = page.window;
    const own = window.getComputedStyle.bind(window);
    let reads = 0;
    window.getComputedStyle = (...args) => (reads++, own(...args));
    const count = [];
    for (const [from, shiftKey] of [[fields[size / 2 - 2], false], [fields[fields.length - 1], false], [fields[0], true]]) {
      from.focus();
      reads = 0;
      page.key("Tab", { shiftKey });
      count.push(reads);
    }
    window.getComputedStyle = own;
    counts.push(count);
  }
  assert.deepEqual(counts[1], counts[0]);
  assert.ok(counts[0].every((n) => n < 60), `${counts[0]}`);
});
