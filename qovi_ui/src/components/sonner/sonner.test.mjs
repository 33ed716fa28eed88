// Toasts on the toast region the component writes: stacking, timers, dismissal, and the
// region's flags.
import assert from "node:assert/strict";
import { test } from "node:test";
import { box, load, sample } from "../../../runtime/test/harness.mjs";

// A page of the named toast region, its attributes changed by `attrs` first.
async function toasts(name = "plain", attrs = {}) {
  const before = (w) => {
    const toaster = w.document.querySelector("[data-sonner-toaster]");
    for (const [attr, value] of Object.entries(attrs)) toaster.setAttribute(attr, value);
  };
  return load(sample(`sonner/${name}`) + `<p id="out"></p>`, { before });
}

const toastEls = (page) => page.$$("[data-sonner-toast]");

test("a toast element: attributes in order, escaped text, close button and icon by type", async () => {
  const page = await toasts("plain", { "data-rich-colors": "" });  // only "true" turns them on
  const id = page.Qovi.Sonner.success("Saved <b>&</b>", { description: "Done\u00a0now", type: "error" });
  assert.equal(id, 1);
  const el = toastEls(page)[0];
  assert.deepEqual(
    Array.from(el.attributes).map((a) => a.name).slice(0, 12),
    ["data-sonner-toast", "data-toast-id", "data-type", "data-mounted", "data-visible", "data-styled",
     "data-rich-colors", "data-y-position", "role", "aria-live", "aria-atomic", "tabindex"]
  );
  assert.equal(el.dataset.type, "success");
  assert.equal(el.dataset.richColors, "false");
  assert.equal(el.dataset.yPosition, "bottom");
  assert.equal(el.querySelector("[data-title]").innerHTML, "Saved &lt;b&gt;&amp;&lt;/b&gt;");
  assert.equal(el.querySelector("[data-description]").innerHTML, "Done&nbsp;now");
  assert.equal(el.querySelector("[data-close-button]").getAttribute("aria-label"), "Close toast");
  assert.ok(el.querySelector("[data-icon] svg"));
  page.Qovi.Sonner.toast("Working", { type: "loading" });
  const loading = toastEls(page)[1];
  assert.equal(loading.querySelector("[data-close-button]"), null);
  assert.equal(loading.querySelector("[data-icon]"), null);
  page.Qovi.Sonner.toast("x", { type: '"><img src=x onerror=alert(1)>' });
  assert.equal(page.$$("img").length, 0);
});

test("a type named like a member of every object has no icon", async () => {
  const page = await toasts();
  for (const type of ["constructor", "toString", "__proto__", "hasOwnProperty", "valueOf"]) {
    page.Qovi.Sonner.toast(type, { type });
  }
  for (const el of toastEls(page)) {
    assert.equal(el.querySelector("[data-icon]"), null, el.dataset.type);
    assert.ok(!el.textContent.includes("native code"), el.dataset.type);
  }
  page.Qovi.Sonner.toast("ok", { type: "info" });
  assert.ok(toastEls(page).at(-1).querySelector("[data-icon] svg"));
});

test("stacking offsets and z-order: newest at the edge, older pushed by height plus 14 px", async () => {
  const page = await toasts();
  page.Qovi.Sonner.toast("older");
  page.Qovi.Sonner.toast("newer");
  const [older, newer] = toastEls(page);
  box(older, { height: 50 });
  box(newer, { height: 60 });
  page.clock.frame();
  assert.equal(newer.dataset.mounted, "true");
  const props = (el) => ["--offset", "--z-index", "--index"].map((p) => el.style.getPropertyValue(p));
  assert.deepEqual(props(newer), ["0px", "2", "0"]);
  assert.deepEqual(props(older), ["74px", "1", "1"]);
  assert.equal(newer.dataset.front, "true");
  assert.equal(older.dataset.front, "");
  assert.equal(page.$("[data-sonner-toaster]").style.getPropertyValue("--front-toast-height"), "60px");
});

test("a top toaster puts new toasts first", async () => {
  const page = await toasts("top");
  page.Qovi.Sonner.toast("a");
  page.Qovi.Sonner.toast("b");
  assert.deepEqual(toastEls(page).map((t) => t.querySelector("[data-title]").textContent), ["b", "a"]);
  assert.equal(toastEls(page)[0].dataset.yPosition, "top");
});

test("visible count: the fourth toast hides the oldest, the sixth dismisses it", async () => {
  const page = await toasts();
  for (let i = 1; i <= 4; i++) page.Qovi.Sonner.toast(`t${i}`);
  page.clock.frame();
  assert.equal(toastEls(page)[0].dataset.visible, "false");
  page.Qovi.Sonner.toast("t5");
  page.Qovi.Sonner.toast("t6");
  assert.equal(toastEls(page)[0].dataset.removed, "true");
  page.clock.advance(200);
  assert.equal(toastEls(page).length, 5);
});

test("timers: auto-dismiss, hover pauses and restarts the whole duration, duration 0 stays", async () => {
  const page = await toasts("plain", { "data-duration": "1000" });
  page.Qovi.Sonner.toast("timed");
  page.Qovi.Sonner.toast("sticky", { duration: 0 });
  const [timed, sticky] = toastEls(page);
  page.clock.advance(900);
  page.fire(timed, "mouseenter", {}, { bubbles: false });
  page.clock.advance(10000);
  assert.equal(timed.dataset.removed, undefined);
  page.fire(timed, "mouseleave", {}, { bubbles: false });
  page.clock.advance(999);
  assert.equal(timed.dataset.removed, undefined);
  page.clock.advance(1);
  assert.equal(timed.dataset.removed, "true");
  page.clock.advance(200);
  assert.equal(timed.isConnected, false);
  page.fire(sticky, "mouseenter", {}, { bubbles: false });
  page.fire(sticky, "mouseleave", {}, { bubbles: false });
  page.clock.advance(60000);
  assert.equal(sticky.isConnected, true);
  page.click(sticky.querySelector("[data-close-button]"));
  page.clock.advance(200);
  assert.equal(sticky.isConnected, false);
});

test("actions, dismissAll, configuration and a page without a toaster", async () => {
  const page = await toasts("no-close");
  let clicked = 0;
  page.Qovi.Sonner.info("a", { action: { label: "Undo", onClick: () => clicked++ } });
  page.Qovi.Sonner.warning("b", { action: { label: "Inert" } });
  const [a, b] = toastEls(page);
  assert.equal(a.querySelector("[data-close-button]"), null);
  page.click(a.querySelector("[data-action]"));
  page.click(b.querySelector("[data-action]"));
  assert.equal(clicked, 1);
  assert.equal(a.dataset.removed, "true");
  assert.equal(b.dataset.removed, undefined);
  page.Qovi.Sonner.dismissAll();
  page.Qovi.Sonner.dismiss(999);
  page.clock.advance(200);
  assert.equal(toastEls(page).length, 0);

  const bare = await load("");
  assert.equal(bare.Qovi.Sonner.toast("x"), undefined);
  assert.deepEqual(bare.warnings, ["Sonner: No <Toaster> found. Add {Toaster::new()} to your layout."]);
});

test("toaster: the flags as written are the flags the toasts get", async () => {
  const cases = [
    ["plain", { rich: "false", close: true, first: "a" }],
    ["rich", { rich: "true", close: true, first: "a" }],
    ["no-close", { rich: "false", close: false, first: "a" }],
    ["top", { rich: "true", close: false, first: "b" }],  // rich, no close buttons, at the top
  ];
  for (const [name, want] of cases) {
    const page = await load(sample(`sonner/${name}`));
    page.Qovi.Sonner.toast("a");
    page.Qovi.Sonner.toast("b");
    const toasts = page.$$("[data-sonner-toast]");
    assert.equal(toasts[0].dataset.richColors, want.rich, name);
    assert.equal(toasts[0].querySelector("[data-close-button]") !== null, want.close, name);
    assert.equal(toasts[0].querySelector("[data-title]").textContent, want.first, name);
  }
});
