// The contract between a script of the runtime and the components it serves: every `data-*`
// hook the script reads from the page is written by at least one of those components'
// samples. Run by ctest, once per script:
//
//   node hooks_contract.mjs SCRIPT COMPONENT...
//
// with QOVI_SAMPLES_TOOL naming the program that prints a component's samples.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { basename } from "node:path";
import { test } from "node:test";

// The names of the menu family's hooks are joined at run time from a family prefix and a
// role (`menuSelectors("dropdown")`: "[data-dropdown-" + role + "]").
const MENU_SCRIPT = new URL("../../src/components/menu/menu.js", import.meta.url);
// The prelude's helpers write attributes for every script (`setState`: data-state).
const PRELUDE = new URL("../prelude.js", import.meta.url);

// Hooks that a script reads but that no component writes: a page writes them by hand.
const WRITTEN_BY_PAGES = new Set([
  "data-react-managed-calendar",  // on a calendar that a client-side island drives
  "data-max-size",  // on a panel with a largest size (the panel writes its smallest only)
]);

// What a script reads: each hook name, and the values it compares a hook with in selectors
// (`[data-slot="resizable-panel"]`).
export function hooksRead(source) {
  const names = new Set();
  const values = new Set();
  for (const m of source.matchAll(/\[(data-[a-z0-9-]+)(?:=(["'])([^"'\]]*)\2)?\]/g)) {
    names.add(m[1]);
    if (m[3] !== undefined) values.add(`${m[1]}="${m[3]}"`);
  }
  for (const m of source.matchAll(/(["'])(data-[a-z0-9-]+)\1/g)) names.add(m[2]);
  for (const m of source.matchAll(/menuSelectors\((["'])([a-z-]+)\1\)/g)) {
    for (const role of readFileSync(MENU_SCRIPT, "utf8").matchAll(/hook\((["'])([a-z-]+)\1\)/g)) {
      names.add(`data-${m[2]}-${role[2]}`);
    }
  }
  return { names, values };
}

// What a script writes itself: attributes it sets, pairs of its attribute lists, and
// attributes in the markup it builds as text.
export function hooksWritten(source) {
  const names = new Set();
  const patterns = [
    /\b(?:setAttribute|toggleAttribute)\((["'])(data-[a-z0-9-]+)\1/g,
    /\[(["'])(data-[a-z0-9-]+)\1,/g,
    /[\s"'](data-[a-z0-9-]+)=(["'])/g,
  ];
  for (const pattern of patterns) {
    for (const m of source.matchAll(pattern)) names.add(m[1].startsWith("data-") ? m[1] : m[2]);
  }
  return names;
}

// Whether `html` carries the attribute `name` on some element.
function writes(html, name) {
  return new RegExp(`\\s${name}(?=[\\s=>/])`).test(html);
}

// The hooks (and hook values) that `source` reads, that neither it nor the prelude writes
// itself, and that `html` does not write either.
export function missingHooks(source, html, prelude = readFileSync(PRELUDE, "utf8")) {
  const read = hooksRead(source);
  const own = new Set([...hooksWritten(source), ...hooksWritten(prelude)]);
  const missing = [...read.names].filter((n) => !own.has(n) && !WRITTEN_BY_PAGES.has(n) && !writes(html, n));
  const missingValues = [...read.values].filter((v) => !own.has(v.split("=")[0]) && !html.includes(v));
  return [...missing, ...missingValues].sort();
}

const [scriptPath, ...components] = process.argv.slice(2);
if (scriptPath) {
  test(`${basename(scriptPath)}: every hook it reads is written by a sample of ${components.join(", ")}`, () => {
    const tool = process.env.QOVI_SAMPLES_TOOL;
    if (!tool) throw new Error("QOVI_SAMPLES_TOOL is not set: run this test through ctest");
    assert.ok(components.length > 0, "name the components whose samples the script serves");
    const html = components.map((c) => execFileSync(tool, [c], { encoding: "utf8" })).join("\n");
    assert.deepEqual(missingHooks(readFileSync(scriptPath, "utf8"), html), []);
  });
}
