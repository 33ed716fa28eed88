// The dialog family (dialog, alert dialog, sheet): opening, closing, scroll lock, focus
// trap, and the family as the components write it.
import assert from "node:assert/strict";
import { test } from "node:test";
import { component, load } from "../../../runtime/test/harness.mjs";
import * as m from "../../../runtime/test/markup.mjs";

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

// Every element of a modal overlay that carries the open state, in the root.
function modalStates(page) {
  return ["[data-dialog-root]", "[data-dialog-portal]", "[data-dialog-overlay]", "[data-dialog-content], [data-sheet-content]"].map(
    (s) => page.$(s).dataset.state
  );
}

for (const [name, ...args] of [["dialog"], ["dialog", "full"], ["sheet", "left"]]) {
  test(`${name} ${args.join(" ")}: the trigger opens, the overlay and the footer button close`, async () => {
    const page = await load(component(name, ...args));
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
  const page = await load(component("dialog"));
  const root = page.$("[data-dialog-root]");
  page.click(page.$("[data-dialog-trigger]"));
  page.click(page.$("[data-dialog-content] .sr-only"));
  assert.equal(root.dataset.state, "closed");
  page.clock.advance(250);
  page.click(page.$("[data-dialog-trigger]"));
  page.$("[data-dialog-content] > button[data-dialog-close]").focus();
  const tab = page.key("Tab");
  assert.equal(tab.defaultPrevented, true);
  assert.equal(page.active, page.$("#field"));
  page.key("Escape");
  assert.equal(root.dataset.state, "closed");
});

test("alert dialog: the dialog handler opens it and both footer buttons close it", async () => {
  const page = await load(component("alert-dialog"));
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
