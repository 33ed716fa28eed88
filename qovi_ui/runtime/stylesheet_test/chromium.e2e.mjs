// The component stylesheet in Chromium: the theme tokens as the browser resolves them, the
// looks and animations that the hooks and states of the components select, and a dialog
// rendered by the component and opened through the runtime, beside the utility framework.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import postcss from "postcss";
import tailwindcss from "tailwindcss";
import { launchChromium } from "../../../tools/browser/chromium.mjs";

const CSS = readFileSync(new URL("../qovi.css", import.meta.url), "utf8");
// The runtime as the build assembles it.
const RUNTIME_FILE = process.env.QOVI_RUNTIME_JS;
if (!RUNTIME_FILE) throw new Error("QOVI_RUNTIME_JS is not set: run this test through ctest");
const RUNTIME = readFileSync(RUNTIME_FILE, "utf8");
const SHOT = process.env.QOVI_SCREENSHOT ?? join(tmpdir(), "qovi-stylesheet-dialog.png");

// The markup of a component's named sample ("dialog/md"), rendered by the sample tool.
function sample(name) {
  const tool = process.env.QOVI_SAMPLES_TOOL;
  if (!tool) throw new Error("QOVI_SAMPLES_TOOL is not set: run this test through ctest");
  return execFileSync(tool, [name], { encoding: "utf8" });
}

// Fixtures carry only the hooks, states and inline properties that components and the
// runtime write; positions that the utility framework would give are inline.
const FIXTURES = `
<div id="plain"></div>
<div class="dark" id="dark-island"><div id="in-dark"></div></div>

<div data-popover-content="" data-state="open" id="pop"></div>
<div data-popover-content="" data-state="closed" id="pop-closed"></div>
<div data-popover-content="" data-state="open" data-side="left" id="pop-left"></div>
<div data-tooltip-content="" data-state="open" id="tip"></div>
<div data-tooltip-content="" data-state="closed" data-side="bottom" id="tip-bottom"></div>
<div data-dropdown-content="" data-state="open" id="menu"></div>
<div data-accordion-content="" data-state="closed" id="acc"></div>
<div data-sheet-content="" data-side="left" data-state="closed" id="sheet"></div>
<div data-drawer-content="" data-direction="top" data-state="open" id="drawer"></div>
<div data-dialog-overlay="" data-state="open" id="overlay"></div>
<div data-dialog-content="" data-state="open" id="panel"></div>
<div style="position: relative; width: 40px; height: 40px">
  <div data-otp-caret="" id="caret"></div>
</div>

<input type="checkbox" data-slot="checkbox" checked id="cb">
<input type="checkbox" data-slot="checkbox" checked style="--checkbox-icon: url(&quot;data:image/svg+xml,custom&quot;)" id="cb-custom">
<input type="checkbox" data-slot="checkbox" data-indeterminate="" style="--checkbox-icon: url(&quot;data:image/svg+xml,custom&quot;)" id="cb-minus">
<input type="checkbox" data-slot="checkbox" id="cb-off">
<input type="radio" data-slot="radio-group-item" checked style="appearance: none; width: 20px; height: 20px" id="radio">

<button data-calendar-day="" data-today="" data-state="selected" id="day-today-selected">14</button>
<button data-calendar-day="" data-today="" id="day-today">15</button>

<button data-data-table-sort="" data-sort-direction="asc" id="sort-asc"><svg><path d="m7 15 5 5 5-5"/><path d="m7 9 5-5 5 5"/></svg></button>
<button data-data-table-sort="" data-sort-direction="desc" id="sort-desc"><svg><path d="m7 15 5 5 5-5"/><path d="m7 9 5-5 5 5"/></svg></button>

<div data-slot="sidebar" data-collapsible="icon" data-state="collapsed" id="sb-icon"
     style="--sidebar-width: 16rem; --sidebar-width-icon: 3rem; width: 16rem">
  <div data-slot="sidebar-content" id="sb-content">
    <div data-slot="sidebar-group-label" id="sb-label">Projects</div>
    <button data-slot="sidebar-group-action" id="sb-action">+</button>
    <button data-slot="sidebar-menu-button" id="sb-button"><svg width="16" height="16"></svg><span id="sb-first">Home</span><span id="sb-last">Inbox</span></button>
    <span data-slot="sidebar-menu-badge" id="sb-badge">3</span>
    <ul data-slot="sidebar-menu-sub" id="sb-sub"><li>Sub</li></ul>
  </div>
</div>
<div data-slot="sidebar" data-collapsible="offcanvas" data-state="collapsed" data-side="left" id="sb-off-left"
     style="--sidebar-width: 16rem; position: fixed; top: 0; left: 0; width: 16rem; height: 10px"></div>
<div data-slot="sidebar" data-collapsible="offcanvas" data-state="collapsed" data-side="right" id="sb-off-right"
     style="--sidebar-width: 16rem; position: fixed; top: 0; right: 0; width: 16rem; height: 10px"></div>
<div data-slot="sidebar-gap" data-state="collapsed" style="width: 16rem" id="sb-gap"></div>

<button class="bg-primary text-primary-foreground hover:bg-primary/90" id="u-hover">Save</button>
<input class="border-input focus-visible:ring-ring/50 aria-invalid:border-destructive" aria-invalid="true" id="u-invalid">
<input type="checkbox" class="checked:bg-primary" checked id="u-checked">
<div class="dark"><input class="dark:bg-input/30 dark:border-input" id="u-dark"></div>
<input class="dark:bg-input/30" id="u-light">

<ol data-sonner-toaster="" data-y-position="bottom" data-x-position="right" id="toaster">
  <li data-sonner-toast="" data-styled="true" data-mounted="true" data-visible="true" data-y-position="bottom"
      data-type="success" style="--offset: 74px; --z-index: 1" id="toast">
    <div data-icon=""><svg viewBox="0 0 24 24"></svg></div>
    <div data-content=""><div data-title="">Saved</div></div>
  </li>
</ol>
<ol data-sonner-toaster="" data-y-position="top" data-x-position="left" id="toaster-left"></ol>
<ol data-sonner-toaster="" data-y-position="top" data-x-position="center" id="toaster-center"></ol>
`;

const PAGE = `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Stylesheet</title>
<link rel="stylesheet" href="/qovi.css"></head><body>${FIXTURES}</body></html>`;

// The utility framework's styles for some markup, generated as the catalog pages configure
// the framework's browser script: dark mode by class, the theme colours and radii as the
// stylesheet's custom properties.
async function frameworkCss(markup) {
  const family = (name) => ({ DEFAULT: `var(--${name})`, foreground: `var(--${name}-foreground)` });
  const families = ["primary", "secondary", "destructive", "muted", "accent", "card", "popover"];
  const config = {
    content: [{ raw: markup, extension: "html" }],
    darkMode: "class",
    theme: {
      extend: {
        colors: {
          background: "var(--background)",
          foreground: "var(--foreground)",
          ...Object.fromEntries(families.map((name) => [name, family(name)])),
          border: "var(--border)",
          input: "var(--input)",
          ring: "var(--ring)",
        },
        borderRadius: { lg: "var(--radius)", md: "calc(var(--radius) - 2px)", sm: "calc(var(--radius) - 4px)" },
      },
    },
  };
  const layers = "@tailwind base; @tailwind components; @tailwind utilities;";
  return (await postcss([tailwindcss(config)]).process(layers, { from: undefined })).css;
}

// A page behind a dialog and a sheet, with the stylesheet linked before the framework's layers.
async function dialogPage() {
  const body = `<body class="bg-background text-foreground"><main class="p-8 space-y-4">
<h1 class="text-3xl font-bold">Behind the dialog</h1><p class="text-muted-foreground">Some page text.</p>
<div id="dialog-demo">${sample("dialog/md")}</div>
<div id="sheet-demo">${sample("sheet/left")}</div></main></body>`;
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Dialog</title>
<link rel="stylesheet" href="/qovi.css"><style>${await frameworkCss(body)}</style>
<script defer src="/qovi.js"></script></head>${body}</html>`;
}

let server;
let browser;
let page;
let base;

before(async () => {
  const documents = {
    "/": ["text/html; charset=utf-8", PAGE],
    "/dialog": ["text/html; charset=utf-8", await dialogPage()],
    "/qovi.css": ["text/css; charset=utf-8", CSS],
    "/qovi.js": ["application/javascript; charset=utf-8", RUNTIME],
  };
  server = createServer((req, res) => {
    const [type, body] = documents[req.url] ?? ["text/plain; charset=utf-8", "Not found"];
    res.writeHead(req.url in documents ? 200 : 404, { "Content-Type": type });
    res.end(body);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await launchChromium();
  page = await browser.context.newPage();
  await page.setViewportSize({ width: 1024, height: 768 });
  await page.goto(base);
  assert.equal(await page.evaluate(() => document.styleSheets[0].cssRules.length > 100), true, "the stylesheet loaded");
});

after(async () => {
  await browser?.close();
  server?.close();
});

// Computed values of one element (or pseudo-element) in the page.
const style = (id, props, pseudo = null) =>
  page.evaluate(
    ([id, props, pseudo]) => {
      const s = getComputedStyle(document.getElementById(id), pseudo);
      return Object.fromEntries(props.map((p) => [p, s.getPropertyValue(p).trim()]));
    },
    [id, props, pseudo],
  );
// Waits until the element's running animations and transitions have ended.
const settle = (id) => settled(page, `#${id}`);
const rect = (id) => page.evaluate((id) => document.getElementById(id).getBoundingClientRect().toJSON(), id);

test("sidebar colours follow the general tokens on the root; a dark island below keeps the dark table", async () => {
  const names = ["--sidebar", "--sidebar-accent", "--sidebar-primary", "--accent", "--primary"];
  const light = await style("plain", names);
  assert.equal(light["--sidebar-accent"], "oklch(0.94 0 0)");
  assert.equal(light["--sidebar-primary"], "oklch(0.205 0 0)");
  assert.equal(light["--sidebar"], "oklch(0.985 0 0)");
  // Below an element of class "dark" its own declarations win: the dark column as written.
  const island = await style("in-dark", names);
  assert.equal(island["--sidebar-primary"], "oklch(0.488 0.243 264.376)");
  assert.equal(island["--sidebar"], "oklch(0.205 0 0)");

  await page.evaluate(() => document.documentElement.classList.add("dark"));
  try {
    const dark = await style("plain", names);
    assert.equal(dark["--sidebar-primary"], "oklch(0.922 0 0)");
    assert.equal(dark["--sidebar-accent"], "oklch(0.269 0 0)");
    assert.equal(dark["--sidebar"], "oklch(0.205 0 0)");
  } finally {
    await page.evaluate(() => document.documentElement.classList.remove("dark"));
  }
});

test("state and side pick the animation: name, duration, easing and fill", async () => {
  const props = ["animation-name", "animation-duration", "animation-timing-function", "animation-fill-mode"];
  const OUT = "cubic-bezier(0.16, 1, 0.3, 1)";
  const DRAWER = "cubic-bezier(0.32, 0.72, 0, 1)";
  const cases = [
    ["pop", "qovi-popover-show-bottom", "0.15s", OUT, "none"],  // no side: below the trigger
    ["pop-closed", "qovi-popover-hide-bottom", "0.15s", OUT, "none"],
    ["pop-left", "qovi-popover-show-left", "0.15s", OUT, "none"],
    ["tip", "qovi-tooltip-show-top", "0.15s", OUT, "none"],  // no side: above the trigger
    ["tip-bottom", "qovi-tooltip-hide-bottom", "0.15s", OUT, "none"],
    ["menu", "qovi-dropdown-show", "0.15s", OUT, "none"],
    ["acc", "qovi-accordion-close", "0.2s", OUT, "none"],
    ["sheet", "qovi-sheet-slide-out-left", "0.2s", OUT, "forwards"],
    ["drawer", "qovi-drawer-slide-in-top", "0.5s", DRAWER, "forwards"],
    ["overlay", "qovi-overlay-show", "0.15s", OUT, "none"],
    ["panel", "qovi-dialog-show", "0.15s", OUT, "none"],
  ];
  for (const [id, name, duration, easing, fill] of cases) {
    assert.deepEqual(await style(id, props), {
      "animation-name": name,
      "animation-duration": duration,
      "animation-timing-function": easing,
      "animation-fill-mode": fill,
    }, id);
  }
  assert.equal((await style("acc", ["overflow"])).overflow, "hidden");
  const caret = await style("caret", ["animation-name", "animation-duration", "animation-timing-function",
    "animation-iteration-count", "width", "height"], "::after");
  assert.deepEqual(caret, {
    "animation-name": "qovi-caret-blink", "animation-duration": "1s", "animation-timing-function": "steps(1)",  // step-end
    "animation-iteration-count": "infinite", width: "1px", height: "20px",  // 1.25em of 16px
  });
});

test("a closed dialog overlay stays transparent; closed content returns to its own look", async () => {
  await page.evaluate(async () => {
    for (const id of ["overlay", "panel"]) document.getElementById(id).setAttribute("data-state", "closed");
    const running = ["overlay", "panel"].flatMap((id) => document.getElementById(id).getAnimations());
    await Promise.all(running.map((a) => a.finished));
  });
  assert.equal((await style("overlay", ["opacity"])).opacity, "0");
  assert.deepEqual(await style("panel", ["opacity", "transform"]), { opacity: "1", transform: "none" });
});

test("checkbox marks: the default check, a custom icon, and always the minus when indeterminate", async () => {
  const props = ["content", "position", "mask-image", "background-color"];
  const check = await style("cb", props, "::before");
  assert.equal(check.content, '""');
  assert.equal(check.position, "absolute");
  assert.match(check["mask-image"], /M20 6 9 17l-5-5/);
  assert.equal(check["background-color"], "oklch(0.985 0 0)");  // --primary-foreground
  assert.match((await style("cb-custom", props, "::before"))["mask-image"], /custom/);
  const minus = await style("cb-minus", props, "::before");
  assert.match(minus["mask-image"], /M5 12h14/);
  assert.doesNotMatch(minus["mask-image"], /custom/);
  assert.equal((await style("cb-minus", ["background-color"])) ["background-color"], "oklch(0.205 0 0)");
  assert.equal((await style("cb-off", props, "::before")).content, "none");

  const dot = await style("radio", ["content", "width", "height", "background-color"], "::before");
  assert.deepEqual(dot, { content: '""', width: "10px", height: "10px", "background-color": "oklch(0.985 0 0)" });
});

test("calendar days: selected wins over today; data table sort marks", async () => {
  const props = ["background-color", "color", "font-weight"];
  assert.deepEqual(await style("day-today-selected", props), {
    "background-color": "oklch(0.205 0 0)", color: "oklch(0.985 0 0)", "font-weight": "400",
  });
  assert.deepEqual(await style("day-today", props), {
    "background-color": "oklch(0.94 0 0)", color: "oklch(0.205 0 0)", "font-weight": "600",
  });
  const opacities = (id) =>
    page.evaluate((id) => [...document.querySelectorAll(`#${id} path`)].map((p) => getComputedStyle(p).opacity), id);
  assert.deepEqual(await opacities("sort-asc"), ["1", "0.3"]);
  assert.deepEqual(await opacities("sort-desc"), ["0.3", "1"]);
  assert.equal((await style("sort-asc", ["color"])).color, "oklch(0.145 0 0)");
});

test("collapsed sidebars: icon width and hidden parts; off-canvas moved out on its side", async () => {
  assert.equal((await rect("sb-icon")).width, 48);
  assert.equal((await rect("sb-gap")).width, 0);
  assert.equal((await style("sb-label", ["opacity"])).opacity, "0");
  for (const id of ["sb-badge", "sb-sub", "sb-action", "sb-last"])
    assert.equal((await style(id, ["display"])).display, "none", id);
  assert.notEqual((await style("sb-first", ["display"])).display, "none");
  assert.deepEqual(await style("sb-button", ["width", "height", "padding-top"]),
                   { width: "32px", height: "32px", "padding-top": "8px" });
  assert.equal((await style("sb-content", ["overflow"])).overflow, "hidden");
  assert.equal((await rect("sb-off-left")).left, -256);
  assert.equal((await rect("sb-off-right")).left, 1024);  // just past the right edge
});

test("colour utilities under the framework's class names, with their state conditions", async () => {
  assert.deepEqual(await style("u-hover", ["background-color", "color"]),
                   { "background-color": "oklch(0.205 0 0)", color: "oklch(0.985 0 0)" });
  await page.hover("#u-hover");
  assert.equal((await style("u-hover", ["background-color"]))["background-color"], "oklch(0.205 0 0 / 0.9)");
  await page.mouse.move(700, 300);  // over nothing
  assert.equal((await style("u-invalid", ["border-top-color"]))["border-top-color"], "oklch(0.577 0.245 27.325)");
  await page.focus("#u-invalid");
  assert.equal((await style("u-invalid", ["--tw-ring-color"]))["--tw-ring-color"], "color-mix(in oklch, oklch(0.708 0 0) 50%, transparent)");
  assert.equal((await style("u-checked", ["background-color"]))["background-color"], "oklch(0.205 0 0)");
  assert.equal((await style("u-dark", ["background-color"]))["background-color"], "oklch(1 0 0 / 0.045)");
  assert.notEqual((await style("u-light", ["background-color"]))["background-color"], "oklch(1 0 0 / 0.045)");
});

test("toasts: placed by --offset, slid away when removed, full width on narrow screens", async () => {
  const toaster = await rect("toaster");
  const toast = await rect("toast");
  assert.equal(toaster.bottom, 768 - 16);  // the toaster's default offset from the viewport
  assert.equal(toaster.right, 1024 - 16);
  assert.equal(toast.bottom, toaster.bottom - 74);
  assert.equal((await style("toast", ["opacity"])).opacity, "1");

  await page.evaluate(async () => {
    const el = document.getElementById("toast");
    el.setAttribute("data-removed", "true");
    await Promise.all(el.getAnimations().map((a) => a.finished));
  });
  const removed = await style("toast", ["opacity", "transition-duration"]);
  assert.equal(removed.opacity, "0");
  assert.equal(removed["transition-duration"], "0.2s, 0.2s");
  assert.equal((await rect("toast")).top, toast.top + toast.height + 20);

  // Reduced motion: near-instant toast transitions, close buttons always shown.
  await page.evaluate(() => {
    const button = document.createElement("button");
    button.setAttribute("data-close-button", "");
    button.id = "toast-close";
    document.getElementById("toast").append(button);
  });
  await page.mouse.move(700, 300);  // not hovering the toast
  await settle("toast-close");
  assert.equal((await style("toast-close", ["opacity"])).opacity, "0");
  await page.emulateMedia({ reducedMotion: "reduce" });
  try {
    await settle("toast-close");
    assert.equal((await style("toast-close", ["opacity"])).opacity, "1");
    assert.equal((await style("toast", ["transition-duration"]))["transition-duration"], "0.01s");
  } finally {
    await page.emulateMedia({ reducedMotion: null });
  }

  await page.setViewportSize({ width: 500, height: 768 });
  try {
    for (const id of ["toaster", "toaster-left", "toaster-center"]) {
      const r = await rect(id);
      assert.deepEqual([r.left, r.width], [0, 500], id);
    }
  } finally {
    await page.setViewportSize({ width: 1024, height: 768 });
  }
});

// Waits in `page` until the selected element's running animations have ended: read
// without timing, whatever the machine's speed.
const settled = (page, selector) =>
  page.evaluate((s) => Promise.all(document.querySelector(s).getAnimations().map((a) => a.finished)), selector);
const computed = (page, selector, property) =>
  page.evaluate(([s, p]) => getComputedStyle(document.querySelector(s)).getPropertyValue(p), [selector, property]);

test("a dialog rendered by the component opens centred and visible through the runtime; a sheet slides from its side", async () => {
  const dialog = await browser.context.newPage();
  await dialog.setViewportSize({ width: 1024, height: 768 });
  const errors = [];
  dialog.on("pageerror", (e) => errors.push(e));
  await dialog.goto(`${base}dialog`);
  await dialog.waitForFunction(() => window.Qovi !== undefined);
  const content = "#dialog-demo [data-dialog-content]";
  assert.equal(await dialog.isVisible(content), false);

  await dialog.click("#dialog-demo [data-dialog-trigger]");
  assert.equal(await dialog.getAttribute(content, "data-state"), "open");
  assert.equal(await computed(dialog, content, "animation-name"), "qovi-dialog-show");
  await settled(dialog, content);
  assert.equal(await dialog.isVisible(content), true);
  const box = await dialog.locator(content).boundingBox();
  assert.ok(Math.abs(box.x + box.width / 2 - 512) <= 1, `centred across (${box.x}, ${box.width})`);
  assert.ok(Math.abs(box.y + box.height / 2 - 384) <= 1, `centred down (${box.y}, ${box.height})`);
  assert.ok(box.width > 200 && box.height > 100, "a panel of some size");
  const onTop = await dialog.evaluate((selector) => {
    const hit = document.elementFromPoint(512, 384);
    return hit !== null && hit.closest(selector) !== null && getComputedStyle(hit.closest(selector)).opacity === "1";
  }, content);
  assert.equal(onTop, true, "the panel is what the centre of the screen shows");
  const png = await dialog.screenshot();
  writeFileSync(SHOT, png);
  assert.ok(png.length > 5000, `the screenshot holds a page (${png.length} bytes)`);

  // The first frame of the show animation, held still: the keyframes carry the centring,
  // so the panel starts centred across and a little low, not off to the side.
  const first = await dialog.evaluate((selector) => {
    const el = document.querySelector(selector);
    const rules = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules]);
    const show = rules.find((r) => r instanceof CSSKeyframesRule && r.name === "qovi-dialog-show");
    el.style.animation = el.style.transition = "none";  // the panel's classes give it a transition
    el.style.transform = show.findRule("from").style.transform;
    const r = el.getBoundingClientRect();
    el.style.animation = el.style.transition = el.style.transform = "";
    return { x: r.x + r.width / 2, y: r.y + r.height / 2, height: r.height };
  }, content);
  assert.ok(Math.abs(first.x - 512) <= 1, `centred across from the start (${first.x})`);
  assert.ok(first.y > 384 && first.y <= 384 + (0.02 * first.height) / 0.96 + 1, `starts a little low (${first.y})`);

  // Escape closes it; the runtime hides the portal once the hide animation has played.
  await dialog.keyboard.press("Escape");
  assert.equal(await computed(dialog, content, "animation-name"), "qovi-dialog-hide");
  await dialog.waitForFunction(() => document.querySelector("#dialog-demo [data-dialog-portal]").style.display === "none");
  assert.equal(await dialog.isVisible(content), false);

  // A sheet slides in from its side and, closed, out again before the runtime hides it.
  const panel = "#sheet-demo [data-sheet-content]";
  await dialog.click("#sheet-demo [data-dialog-trigger]");
  assert.equal(await computed(dialog, panel, "animation-name"), "qovi-sheet-slide-in-left");
  await settled(dialog, panel);
  const sheetBox = await dialog.locator(panel).boundingBox();
  assert.equal(sheetBox.x, 0);
  assert.ok(sheetBox.width > 100 && sheetBox.height === 768, `a full-height panel (${sheetBox.width} x ${sheetBox.height})`);
  await dialog.keyboard.press("Escape");
  assert.equal(await computed(dialog, panel, "animation-name"), "qovi-sheet-slide-out-left");
  await dialog.waitForFunction(() => document.querySelector("#sheet-demo [data-dialog-portal]").style.display === "none");
  assert.deepEqual(errors, []);
  await dialog.close();
});
