import { test } from "node:test";
import assert from "node:assert/strict";
import vm from "node:vm";
import { openGenerated, read } from "../lib/harness.mjs";

// Random forms over every statement, trigger, rule and expression kind (a fixed seed,
// drawn by the fixture program), each as the self-contained script and as the module,
// in both layouts: every one must parse as `node --check` would, stand in its script
// element unchanged, and run in a page through mount, input, blur, click, key presses,
// submission and the timers that follow without an exception.
const { page_fields: PAGE_FIELDS, forms: FORMS } = JSON.parse(read("random.json"));

// Values typed into every field: texts that break careless scripts, and plain ones.
const TYPED = ["ada@example.com", "</script><!--", "it's \"x\" \\ \u2028\0 \u{1F600}", "12", ""];

function page(id, script) {
  const inputs = PAGE_FIELDS.map((n) => `<input name="${n}" type="text"><span data-error="${n}" hidden></span>`).join("");
  return `<!doctype html><html><body><form id="${id}">${inputs}
<div id="a" tabindex="0"></div><p id="b" class="note"></p><span id="out"></span><button id="go" type="button">Go</button>
</form>${script}<p id="after"></p></body></html>`;
}

const VARIANTS = [
  { key: "script", module: false },
  { key: "script_min", module: false },
  { key: "module_element", module: true, runtimeName: "runtime.mjs" },
  { key: "module_element_min", module: true, runtimeName: "runtime.min.mjs" },
];

// The text between a script element's tags, as generated.
function inner(element, module) {
  const open = module ? '<script type="module">' : "<script>";
  assert.ok(element.startsWith(open) && element.endsWith("</script>"));
  return element.slice(open.length, -"</script>".length);
}

async function exercise(form, variant) {
  const generated = form[variant.key];
  const element = variant.module ? generated : `<script>${generated}</script>`;
  const text = inner(element, variant.module);
  // Parses as the script or module it is.
  if (variant.module) new vm.SourceTextModule(text, { identifier: `${form.id}.mjs` });
  else new vm.Script(text, { filename: `${form.id}.js` });

  const p = await openGenerated({ html: page(form.id, element), module: variant.module, runtimeName: variant.runtimeName });
  // The element holds the whole script, unchanged, and ends where it was written to.
  assert.equal(p.scriptText, text);
  assert.equal(p.document.querySelector("#after")?.parentElement, p.document.body);

  for (const [i, name] of form.fields.entries()) {
    p.type(name, TYPED[i % TYPED.length]);
    p.blur(name);
    p.type(name, TYPED[(i + 1) % TYPED.length]);
  }
  p.click("#go");
  p.$("#a").dispatchEvent(new p.window.KeyboardEvent("keydown", { key: "Enter", ctrlKey: true, bubbles: true }));
  p.submit();
  // Server checks, debounced and delayed statements, intervals and toasts.
  await p.clock.advance(600);
  const unhandled = p.unhandled();
  p.window.close();
  assert.deepEqual(unhandled.map((e) => String(e?.stack ?? e)), [], `${form.id} ${variant.key}`);
}

// Four groups, so that a failure names its part of the run and node may run them apart.
const GROUPS = 4;
for (let g = 0; g < GROUPS; g++) {
  test(`random forms ${g + 1} of ${GROUPS}: every script parses, stands whole and runs`, async () => {
    for (let i = g; i < FORMS.length; i += GROUPS) {
      for (const variant of VARIANTS) await exercise(FORMS[i], variant);
    }
  });
}
