// Empty elements at the ends of a modal's content that hold nothing of a shadow tree (the
// drawer's own handle, a spacer of a set height, a padded paragraph, a sized icon): the focus
// that the trap moves itself, with no key to step from, goes straight to a control, never to
// one of its guards; Tab goes round as in Chromium's own order on the same markup, beside a
// closed shadow root or an open popover at an end. And an element or a value of the page named
// "Qovi" leaves the runtime working.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  BODY, CONTENT, HEAD, KINDS, closeAll, closedDiv, fill, followsChromium, here, inEachKind, modalPage, take, tabPresser, useModalPage,
} from "./modal_runs.mjs";
import { openServedPage } from "./served_page.mjs";

useModalPage();

const HANDLE = `<div data-drawer-handle=""></div>`;
const CONTROLS = `<button>one</button><button>two</button>`;

// Each markup with the places of its first and last control.
const ENDS = [
  { name: "the drawer's handle first", html: `${HANDLE}${CONTROLS}`, first: "1", last: "2" },
  { name: "the drawer's handle last", html: `${CONTROLS}${HANDLE}`, first: "0", last: "1" },
  { name: "a spacer of a set height at both ends", html: `<div style="height:24px"></div>${CONTROLS}<div style="height:24px"></div>`, first: "1", last: "2" },
  {
    name: "a padded empty paragraph first and a sized empty icon last",
    html: `<p style="padding:12px"></p>${CONTROLS}<span style="display:inline-block;width:16px;height:16px"></span>`,
    first: "1",
    last: "2",
  },
  // Its room comes from the flex row around it, which neither its style nor its box tells.
  {
    name: "an empty element that grows in a flex row first",
    html: `<div style="display:flex"><div style="flex:1"></div><button>one</button></div><button>two</button>`,
    first: "2",
    last: "3",
  },
];

test("in a dialog, a sheet, an alert dialog and a drawer, a focus that a script moves out of the content, and Tab round either end, go straight to a control past empty elements at the ends", async () => {
  await inEachKind(async (kind, content) => {
    for (const c of ENDS) {
      const name = `${kind}, ${c.name}`;
      await fill(content, c);
      // A Tab from the content itself, so that the trap goes forward when the focus escapes.
      await modalPage().focus(content);
      await tabPresser()(1);
      assert.equal(await here(), c.first, `${name}: Tab from the content`);
      await take();
      await modalPage().evaluate(() => document.getElementById("post").focus());
      assert.equal(await here(), c.first, `${name}: a script's focus on a button outside`);
      await modalPage().evaluate((place) => window.at(place).focus(), c.last);
      await tabPresser()(1);
      assert.equal(await here(), c.first, `${name}: Tab from the last control`);
      await tabPresser()(1, { shift: true });
      assert.equal(await here(), c.last, `${name}: Shift+Tab from the first control`);
      const { visits } = await take();
      assert.ok(!visits.includes("guard"), `${name}: the focus rested on a guard (${visits})`);
    }
  });
});

// With the content scrolled to its end, its first element is out of view, where no caret can
// tell what the browser lays in it: its own style tells instead. A spacer of a set height is
// passed over even by a focus the trap moves with no key to step from; a closed shadow root is
// still reached by Tab.
test("in a dialog scrolled to its end, an empty element of a set height first is passed over, and a closed shadow root first is still reached", async () => {
  const controls = Array.from({ length: 30 }, (_, n) => `<button style="display:block">b${n}</button>`).join("");
  const outside = () => modalPage().evaluate(() => document.getElementById("post").focus());
  const tab = () => tabPresser()(1);
  const CASES = [
    { name: "a spacer of a set height first, a script's focus on a button outside", html: `<div style="height:24px"></div>${controls}`, move: outside, first: "1" },
    { name: "a closed shadow root on a div first, Tab from the last control", html: `${closedDiv}${controls}`, move: tab, first: "0" },
  ];
  await inEachKind(async (kind, content) => {
    if (kind !== "dialog") return;
    const scrolls = (on) =>
      modalPage().evaluate(([content, on]) => Object.assign(document.querySelector(content).style, on ? { maxHeight: "200px", overflow: "auto" } : { maxHeight: "", overflow: "" }), [content, on]);
    await scrolls(true);
    for (const c of CASES) {
      await fill(content, c);
      await modalPage().focus(content);
      await tab();  // the trap's last key forward
      await modalPage().evaluate(() => window.at("30").focus());
      assert.ok(await modalPage().evaluate(() => window.holder.scrollTop > 100), `${c.name}: scrolled`);
      await take();
      await c.move();
      assert.equal(await here(), c.first, c.name);
      const { visits } = await take();
      assert.ok(!visits.includes("out") || c.move === outside, `${c.name}: the focus went outside (${visits})`);
    }
    await scrolls(false);
  });
});

// The drawer's own handle kept at its start, as the bottom drawer has it, before markups whose
// other end no script can see into.
const BESIDE_OPAQUE = [
  { name: "the drawer's handle, then spacers of a set height around the controls", html: `${HANDLE}<div style="height:24px"></div>${CONTROLS}<div style="height:24px"></div>` },
  { name: "the drawer's handle, then a closed shadow root on a div last", html: `${HANDLE}<button>before</button>${closedDiv}` },
  { name: "the drawer's handle, then a closed shadow root attached by a script to a section last", html: `${HANDLE}<button>before</button><section data-closed-root></section>` },
  { name: "the drawer's handle, then a closed shadow root on a div of a set height last", html: `${HANDLE}<button>before</button>${closedDiv.replace("<div>", '<div style="height:60px">')}` },
  {
    name: "the drawer's handle, then a native popover opened inside",
    html: `${HANDLE}<button popovertarget="pp">menu</button><div popover id="pp"><button>p1</button><button>p2</button></div><button>after</button>`,
    popover: true,
  },
];

test("in a dialog, a sheet, an alert dialog and a drawer with its handle first, Tab rounds past empty elements, a closed shadow root last and an open popover follow Chromium's own order", { timeout: 600000 }, async () => {
  await closeAll();
  await followsChromium(BESIDE_OPAQUE, 108);
});

// Pages that name an element "Qovi", or set a `Qovi` of their own before the runtime, with the
// runtime included once and twice, served beside the plain page.
const NAMED = {
  "a heading whose id is Qovi": `<h2 id="Qovi">Qovi</h2>`,
  "a form named Qovi": `<form name="Qovi"></form>`,
  "a value of the page's own": `<script>window.Qovi = { version: "the page's own" };</script>`,
};
const RUNTIME_TAG = `<script defer src="/qovi.js"></script>`;
const namedPages = Object.entries(NAMED).flatMap(([what, named], n) =>
  [1, 2].map((copies) => ({
    what: `${what}, the runtime ${copies === 1 ? "once" : "twice"}`,
    path: `/named-${n}-${copies}.html`,
    html: `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Named Qovi</title>${named}${RUNTIME_TAG.repeat(copies)}${HEAD}</head><body>${BODY}</body></html>`,
  })));

test("on pages with an element or a value named Qovi, with the runtime included once or twice, a trigger opens each modal kind once, and Escape closes it", async () => {
  const served = await openServedPage({ body: "", files: Object.fromEntries(namedPages.map((p) => [p.path, p.html])) });
  try {
    for (const named of namedPages) {
      const page = await served.page.context().newPage();
      const errors = [];
      page.on("pageerror", (e) => errors.push(e));
      await page.goto(new URL(named.path, served.page.url()).href);
      await page.waitForFunction(() => window.Qovi && window.Qovi.Drawer !== undefined, null, { timeout: 5000 });
      for (const [i, [kind, k]] of Object.entries(KINDS).entries()) {
        const name = `${named.what}, ${kind}`;
        const root = `#m${i} > ${k.root}`;
        const content = `${root} :is(${CONTENT})`;
        await page.click(`${root} > :is([data-dialog-trigger], [data-drawer-trigger])`);
        await page.waitForFunction((content) => document.activeElement === document.querySelector(content), content, { timeout: 2000 });
        // A second runtime would have closed it again on the same click.
        await page.waitForTimeout(100);
        assert.equal(await page.getAttribute(root, "data-state"), "open", `${name}: open after the trigger's click`);
        await page.keyboard.press("Escape");
        assert.equal(await page.getAttribute(root, "data-state"), "closed", `${name}: closed by Escape`);
        await page.evaluate((content) => document.querySelector(content).dispatchEvent(new Event("animationend")), content);
      }
      assert.deepEqual(errors, [], named.what);
      await page.close();
    }
  } finally {
    await served.close();
  }
});
