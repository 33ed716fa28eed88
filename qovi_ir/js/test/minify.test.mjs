import { test } from "node:test";
import assert from "node:assert/strict";
import vm from "node:vm";
import { read } from "../lib/harness.mjs";

// Divisions after members, variables and object literals, and regular expressions after
// operators, keywords and statement heads: each minified text gives what its source gives.
const cases = JSON.parse(read("minified.json"));

for (const { source, minified } of cases) {
  test(`minified as its source: ${source}`, () => {
    const run = (text) => JSON.stringify(vm.runInNewContext(text));
    assert.equal(run(minified), run(source));
  });
}
