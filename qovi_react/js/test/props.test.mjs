import { test } from "node:test";
import assert from "node:assert/strict";
import { bootPage, oneIsland } from "../lib/harness.mjs";

function capturing() {
  const seen = [];
  // Copy into this realm so that deepEqual compares values, not prototypes.
  const component = (props) => {
    seen.push(structuredClone(props));
    return "";
  };
  return { seen, component };
}

test("hostile prop texts reach the component unchanged", async () => {
  const hostile = {
    closing: "</script><script>window.pwned = true</script>",
    upper: "</SCRIPT >",
    mixed: "</ScRiPt\t>",
    comment: "<!--",
    commentThenScript: "<!--<script>",
    amp: "&amp; & &#39; &lt;",
    quotes: `"double" 'single' \`back\``,
    separators: "line\u2028para\u2029end",
    controls: "tab\tnl\ncr\r\u0000nul",
    unicode: "caf\u00e9 \u{1F600} \u00a0nbsp",
  };
  const props = { ...hostile, count: 7, nested: { list: ["</script>", "<!--"], on: true } };
  const { seen, component } = capturing();
  const page = await bootPage(oneIsland({ island: { props } }), {
    components: { "/widget.js": component },
  });
  assert.equal(page.window.pwned, undefined);
  const script = page.document.getElementById("w__props");
  assert.equal(script.type, "application/json");
  // The props script is the only thing between the placeholder and the module.
  assert.equal(page.document.querySelectorAll("script").length, 3);
  assert.deepEqual(JSON.parse(script.textContent), props);
  assert.deepEqual(seen, [props]);
  assert.equal(page.island("w").getAttribute("data-hydrated"), "true");
});

test("props keep their insertion order", async () => {
  const { seen, component } = capturing();
  await bootPage(oneIsland({ island: { props: { zeta: 1, alpha: 2, mid: 3 } } }), {
    components: { "/widget.js": component },
  });
  assert.deepEqual(Object.keys(seen[0]), ["zeta", "alpha", "mid"]);
});

test("props that do not parse give an empty object and an error message", async () => {
  const { seen, component } = capturing();
  const page = await bootPage(oneIsland({ island: { props_json: "{not json" } }), {
    components: { "/widget.js": component },
  });
  assert.deepEqual(seen, [{}]);
  assert.ok(page.messages("error").includes("Failed to parse props for island"));
  assert.equal(page.island("w").getAttribute("data-hydrated"), "true");
});

test("a named export is used when registered, the default export otherwise", async () => {
  const spec = {
    registrations: [
      { name: "Named", module_path: "/named.js", export_name: "Card" },
      { name: "Default", module_path: "/default.js" },
    ],
    islands: [{ name: "Named", id: "n" }, { name: "Default", id: "d" }],
  };
  const page = await bootPage(spec, {
    components: {
      "/named.js": { Card: () => "<p>card</p>", default: () => "<p>wrong</p>" },
      "/default.js": { default: () => "<p>default</p>" },
    },
  });
  assert.equal(page.island("n").innerHTML, "<p>card</p>");
  assert.equal(page.island("d").innerHTML, "<p>default</p>");
});

test("a registered export the module lacks falls back to its default export", async () => {
  const spec = {
    registrations: [{ name: "Named", module_path: "/named.js", export_name: "Missing" }],
    islands: [{ name: "Named", id: "n" }],
  };
  const page = await bootPage(spec, { components: { "/named.js": { default: () => "<p>default</p>" } } });
  assert.equal(page.island("n").innerHTML, "<p>default</p>");
  assert.deepEqual(page.messages("warn"), []);
});

test("a props script that is missing gives an empty props object", async () => {
  const { seen, component } = capturing();
  const page = await bootPage(oneIsland({ island: { props: { a: 1 } } }), {
    components: { "/widget.js": component },
    before: (win) => win.document.getElementById("w__props").remove(),
  });
  assert.deepEqual(seen, [{}]);
  assert.deepEqual(page.messages("error"), []);
  assert.equal(page.island("w").getAttribute("data-hydrated"), "true");
});
