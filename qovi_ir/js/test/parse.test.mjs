import { test } from "node:test";
import assert from "node:assert/strict";
import vm from "node:vm";
import { read } from "../lib/harness.mjs";

// Scripts and modules generated from a form that uses every variant of every family, in
// both layouts, and the runtime whole and minified: each must parse (as `node --check`
// would: syntax and early errors) as the script or module it is.
const FILES = [
  "everything.js",
  "everything.min.js",
  "everything.mjs",
  "everything.min.mjs",
  "signup.js",
  "signup.min.js",
  "signup.mjs",
  "signup.min.mjs",
  "runtime.mjs",
  "runtime.min.mjs",
];

for (const name of FILES) {
  test(`${name} parses`, () => {
    const text = read(name);
    if (name.endsWith(".mjs")) new vm.SourceTextModule(text, { identifier: name });
    else new vm.Script(text, { filename: name });
  });
}

test("compact layouts have no line feed and keep no line comment", () => {
  for (const name of ["everything.min.js", "everything.min.mjs"]) {
    const text = read(name);
    assert.equal(text.includes("\n"), false, name);
    assert.equal(text.includes("// TODO"), false, name);
    assert.match(text, /\/\* TODO: /, name);
  }
});

test("the minified runtime has no comments or line feeds and is smaller", () => {
  const whole = read("runtime.mjs");
  const min = read("runtime.min.mjs");
  assert.ok(whole.startsWith("/*\n * Qovi Forms Runtime\n * Shared library for form handling, validation, and reactivity\n"));
  assert.equal(min.includes("\n"), false);
  assert.equal(min.includes("Qovi Forms Runtime"), false);
  assert.ok(min.length < whole.length * 0.8);
});
