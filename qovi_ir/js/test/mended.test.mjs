import { test } from "node:test";
import assert from "node:assert/strict";
import { OUTPUT_VARIANTS, openOutput, read } from "../lib/harness.mjs";

// Texts, reductions, loops and nested All rules in every output of one form: a
// concatenation is a text (also as a receiver), two binders with one name parse and the
// body reads the later one, an All rule checks its members in order and shows the
// first failing member's own message (500 levels deep too), and a pattern holding an
// apostrophe leaves the messages after it whole in the minified outputs.
const form = JSON.parse(read("mended.json"));
const field = (name) => `<input name="${name}" type="text"><span data-error="${name}" hidden></span>`;
const body = field("code") + field("deep") + field("quote") + ["len", "cat", "reduce", "for", "done"].map((id) => `<p id="${id}"></p>`).join("");

for (const variant of OUTPUT_VARIANTS) {
  test(`${variant.key}: concatenations, binders with one name, All rules and patterns`, async () => {
    const page = await openOutput(form, variant, body);
    assert.equal(page.$("#len").textContent, "3");
    assert.equal(page.$("#cat").textContent, "12");
    assert.equal(page.$("#reduce").textContent, "6");
    assert.equal(page.$("#for").textContent, "3");

    page.submit();
    await page.clock.advance(0);
    assert.equal(page.errorText("code"), "Need a code");
    assert.equal(page.errorText("deep"), "Deep down");
    const cases = [
      ["ab", "Too short"],
      ["a1", "Too short"],
      ["abc1", "Letters only"],
      ["abcdef", "Too long"],
      ["abc", null],
    ];
    for (const [typed, message] of cases) {
      page.type("code", typed);
      assert.equal(page.errorText("code"), message, typed);
    }
    page.type("deep", "x");
    assert.equal(page.errorText("deep"), null);
    // A pattern with an apostrophe, and the messages after it, survive every layout.
    for (const [typed, message] of [["it's1", "Letters  or  apostrophes"], ["'", "Two  or more // please"], ["it's", null]]) {
      page.type("quote", typed);
      page.blur("quote");
      assert.equal(page.errorText("quote"), message, typed);
    }
    assert.equal(page.$("#done").textContent, "");
    page.submit();
    await page.clock.advance(0);
    assert.equal(page.$("#done").textContent, "sent");
    assert.deepEqual(page.unhandled(), []);
  });
}
