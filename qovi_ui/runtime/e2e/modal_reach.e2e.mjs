// The focus trap against Chromium's own Tab order where the page's scripts cannot see every
// stop: closed shadow roots, objects and embeds of a page, sandboxed frames, the parts of
// date and time fields, frames and shadow roots inside each other, and a native popover
// opened in the content (modal_runs.mjs). Where no script can reach either end, the focus
// still stays; and the page's own styles see the same elements with the focus anywhere.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  CONTENT, KINDS, closeAll, closedRoot, embed, fill, followsChromium, frame, here, modalPage, object, sandboxed, tabPresser, take, useModalPage,
} from "./modal_runs.mjs";

useModalPage();

// The markups that no script of the page can see all of, and the browser's own layers.
const CASES = [
  // Keys in an embed or a sandboxed frame never reach the page (`keysKept`).
  ...[["a closed shadow root", closedRoot], ["an object of a page", object], ["an embed of a page", embed, true]].flatMap(([name, html, keysKept]) => [
    { name: `${name} first`, html: `${html}<button>after</button>`, keysKept },
    { name: `${name} in the middle`, html: `<button>before</button>${html}<button>after</button>`, keysKept },
    { name: `${name} last`, html: `<button>before</button>${html}`, keysKept },
  ]),
  { name: "a sandboxed frame first", html: `${sandboxed}<button>after</button>`, keysKept: true },
  { name: "a sandboxed frame last", html: `<button>before</button>${sandboxed}`, keysKept: true },
  ...["month", "week", "date", "time", "datetime-local"].map((type) => ({
    name: `a ${type} field last`,
    html: `<button>before</button><input type="${type}" aria-label="${type}">`,
  })),
  {
    name: "a frame inside a shadow root",
    html: `<x-frame><template shadowrootmode="open"><button>s1</button>${frame}</template></x-frame><button>after</button>`,
  },
  {
    name: "a shadow root inside a frame",
    html: `<button>before</button><iframe title="shadow" srcdoc="&lt;div&gt;&lt;template shadowrootmode=open&gt;&lt;button&gt;s1&lt;/button&gt;&lt;button&gt;s2&lt;/button&gt;&lt;/template&gt;&lt;/div&gt;&lt;button&gt;f&lt;/button&gt;"></iframe>`,
  },
  {
    name: "a native popover opened inside",
    html: `<button popovertarget="pp">menu</button><div popover id="pp"><button>p1</button><button>p2</button></div><button>after</button>`,
    popover: true,
  },
];

test("in a dialog, a sheet, an alert dialog and a drawer, mixes of Tab and Shift+Tab from every start follow Chromium's own order past what no script can reach, and never leave the modal's layer", { timeout: 900000 }, async () => {
  await followsChromium(CASES, 96);
});

// Where no script can reach either end, the browser's own steps still go round inside the
// modal's layer, with at most one stop of the trap's own on the way.
test("a sandboxed frame alone: Tab and Shift+Tab stay in the dialog, sheet, alert dialog and drawer, with at most one extra stop", async () => {
  await closeAll();
  for (const [i, [kind, k]] of Object.entries(KINDS).entries()) {
    const root = `#m${i} > ${k.root}`;
    const content = `${root} :is(${CONTENT})`;
    await modalPage().click(`${root} > :is([data-dialog-trigger], [data-drawer-trigger])`);
    await modalPage().waitForFunction((content) => document.activeElement === document.querySelector(content), content);
    await fill(content, { html: sandboxed });
    await take();
    for (const shift of [false, true]) {
      const places = [];
      for (let n = 0; n < 7; n++) {
        await tabPresser()(1, { shift });
        places.push(await here());
      }
      const { visits } = await take();
      const name = `${kind}, ${shift ? "Shift+Tab" : "Tab"}`;
      assert.ok(!visits.includes("out"), `${name}: the focus went outside (${visits})`);
      assert.ok(places.every((p) => p === "0" || p === "guard"), `${name}: ${places}`);
      assert.ok(places.includes("0"), `${name}: the frame is reached (${places})`);
      assert.ok(!places.some((p, n) => p === "guard" && places[n + 1] === "guard"), `${name}: two keys on a guard (${places})`);
      // Each round through the frame's two controls takes three keys at most.
      const frameRuns = places.join(",").split("guard").filter((run) => run.includes("0"));
      assert.ok(frameRuns.length >= 2, `${name}: the focus comes round (${places})`);
    }
    await modalPage().keyboard.press("Escape");
    assert.equal(await modalPage().getAttribute(root, "data-state"), "closed", kind);
  }
});

// A rule on a field's preceding sibling: the field keeps its place and its marks whether or
// not it has the focus, with the trap's own elements nowhere beside it.
test("the page's sibling rules see the same elements whether or not a date field or a player in a dialog has the focus", async () => {
  await closeAll();
  const root = `#m0 > ${KINDS.dialog.root}`;
  const content = `${root} :is(${CONTENT})`;
  await modalPage().addStyleTag({ content: "#box label + input, #box label + video, [data-dialog-content] label + input, [data-dialog-content] label + video { margin-left: 40px; }" });
  await modalPage().click(`${root} > [data-dialog-trigger]`);
  await modalPage().waitForFunction((content) => document.activeElement === document.querySelector(content), content);
  await fill(content, { html: `<button>before</button><label>Day</label><input type="date" required><label>Clip</label><video controls aria-label="clip"></video>` });
  const looks = () =>
    modalPage().evaluate(() =>
      ["input", "video"].map((tag) => {
        const el = window.holder.querySelector(tag);
        return [el.getBoundingClientRect().left, getComputedStyle(el).marginLeft, el.matches(":invalid"), el.previousElementSibling.localName];
      }));
  const unfocused = await looks();
  assert.deepEqual(unfocused.map((l) => l[1]), ["40px", "40px"]);
  for (const place of ["2", "4"]) {
    await modalPage().evaluate((place) => window.at(place).focus(), place);
    await tabPresser()(1);
    await tabPresser()(1, { shift: true });
    assert.equal(await here(), place, `the focus back on ${place}`);
    assert.deepEqual(await looks(), unfocused, `with the focus on ${place}`);
  }
  await modalPage().keyboard.press("Escape");
});
