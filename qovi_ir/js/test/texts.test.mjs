import { test } from "node:test";
import assert from "node:assert/strict";
import { openGenerated, read } from "../lib/harness.mjs";

// Generated scripts stand inside script elements of a page: the script generator's
// output in a classic one, the module generator's own element. Both layouts of both.
const VARIANTS = [
  { key: "script", module: false },
  { key: "script_min", module: false },
  { key: "module_element", module: true, runtimeName: "runtime.mjs" },
  { key: "module_element_min", module: true, runtimeName: "runtime.min.mjs" },
];

function open(form, variant, body) {
  const element = variant.module ? form[variant.key] : `<script>${form[variant.key]}</script>`;
  const html = `<!doctype html><html><body><form id="${form.id}">${body}</form>${element}<p id="after"></p></body></html>`;
  return openGenerated({ html, module: variant.module, runtimeName: variant.runtimeName });
}

const field = (name) => `<input name="${name}" type="text"><span data-error="${name}" hidden></span>`;

// Quotes, backslashes, line and paragraph separators, "</script>", "<!--", "*/", NUL,
// characters outside the basic plane: each read back exactly once the page is parsed,
// as a literal, a signal, a field's initial value and a validation message.
const hostile = JSON.parse(read("hostile.json"));
for (const variant of VARIANTS) {
  test(`${variant.key}: hostile texts read back exactly`, async () => {
    const { texts } = hostile;
    const echoes = texts.map((_, i) => `<p id="echo${i}"></p>`).join("");
    const body = `${field("note")}${texts.map((_, i) => field(`probe${i}`)).join("")}${echoes}<p id="signal"></p><p id="field"></p>`;
    const page = await open(hostile, variant, body);
    // The element was not ended early: what follows it is outside it.
    assert.equal(page.$("#after").parentElement, page.document.body);
    texts.forEach((text, i) => assert.equal(page.$(`#echo${i}`).textContent, text, `literal ${i}`));
    assert.equal(page.$("#signal").textContent, texts[0]);
    assert.equal(page.$("#field").textContent, texts[1]);
    page.submit();
    await page.clock.advance(0);
    texts.forEach((text, i) => assert.equal(page.errorText(`probe${i}`), text, `message ${i}`));
    assert.deepEqual(page.unhandled(), []);
  });
}

// A custom check that reads another field and a signal: submitting shows its message and
// goes on to check the fields after it.
const cross = JSON.parse(read("cross.json"));
for (const variant of VARIANTS) {
  test(`${variant.key}: a check reads other fields and signals`, async () => {
    const page = await open(cross, variant, ["password", "confirm", "terms"].map(field).join(""));
    page.type("password", "secret");
    page.type("confirm", "other");
    page.submit();
    await page.clock.advance(0);
    assert.equal(page.errorText("confirm"), "Passwords differ");
    assert.equal(page.errorText("terms"), "Accept the terms");
    page.type("confirm", "secret");
    page.blur("confirm");
    assert.equal(page.errorText("confirm"), null);
    assert.deepEqual(page.unhandled(), []);
  });
}
