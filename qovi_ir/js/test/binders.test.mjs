import { test } from "node:test";
import assert from "node:assert/strict";
import { OUTPUT_VARIANTS, openOutput, read } from "../lib/harness.mjs";

// Binders that take a name again, in every output of one form: each declaration is a
// name of its own, and each read gives the value the model binds at that point.
const form = JSON.parse(read("binders.json"));
const shown = ["again", "before", "inner", "outer", "each", "times", "map", "later", "now"];
const body = shown.map((id) => `<p id="${id}"></p>`).join("");

for (const variant of OUTPUT_VARIANTS) {
  test(`${variant.key}: binders of one name read what the model binds`, async () => {
    const page = await openOutput(form, variant, body);
    await page.clock.advance(0);
    const text = Object.fromEntries(shown.map((id) => [id, page.$(`#${id}`).textContent]));
    assert.deepEqual(text, {
      again: "2",
      before: "10",
      inner: "11",
      outer: "10",
      each: "5",
      times: "50",
      map: "9",
      later: "early",
      now: "late",
    });
    assert.deepEqual(page.unhandled(), []);
  });
}
