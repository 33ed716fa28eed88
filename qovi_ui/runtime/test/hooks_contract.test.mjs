// The rules by which the hook contract finds what a script reads from the page and what it
// writes itself.
import assert from "node:assert/strict";
import { test } from "node:test";
import { missingHooks } from "./hooks_contract.mjs";

const PRELUDE = `function setState(element, value) { element.setAttribute("data-state", value); }`;

test("the hooks a script reads and no sample writes are missing; its own writes are not", () => {
  const cases = [
    // name, script, samples' markup, missing
    ["a selector's hook", `q("[data-x-root]")`, `<div data-x-root="">`, []],
    ["a selector's hook, unwritten", `q("[data-x-root] [data-x-item]")`, `<div data-x-root=""><b data-x-items>`, ["data-x-item"]],
    ["a valueless attribute counts", `q("[data-x-item]")`, `<b data-x-item>`, []],
    ["a name in text is not an attribute", `q("[data-x-item]")`, `<b>data-x-item</b>`, ["data-x-item"]],
    ["a hook read by name", `el.getAttribute("data-delay")`, `<div>`, ["data-delay"]],
    ["a hook compared with a value", `q('[data-slot="x-panel"]')`, `<div data-slot="x-group">`, ['data-slot="x-panel"']],
    ["the same value written", `q('[data-slot="x-panel"]')`, `<div data-slot="x-panel">`, []],
    ["a hook the script sets", `el.setAttribute("data-open", "")`, `<div>`, []],
    ["a hook in its attribute list", `const a = [["data-toast-id", id]]; q("[data-toast-id]")`, `<div>`, []],
    ["a hook in the markup it builds", `html += '<div data-title="">'; q("[data-title]")`, `<div>`, []],
    ["a hook the prelude sets", `q('[data-state="open"]')`, `<div>`, []],
    ["a hook that pages write", `el.hasAttribute("data-max-size")`, `<div>`, []],
    ["a menu family's hooks", `const s = menuSelectors("dropdown")`, `<div data-dropdown-trigger>`, [
      "data-dropdown-checkbox-item", "data-dropdown-content", "data-dropdown-item", "data-dropdown-radio-group",
      "data-dropdown-radio-item", "data-dropdown-sub", "data-dropdown-sub-content", "data-dropdown-sub-trigger",
    ]],
  ];
  for (const [name, script, html, missing] of cases) {
    assert.deepEqual(missingHooks(script, html, PRELUDE), missing, name);
  }
});
