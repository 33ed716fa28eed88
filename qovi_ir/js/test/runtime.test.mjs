import { test } from "node:test";
import assert from "node:assert/strict";
import { RUNTIMES, loadRuntime } from "../lib/harness.mjs";

const EXPORTS = [
  "$", "$$", "debounce", "throttle", "formatPhone", "formatCreditCard", "formatExpiry", "formatSSN",
  "formatZipCode", "formatCVC", "formatName", "getFormatter", "detectCardType", "getCardInfo", "toast",
  "ValidationError", "Form", "ReactiveBindings", "createForm",
];

for (const runtimeName of RUNTIMES) {
  test(`${runtimeName}: exports`, async () => {
    const { runtime } = await loadRuntime(runtimeName);
    assert.deepEqual(Object.keys(runtime).sort(), [...EXPORTS].sort());
  });

  test(`${runtimeName}: input formatters`, async () => {
    const { runtime: r } = await loadRuntime(runtimeName);
    const cases = [
      [r.formatPhone, "123456789012", "(123) 456-7890"],
      [r.formatPhone, "12", "(12"],
      [r.formatPhone, "12345", "(123) 45"],
      [r.formatPhone, "abc", ""],
      [r.formatCreditCard, "4111-1111 1111 11112222", "4111 1111 1111 1111"],
      [r.formatCreditCard, "41111", "4111 1"],
      [r.formatExpiry, "5", "05"],
      [r.formatExpiry, "1", "1"],
      [r.formatExpiry, "13", "12"],
      [r.formatExpiry, "00", "01"],
      [r.formatExpiry, "1225", "12/25"],
      [r.formatExpiry, "", ""],
      [r.formatSSN, "1234", "123-4"],
      [r.formatSSN, "123456789", "123-45-6789"],
      [r.formatZipCode, "123456789", "12345-6789"],
      [r.formatZipCode, "1234", "1234"],
      [r.formatCVC, "12a345", "1234"],
      [r.formatName, "O'Neil-Smith Jr. 3rd!", "O'Neil-Smith Jr. rd"],
      [r.formatName, "a".repeat(60), "a".repeat(50)],
    ];
    for (const [fn, input, expected] of cases) assert.equal(fn(input), expected, `${fn.name}(${input})`);
    assert.equal(r.formatName("abcdef", 3), "abc");
    assert.equal(r.getFormatter("ssn"), r.formatSSN);
    assert.equal(r.getFormatter("credit_card"), r.formatCreditCard);
    assert.equal(r.getFormatter("currency"), undefined);
    assert.equal(r.getFormatter("custom"), undefined);
    assert.equal(r.getFormatter("toString"), undefined);
  });

  test(`${runtimeName}: card detection`, async () => {
    const { runtime: r } = await loadRuntime(runtimeName);
    const cases = [["4111 1111", "visa"], ["2221", "mastercard"], ["5500", "mastercard"], ["3714", "amex"],
      ["6011", "discover"], ["36", "diners"], ["35", "jcb"], ["9", "unknown"], ["", "unknown"]];
    for (const [number, type] of cases) assert.equal(r.detectCardType(number), type, number);
    assert.deepEqual({ ...r.getCardInfo("amex") }, { name: "American Express", icon: "\u{1F4B3}", color: "#006FCF" });
    assert.deepEqual({ ...r.getCardInfo("nope") }, { name: "Card", icon: "\u{1F4B3}", color: "#666" });
  });

  test(`${runtimeName}: debounce and throttle`, async () => {
    const { runtime: r, clock } = await loadRuntime(runtimeName);
    const calls = [];
    r.debounce("k", 100, () => calls.push("first"));
    await clock.advance(50);
    r.debounce("k", 100, () => calls.push("second"));
    await clock.advance(99);
    assert.deepEqual(calls, []);
    await clock.advance(1);
    assert.deepEqual(calls, ["second"]);

    r.throttle("t", 100, () => calls.push("t1"));
    r.throttle("t", 100, () => calls.push("t2"));
    await clock.advance(100);
    r.throttle("t", 100, () => calls.push("t3"));
    assert.deepEqual(calls, ["second", "t1", "t3"]);
  });

  test(`${runtimeName}: toasts`, async () => {
    const { runtime: r, document, clock, window } = await loadRuntime(runtimeName);
    r.toast("Saved <b>", "success", 1000);
    const container = document.getElementById("qovi-toasts");
    assert.equal(container.getAttribute("aria-live"), "polite");
    const el = container.firstElementChild;
    assert.equal(el.className, "qovi-toast qovi-toast-success");
    assert.equal(el.textContent, "Saved <b>");
    assert.equal(el.getAttribute("role"), "alert");
    await clock.advance(1000);
    assert.ok(el.classList.contains("qovi-toast-exit"));
    await clock.advance(300);
    assert.equal(container.children.length, 0);

    const seen = [];
    window.toast = (...args) => seen.push(args);
    r.toast("Hi");
    assert.deepEqual(seen, [["Hi", "info", 3000]]);
    assert.equal(container.children.length, 0);
  });

  test(`${runtimeName}: a form without rules or element validates true without notifying`, async () => {
    const { runtime: r } = await loadRuntime(runtimeName);
    const form = new r.Form("nowhere", { fields: { a: "" } });
    let notified = 0;
    form.subscribe(() => notified++);
    assert.equal(form.el, null);
    assert.equal(form.validate("a"), true);
    assert.equal(notified, 0);
    form.setField("a", "x");
    assert.equal(form.isDirty(), true);
    assert.equal(notified, 1);
  });

  test(`${runtimeName}: createForm gives a promise while the document loads, the form after`, async () => {
    const page = '<!doctype html><body><form name="early"></form><form name="late"></form></body>';
    const { runtime: r, finishLoading } = await loadRuntime(runtimeName, page, { whileLoading: true });
    const pending = r.createForm("early", { fields: { a: "" } });
    assert.equal(typeof pending.then, "function");
    finishLoading();
    const early = await pending;
    assert.equal(early instanceof r.Form, true);
    assert.equal(early.el.getAttribute("name"), "early");
    const late = r.createForm("late", {});
    assert.equal(late instanceof r.Form, true);
    assert.equal(late.el.getAttribute("name"), "late");
  });
}
