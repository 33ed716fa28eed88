import { test } from "node:test";
import assert from "node:assert/strict";
import { OUTPUT_VARIANTS, openOutput, read } from "../lib/harness.mjs";

// Fields and signals named like what every object inherits ("__proto__", "constructor",
// "toString", ...): each keeps its own value and rules in every output of the form. The
// field "__proto__" is required and must be letters; the others have no rules, so
// blurring them and submitting must not throw.
const form = JSON.parse(read("inherited.json"));
const NAMES = ["__proto__", "constructor", "toString", "valueOf", "hasOwnProperty", "isPrototypeOf"];

const field = (name) => `<input name="${name}" type="text"><span data-error="${name}" hidden></span>`;
const body =
  NAMES.map(field).join("") +
  NAMES.map((_, i) => `<p id="s${i}"></p><p id="f${i}"></p>`).join("") +
  `<p id="obj"></p><p id="done"></p>`;

for (const variant of OUTPUT_VARIANTS) {
  test(`${variant.key}: names every object inherits keep their own values and rules`, async () => {
    const page = await openOutput(form, variant, body);
    NAMES.forEach((name, i) => {
      assert.equal(page.$(`#s${i}`).textContent, name, `signal ${name}`);
      assert.equal(page.$(`#f${i}`).textContent, i === 0 ? "" : name, `field ${name}`);
    });
    assert.equal(page.$("#obj").textContent, "kept");
    for (const name of NAMES) page.blur(name);

    page.submit();
    await page.clock.advance(0);
    assert.equal(page.errorText("__proto__"), "Say something");
    for (const name of NAMES.slice(1)) assert.equal(page.errorText(name), null, name);
    assert.equal(page.$("#done").textContent, "");

    page.type("__proto__", "Abc1");
    page.submit();
    await page.clock.advance(0);
    assert.equal(page.errorText("__proto__"), "Letters only");
    assert.equal(page.$("#done").textContent, "");

    page.type("__proto__", "hello");
    page.submit();
    await page.clock.advance(400);
    assert.equal(page.errorText("__proto__"), null);
    assert.equal(page.$("#done").textContent, "sent");
    assert.deepEqual(page.unhandled(), []);
  });
}
