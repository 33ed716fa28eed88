// One-time-code inputs (filtering, paste, caret) and toasts (stacking, timers, dismissal).
import assert from "node:assert/strict";
import { test } from "node:test";
import { box, component, load } from "./harness.mjs";
import * as m from "./markup.mjs";

const slots = (page, id = "o") =>
  page.$$(`#${id} [data-slot="input-otp-slot"]`).map((s) => ({
    text: s.textContent,
    filled: s.getAttribute("data-filled"),
    active: s.getAttribute("data-active"),
    caret: !!s.querySelector("[data-otp-caret]"),
  }));

const input = (page, id = "o") => page.$(`#${id} [data-otp-input]`);
const slot = (page, i, id = "o") => page.$$(`#${id} [data-slot="input-otp-slot"]`)[i];

function type(page, value, id = "o") {
  const input = page.$(`#${id} [data-otp-input]`);
  input.value = value;
  input.dispatchEvent(new page.window.Event("input", { bubbles: true }));
  return input.value;
}

function paste(page, text, id = "o") {
  const event = new page.window.Event("paste", { bubbles: true, cancelable: true });
  event.clipboardData = { getData: () => text };
  input(page, id).dispatchEvent(event);
  assert.equal(event.defaultPrevented, true);
  return input(page, id).value;
}

test("typing filters to the longest matching prefix, then caps the length", async () => {
  const page = await load(component("otp", "o", 6) + component("otp", "alnum", 4, "alphanumeric"));
  input(page).focus();
  assert.equal(type(page, "12a"), "12");
  assert.equal(type(page, "12a3"), "12");
  const s = slots(page);
  assert.deepEqual(s.slice(0, 3), [
    { text: "1", filled: "true", active: "", caret: false },
    { text: "2", filled: "true", active: "", caret: false },
    { text: "", filled: "", active: "true", caret: true },
  ]);
  assert.equal(type(page, "12345678"), "123456");
  assert.equal(type(page, "aB3-x", "alnum"), "aB3");
  assert.equal(type(page, "abcdef", "alnum"), "abcd");
});

test("paste: appended at the end, cut to the maximum, then filtered", async () => {
  const page = await load(component("otp", "o", 6));
  input(page).focus();
  assert.equal(paste(page, "12-34-56"), "12");
  assert.equal(paste(page, "3456789"), "123456");
  const last = slots(page)[5];
  assert.deepEqual(last, { text: "6", filled: "true", active: "true", caret: false });
  type(page, "12");
  input(page).setSelectionRange(0, 0);
  assert.equal(paste(page, "123"), "12123");
});

test("focus and blur: the active slot and caret come and go, characters stay", async () => {
  const page = await load(component("otp", "o", 4));
  type(page, "7");
  assert.equal(slots(page).some((s) => s.active === "true"), false);
  input(page).focus();
  assert.equal(page.$("#o").getAttribute("data-focused"), "true");
  assert.equal(slots(page)[1].caret, true);
  input(page).blur();
  assert.equal(page.$("#o").hasAttribute("data-focused"), false);
  assert.deepEqual(slots(page)[0], { text: "7", filled: "true", active: "", caret: false });
  assert.equal(slots(page).some((s) => s.caret), false);
});

test("a slot click puts the caret at its index, bounded by the value", async () => {
  const page = await load(component("otp", "o", 6));
  type(page, "123");
  page.click(slot(page, 1));
  assert.equal(page.active, input(page));
  assert.equal(input(page).selectionStart, 1);
  page.click(slot(page, 5));
  assert.equal(input(page).selectionStart, 3);
});

test("disabled inputs, a bad pattern, the default length and a second hydrate", async () => {
  const page = await load(component("otp", "o", 6, "disabled") + component("otp", "bad", 6) + component("otp", "plain", 4) + component("otp", "odd", 4), {
    before: (w) => {
      w.document.querySelector("#bad").setAttribute("data-pattern", "([");
      w.document.querySelector("#plain").removeAttribute("data-max-length");
      w.document.querySelector("#odd").setAttribute("data-max-length", "many");
    },
  });
  let reached = false;
  page.Qovi.DataTable.handleClick = () => (reached = true);
  page.click(slot(page, 0));
  assert.notEqual(page.active, input(page));
  assert.equal(reached, false);  // consumed
  assert.equal(type(page, "1a", "bad"), "1a");  // no behaviour
  assert.equal(type(page, "12345678", "plain"), "123456");  // 6 without a length
  assert.equal(type(page, "12345678", "odd"), "123456");
  const root = page.$("#o");
  page.Qovi.InputOTP.hydrate(root);
  input(page).disabled = false;
  input(page).focus();
  let writes = 0;
  new page.window.MutationObserver((records) => (writes += records.length)).observe(slot(page, 0), { attributes: true });
  type(page, "5");
  await new Promise((r) => setImmediate(r));
  assert.equal(writes, 2);  // data-filled and data-active, by one listener
});

async function toasts(attrs, before) {
  const page = await load(m.toaster(attrs) + `<p id="out"></p>`, { before });
  return page;
}

const toastEls = (page) => page.$$("[data-sonner-toast]");

test("a toast element: attributes in order, escaped text, close button and icon by type", async () => {
  const page = await toasts({ "data-rich-colors": "" });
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
  assert.equal(page.$("#toaster").style.getPropertyValue("--front-toast-height"), "60px");
});

test("a top toaster puts new toasts first", async () => {
  const page = await toasts({ "data-position": "top-center" });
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
  const page = await toasts({ "data-duration": "1000" });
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
  const page = await toasts({ "data-close-button": "false" });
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
