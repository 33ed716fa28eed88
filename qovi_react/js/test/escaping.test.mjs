import { test } from "node:test";
import assert from "node:assert/strict";
import { bootPage, renderPage, settle } from "../lib/harness.mjs";
import { browserParse, literalAfter } from "../lib/browser_parse.mjs";

// Texts that would end or confuse a script element, or a quoted literal, if written raw.
const HOSTILE = [
  "</script><img src=x onerror=alert(1)>",
  "</script>",
  "</SCRIPT >",
  "<!--<script>",
  "<!-- -->",
  "\u2028",
  '"',
  "'",
];

// One island by map props and one by ready-made JSON, both named `h`, with the registry,
// the import map and the module taking `h` wherever they take a text.
function hostilePage(h) {
  return {
    config: { global_name: `g${h}`, react_url: `/r${h}`, react_dom_url: `/d${h}/client` },
    registrations: [{ name: h, module_path: `/m${h}.js`, export_name: `E${h}`, strategy: "interaction", event: `ev${h}` }],
    islands: [
      { name: h, id: `a${h}`, props: { t: h, n: 1 } },
      { name: h, id: `b${h}`, props_json: JSON.stringify({ t: h, list: [h] }) },
    ],
  };
}

const tags = (parsed) => parsed.elements.map((e) => e.tag);

for (const h of HOSTILE) {
  test(`hostile text ${JSON.stringify(h)}: the browser builds only the page's own elements`, () => {
    const parsed = browserParse(renderPage(hostilePage(h)));
    assert.deepEqual(parsed.errors, []);
    assert.deepEqual(tags(parsed), ["html", "head", "body", "div", "script", "div", "script", "script", "script"]);
    const [, , , divA, propsA, divB, propsB, importMap, module] = parsed.elements;

    assert.equal(divA.attrs.id, `a${h}`);
    assert.equal(divA.attrs["data-island"], h);
    assert.equal(divB.attrs["data-props-id"], `b${h}__props`);
    assert.equal(propsA.attrs.id, `a${h}__props`);
    assert.deepEqual(JSON.parse(propsA.text), { t: h, n: 1 });
    assert.deepEqual(JSON.parse(propsB.text), { t: h, list: [h] });

    assert.equal(importMap.attrs.type, "importmap");
    assert.deepEqual(JSON.parse(importMap.text), {
      imports: {
        react: `/r${h}`,
        "react/jsx-runtime": `/r${h}/jsx-runtime`,
        "react-dom": `/d${h}`,
        "react-dom/client": `/d${h}/client`,
      },
    });

    assert.equal(module.attrs.type, "module");
    assert.equal(literalAfter(module.text, "  ["), h);
    assert.equal(literalAfter(module.text, "modulePath: "), `/m${h}.js`);
    assert.equal(literalAfter(module.text, "exportName: "), `E${h}`);
    assert.equal(literalAfter(module.text, "event: "), `ev${h}`);
    assert.equal(literalAfter(module.text, "window["), `g${h}`);
  });

  test(`hostile text ${JSON.stringify(h)}: the module reads every text back and hydrates`, async () => {
    const seen = [];
    const component = (props) => {
      seen.push(structuredClone(props));
      return "";
    };
    const page = await bootPage(hostilePage(h), { components: { [`/m${h}.js`]: { [`E${h}`]: component } } });
    assert.equal(page.window.pwned, undefined);
    assert.equal(page.document.querySelectorAll("img").length, 0);
    assert.equal(typeof page.window[`g${h}`], "function");
    for (const id of [`a${h}`, `b${h}`]) page.island(id).dispatchEvent(new page.window.Event(`ev${h}`));
    await settle();
    assert.deepEqual(seen, [{ t: h, n: 1 }, { t: h, list: [h] }]);
    assert.deepEqual(page.messages("error"), []);
    assert.deepEqual(page.messages("warn"), []);
  });

  test(`hostile text ${JSON.stringify(h)}: selector and specifiers stay inside their literals`, () => {
    const spec = {
      config: { selector: h, react_specifier: `react${h}`, react_dom_specifier: `dom${h}`, auto_hydrate: false },
    };
    const parsed = browserParse(renderPage(spec));
    assert.deepEqual(parsed.errors, []);
    assert.deepEqual(tags(parsed), ["html", "head", "body", "script", "script"]);
    const [, , , importMap, module] = parsed.elements;
    assert.deepEqual(Object.keys(JSON.parse(importMap.text).imports), [`react${h}`, "react/jsx-runtime", "react-dom", `dom${h}`]);
    assert.equal(literalAfter(module.text, "import React from "), `react${h}`);
    assert.equal(literalAfter(module.text, "const DEFAULT_SELECTOR = "), h);
  });
}

test("ready-made props with a comment opener leave the rest of the page alone", async () => {
  const props = { a: "<!--<script>" };
  const spec = {
    registrations: [{ name: "Widget", module_path: "/widget.js" }],
    islands: [{ name: "Widget", id: "w", props_json: JSON.stringify(props) }],
  };
  const parsed = browserParse(renderPage(spec));
  assert.deepEqual(parsed.errors, []);
  assert.deepEqual(tags(parsed), ["html", "head", "body", "div", "script", "script", "script"]);
  assert.deepEqual(JSON.parse(parsed.elements[4].text), props);

  const seen = [];
  const page = await bootPage(spec, { components: { "/widget.js": (p) => (seen.push(structuredClone(p)), "") } });
  assert.deepEqual(seen, [props]);
  assert.equal(page.island("w").getAttribute("data-hydrated"), "true");
});
