// One-time-code inputs: filtering, paste, caret.
import assert from "node:assert/strict";
import { test } from "node:test";
import { load, sample } from "../../../runtime/test/harness.mjs";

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
  const page = await load(sample("input_otp/digits-6") + sample("input_otp/alphanumeric-4"));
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
  const page = await load(sample("input_otp/digits-6"));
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
  const page = await load(sample("input_otp/digits-4"));
  type(page, "7", "o4");
  assert.equal(slots(page, "o4").some((s) => s.active === "true"), false);
  input(page, "o4").focus();
  assert.equal(page.$("#o4").getAttribute("data-focused"), "true");
  assert.equal(slots(page, "o4")[1].caret, true);
  input(page, "o4").blur();
  assert.equal(page.$("#o4").hasAttribute("data-focused"), false);
  assert.deepEqual(slots(page, "o4")[0], { text: "7", filled: "true", active: "", caret: false });
  assert.equal(slots(page, "o4").some((s) => s.caret), false);
});

test("a slot click puts the caret at its index, bounded by the value", async () => {
  const page = await load(sample("input_otp/digits-6"));
  type(page, "123");
  page.click(slot(page, 1));
  assert.equal(page.active, input(page));
  assert.equal(input(page).selectionStart, 1);
  page.click(slot(page, 5));
  assert.equal(input(page).selectionStart, 3);
});

test("disabled inputs, a bad pattern, the default length and a second hydrate", async () => {
  // The disabled input "off"; "o" with a pattern that does not compile, "o4" without a
  // length and "any" with a length that is not a number.
  const samples = ["disabled-6", "digits-6", "digits-4", "any-4"].map((n) => sample(`input_otp/${n}`));
  const page = await load(samples.join(""), {
    before: (w) => {
      w.document.querySelector("#o").setAttribute("data-pattern", "([");
      w.document.querySelector("#o4").removeAttribute("data-max-length");
      w.document.querySelector("#any").setAttribute("data-max-length", "many");
    },
  });
  let reached = false;
  page.Qovi.DataTable.handleClick = () => (reached = true);
  page.click(slot(page, 0, "off"));
  assert.notEqual(page.active, input(page, "off"));
  assert.equal(reached, false);  // consumed
  assert.equal(type(page, "1a", "o"), "1a");  // no behaviour
  assert.equal(type(page, "12345678", "o4"), "123456");  // 6 without a length
  assert.equal(type(page, "12345678", "any"), "123456");
  const root = page.$("#off");
  page.Qovi.InputOTP.hydrate(root);
  input(page, "off").disabled = false;
  input(page, "off").focus();
  let writes = 0;
  new page.window.MutationObserver((records) => (writes += records.length)).observe(slot(page, 0, "off"), { attributes: true });
  type(page, "5", "off");
  await new Promise((r) => setImmediate(r));
  assert.equal(writes, 2);  // data-filled and data-active, by one listener
});
