import { test } from "node:test";
import assert from "node:assert/strict";
import { bootPage, oneIsland, settle } from "../lib/harness.mjs";

const Widget = () => "<p>live</p>";

test("unmountAll keeps permanent islands and returns the others to waiting", async () => {
  const spec = {
    registrations: [{ name: "Widget", module_path: "/widget.js" }],
    islands: [
      { name: "Widget", id: "keep", turbo_permanent: true },
      { name: "Widget", id: "drop" },
    ],
  };
  const page = await bootPage(spec, { components: { "/widget.js": Widget } });
  assert.equal(page.island("keep").getAttribute("data-hydrated"), "true");
  assert.equal(page.island("drop").getAttribute("data-hydrated"), "true");

  page.window.__qovi.unmountAll();
  assert.equal(page.island("keep").getAttribute("data-hydrated"), "true");
  assert.equal(page.island("drop").hasAttribute("data-hydrated"), false);
  assert.deepEqual(
    page.events.filter((e) => e.kind === "unmount").map((e) => e.id),
    ["drop"],
  );

  // A second pass mounts only the island that was returned to waiting; the permanent
  // one stays recorded, so a later unmountAll still leaves it alone.
  page.window.__qovi.hydrateIslands();
  await settle();
  assert.equal(page.mounts("drop").length, 2);
  assert.equal(page.mounts("keep").length, 1);
  page.window.__qovi.unmountAll();
  assert.deepEqual(
    page.events.filter((e) => e.kind === "unmount").map((e) => e.id),
    ["drop", "drop"],
  );
});

test("unmountAll forgets roots whose element is gone and ignores unmount errors", async () => {
  const page = await bootPage(oneIsland(), { components: { "/widget.js": Widget } });
  page.island("w").remove();
  page.window.__qovi.unmountAll();
  page.window.__qovi.unmountAll();
  assert.deepEqual(page.events.filter((e) => e.kind === "unmount").map((e) => e.id), ["w"]);
});

test("without auto hydration nothing mounts until the page asks; the global alias works", async () => {
  const page = await bootPage(oneIsland({ config: { auto_hydrate: false, global_name: "__qoviHydrateIslands" } }), {
    components: { "/widget.js": Widget },
  });
  assert.equal(page.island("w").hasAttribute("data-hydrated"), false);
  assert.equal(page.window.__qoviHydrateIslands, page.window.__qovi.hydrateIslands);
  page.window.__qoviHydrateIslands();
  await settle();
  assert.equal(page.island("w").getAttribute("data-hydrated"), "true");
});

test("hydrateIslands skips hydrated, unnamed and unregistered placeholders and honours a selector", async () => {
  const spec = {
    config: { auto_hydrate: false },
    registrations: [{ name: "Widget", module_path: "/widget.js" }],
    islands: [
      { name: "Widget", id: "a" },
      { name: "Unknown", id: "u" },
      { name: "Widget", id: "b", children_html: "<span data-island=\"\"></span>" },
    ],
  };
  const page = await bootPage(spec, { components: { "/widget.js": Widget } });
  const { hydrateIslands } = page.window.__qovi;
  hydrateIslands("#b");
  await settle();
  assert.deepEqual(page.events.map((e) => e.id), ["b"]);
  hydrateIslands();
  await settle();
  assert.deepEqual(page.events.map((e) => e.id).sort(), ["a", "b"]);
  const warnings = () => page.logs.filter((l) => l.level === "warn").map((l) => l.args);
  assert.deepEqual(warnings(), [["No React module registered for island", "Unknown"]]);
  hydrateIslands();
  await settle();
  assert.equal(page.events.length, 2);
  assert.equal(warnings().length, 2);
});

test("a mount function other than createRoot receives the element and the React element", async () => {
  const page = await bootPage(oneIsland({ config: { mount_function: "mountIsland" } }), {
    components: { "/widget.js": Widget },
  });
  assert.deepEqual(page.events.map((e) => e.kind), ["mount", "mountIsland"]);
  assert.equal(page.island("w").getAttribute("data-hydrated"), "true");
  page.window.__qovi.unmountAll();
  assert.equal(page.events.at(-1).kind, "unmount");
});

test("the layout style element is injected once", async () => {
  const page = await bootPage(oneIsland(), { components: { "/widget.js": Widget } });
  const styles = page.document.querySelectorAll("#__qovi_island_css");
  assert.equal(styles.length, 1);
  assert.equal(styles[0].parentElement, page.document.head);
  assert.equal(
    styles[0].textContent,
    "[data-island]{transition:min-height .2s ease-out,opacity .15s ease-in}[data-island][data-hydrated]{min-height:0!important}",
  );

  const again = await bootPage(oneIsland(), {
    components: { "/widget.js": Widget },
    before: (win) => {
      const s = win.document.createElement("style");
      s.id = "__qovi_island_css";
      win.document.head.appendChild(s);
    },
  });
  assert.equal(again.document.querySelectorAll("#__qovi_island_css").length, 1);
  assert.equal(again.document.getElementById("__qovi_island_css").textContent, "");
});

test("the import map before the module is valid JSON naming the four React specifiers", async () => {
  const page = await bootPage(oneIsland(), { components: { "/widget.js": Widget } });
  const map = page.document.querySelector('script[type="importmap"]');
  assert.deepEqual(Object.keys(JSON.parse(map.textContent).imports), [
    "react",
    "react/jsx-runtime",
    "react-dom",
    "react-dom/client",
  ]);
  assert.equal(map.nextElementSibling.getAttribute("type"), "module");
});

test("an empty registry warns once for every placeholder and mounts nothing", async () => {
  const spec = { registrations: [], islands: [{ name: "A", id: "a" }, { name: "B", id: "b" }] };
  const page = await bootPage(spec, { components: { "/widget.js": Widget } });
  assert.deepEqual(
    page.logs.filter((l) => l.level === "warn").map((l) => l.args),
    [
      ["No React module registered for island", "A"],
      ["No React module registered for island", "B"],
    ],
  );
  assert.deepEqual(page.events, []);
  assert.deepEqual(page.imports, []);
});

test("a later registration of the same name wins", async () => {
  const spec = {
    registrations: [
      { name: "Widget", module_path: "/old.js" },
      { name: "Widget", module_path: "/new.js" },
    ],
    islands: [{ name: "Widget", id: "w" }],
  };
  const page = await bootPage(spec, {
    components: { "/old.js": () => "<p>old</p>", "/new.js": () => "<p>new</p>" },
  });
  assert.deepEqual(page.imports, ["/new.js"]);
  assert.equal(page.island("w").innerHTML, "<p>new</p>");
});
