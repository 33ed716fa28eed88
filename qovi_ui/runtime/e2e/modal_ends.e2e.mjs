// Empty elements at the ends of a modal's content that hold nothing of a shadow tree (the
// drawer's own handle, a spacer of a set height, a padded paragraph, a sized icon), any of which
// might hold a closed one that no script can see: the focus that the trap takes back, with no
// key to step from, goes straight to a control, never to one of its guards; Tab goes round as
// in the browser's own order on the same markup, and a closed shadow root at an end is still
// reached. And an element or a value of the page named "Qovi" leaves the runtime working.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  BODY, HEAD, closeAll, closedDiv, eachKindOpensOnce, fill, followsOwnOrder, here, inEachKind, modalPage, roundsFollow, take, tabPresser, useModalPage,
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

test("in each modal kind, a focus that a script moves out of the content, and Tab round either end, go straight to a control past empty elements at the ends", async () => {
  await inEachKind(async (kind, content) => {
    for (const c of ENDS) {
      const name = `${kind}, ${c.name}`;
      await fill(content, c);
      await modalPage().focus(content);
      await tabPresser()(1);
      assert.equal(await here(), c.first, `${name}: Tab from the content`);
      await take();
      // Taken back with no key to step from: to the control that had the focus, by no guard.
      await modalPage().evaluate(() => document.getElementById("post").focus());
      assert.equal(await here(), c.first, `${name}: a script's focus on a button outside`);
      const { visits } = await take();
      assert.ok(!visits.includes("guard"), `${name}: the focus went by a guard (${visits})`);
      // Round the ends, the browser's own step may go by a guard, but rests on none.
      await modalPage().evaluate((place) => window.at(place).focus(), c.last);
      await tabPresser()(1);
      assert.equal(await here(), c.first, `${name}: Tab from the last control`);
      await tabPresser()(1, { shift: true });
      assert.equal(await here(), c.last, `${name}: Shift+Tab from the first control`);
    }
  });
});

// With the content scrolled to its end, its first element is out of view: the focus taken back
// with no key goes to the control that had it, past a spacer of a set height first; Tab from
// the last control still reaches a closed shadow root first, declared on a div of a set height
// or least height, or on an element marked `data-slot`.
test("in a dialog scrolled to its end, a focus taken back goes to the control that had it, and a closed shadow root first is still reached", async () => {
  const controls = Array.from({ length: 30 }, (_, n) => `<button style="display:block">b${n}</button>`).join("");
  const outside = () => modalPage().evaluate(() => document.getElementById("post").focus());
  const tab = () => tabPresser()(1);
  const shiftFromFirst = async () => {
    await modalPage().evaluate(() => window.at("1").focus());
    await tabPresser()(1, { shift: true });
  };
  const CASES = [
    { name: "a spacer of a set height first, a script's focus on a button outside", html: `<div style="height:24px"></div>${controls}`, move: outside, first: "30" },
    { name: "a closed shadow root on a div first, Tab from the last control", html: `${closedDiv}${controls}`, move: tab, first: "0" },
    ...["height:60px", "min-height:60px"].map((size) => ({
      name: `a closed shadow root on a div of ${size} first, Tab from the last control`,
      html: `${closedDiv.replace("<div>", `<div style="${size}">`)}${controls}`,
      move: tab,
      first: "0",
    })),
    ...[tab, shiftFromFirst].flatMap((move) => [
      [`${closedDiv.replace("<div>", '<div data-slot="media">')}`, "declared on an element marked data-slot"],
      ['<div data-slot="media" style="min-height:60px" data-closed-root></div>', "attached by a script to a div of a least height marked data-slot"],
    ].map(([root, what]) => ({
      name: `a closed shadow root ${what} first, ${move === tab ? "Tab from the last control" : "Shift+Tab from the first"}`,
      html: `${root}${controls}`,
      move,
      first: "0",
    }))),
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

// The drawer's own handle kept at its start, as the bottom drawer has it: spacers of a set
// height around the controls follow the browser's own order key for key.
test("in each modal kind, the drawer with its handle first, Tab rounds past spacers follow the browser's own order", async () => {
  await closeAll();
  await followsOwnOrder([
    { name: "the drawer's handle, then spacers of a set height around the controls", html: `${HANDLE}<div style="height:24px"></div>${CONTROLS}<div style="height:24px"></div>` },
  ], 108);
});

// The handle may hold a closed shadow root itself, as any div may, so the browser's own step
// goes past it before the trap turns round; where the other end is a stop that only the
// browser's step can enter, the focus then rests once on a guard before it. A closed root
// declared in the markup at the other end, which no script knows of, may be passed over by
// that turn (its places are `passable`), but is reached the other way.
const BESIDE_OPAQUE = [
  { name: "the drawer's handle, then a closed shadow root on a div last", html: `${HANDLE}<button>before</button>${closedDiv}`, passable: ["2"] },
  { name: "the drawer's handle, then a closed shadow root on a div of a set height last", html: `${HANDLE}<button>before</button>${closedDiv.replace("<div>", '<div style="height:60px">')}`, passable: ["2"] },
  { name: "the drawer's handle, then a closed shadow root attached by a script to a section last", html: `${HANDLE}<button>before</button><section data-closed-root></section>`, passable: [] },
  {
    name: "the drawer's handle, then a native popover opened inside",
    html: `${HANDLE}<button popovertarget="pp">menu</button><div popover id="pp"><button>p1</button><button>p2</button></div><button>after</button>`,
    popover: true,
    passable: [],
  },
];

test("in each modal kind, the drawer with its handle first, Tab and Shift+Tab rounds reach a closed shadow root or an open popover at the other end, resting on a guard at most once before it; a closed root declared last is reached one way at least", { timeout: 600000 }, async () => {
  await roundsFollow(BESIDE_OPAQUE);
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
    await eachKindOpensOnce(served, namedPages, () => window.Qovi && window.Qovi.Drawer !== undefined);
  } finally {
    await served.close();
  }
});
