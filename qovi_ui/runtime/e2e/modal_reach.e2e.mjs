// The focus trap against the browser's own Tab order where the page's scripts cannot see every
// stop: closed shadow roots, objects and embeds of a page, sandboxed frames, the parts of
// date and time fields, frames and shadow roots inside each other, and native popovers
// opened in the content (modal_runs.mjs). Where no script can reach either end, the focus
// still stays; the page's own styles see the same elements with the focus anywhere; the
// trap leaves nothing behind on close; and a second copy of the runtime changes nothing.
import assert from "node:assert/strict";
import { test } from "node:test";
import {
  CONTENT, KINDS, closeAll, closedDiv, closedRoot, embed, fill, followsOwnOrder, frame, here, inEachKind, kindsRun, modalPage, object, prepare, sandboxed, tabPresser,
  take, useModalPage,
} from "./modal_runs.mjs";
import { tabPresser as presserFor } from "./served_page.mjs";

useModalPage();

// The markups that no script of the page can see all of, and the browser's own layers.
const CASES = [
  // Keys in an embed or a sandboxed frame never reach the page (`keysKept`).
  ...[
    ["a closed shadow root", closedRoot],
    ["a closed shadow root on a div", closedDiv],
    ["an object of a page", object],
    ["an embed of a page", embed, true],
  ].flatMap(([name, html, keysKept]) => [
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
  // Opened from the button that names it, a popover's stops follow that button in Chromium's
  // order, wherever the popover stands in the markup: after a control that follows the
  // button, or before the button.
  {
    name: "a native popover opened from its invoker, a control between them",
    html: `<button popovertarget="pp">iv</button><button>b1</button><div popover id="pp"><button>p1</button><button>p2</button></div>`,
    popover: "invoker",
  },
  {
    name: "a native popover opened from its invoker, between two controls, the invoker last",
    html: `<button>b0</button><div popover id="pq"><button>p1</button><button>p2</button></div><button popovertarget="pq">iv</button>`,
    popover: "invoker",
  },
];

test("in each modal kind, mixes of Tab and Shift+Tab from every start follow the browser's own order past what no script can reach, and never leave the modal's layer", { timeout: 900000 }, async () => {
  await followsOwnOrder(CASES, 96);
});

// Where no script can reach either end, the browser's own steps still go round inside the
// modal's layer, with at most one stop of the trap's own on the way: a guard before a stop the
// trap knows it cannot focus, or the content where it knows of none (a closed root declared in
// the markup).
const ALONE = [
  ["a sandboxed frame", sandboxed, "guard"],
  ["a closed shadow root on a div", closedDiv, "holder"],
  ["a closed shadow root attached by a script to a section", "<section data-closed-root></section>", "guard"],
];

test("alone in each modal kind, a sandboxed frame and a closed shadow root on an element without a hyphen: Tab and Shift+Tab reach their controls and stay, with at most one extra stop", async () => {
  await inEachKind(async (kind, content) => {
    for (const [what, html, extra] of ALONE) {
      await fill(content, { html });
      await modalPage().focus(content);
      await take();
      for (const shift of [false, true]) {
        const places = [];
        for (let n = 0; n < 7; n++) {
          await tabPresser()(1, { shift });
          places.push(await here());
        }
        const { visits } = await take();
        const name = `${kind}, ${what}, ${shift ? "Shift+Tab" : "Tab"}`;
        assert.ok(!visits.includes("out"), `${name}: the focus went outside (${visits})`);
        assert.ok(places.every((p) => p === "0" || p === extra), `${name}: ${places}`);
        assert.ok(places.includes("0"), `${name}: the controls are reached (${places})`);
        assert.ok(!places.some((p, n) => p === extra && places[n + 1] === extra), `${name}: two keys on the extra stop (${places})`);
        // Each round through the two controls takes three keys at most.
        const runs = places.join(",").split(extra).filter((run) => run.includes("0"));
        assert.ok(runs.length >= 2, `${name}: the focus comes round (${places})`);
      }
    }
  });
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

// The page may lay its own elements beside the content in the portal while a modal is open;
// the trap's guards go with the modal all the same.
test("each close of each modal kind leaves no guard on the page, with elements of the page laid right before and after the content while it was open", async () => {
  await closeAll();
  for (const [i, [kind, k]] of kindsRun()) {
    const root = `#m${i} > ${k.root}`;
    const content = `${root} :is(${CONTENT})`;
    for (let cycle = 0; cycle < 5; cycle++) {
      await modalPage().click(`${root} > :is([data-dialog-trigger], [data-drawer-trigger])`);
      await modalPage().waitForFunction((content) => document.activeElement === document.querySelector(content), content);
      await fill(content, { html: "<button>one</button><button>two</button>" });
      await modalPage().evaluate((content) => {
        const el = document.querySelector(content);
        const own = (id) => document.getElementById(id) || Object.assign(document.createElement("div"), { id });
        el.before(own("page-before"));
        el.after(own("page-after"));
      }, content);
      await tabPresser()([false, false, false, true]);
      await modalPage().keyboard.press("Escape");
      const guards = await modalPage().evaluate(() => document.querySelectorAll("[data-focus-guard]").length);
      assert.equal(guards, 0, `${kind}, close ${cycle + 1}: guards left on the page`);
      // The hide animation ends at once, so that the next opening is not refused.
      await modalPage().evaluate((content) => document.querySelector(content).dispatchEvent(new Event("animationend")), content);
    }
  }
  await modalPage().evaluate(() => ["page-before", "page-after"].forEach((id) => document.getElementById(id).remove()));
});

// A page that includes the runtime twice: one copy sets the page up, the other does nothing.
test("with the runtime loaded twice, a trigger click opens each modal kind and it stays open, Tab goes round as with one copy, and Escape closes it", async () => {
  await closeAll();
  const twice = await modalPage().context().newPage();
  const errors = [];
  twice.on("pageerror", (e) => errors.push(e));
  try {
    await twice.goto(new URL("/twice.html", modalPage().url()).href);
    await twice.waitForFunction(() => window.Qovi !== undefined);
    await prepare(twice);
    const pressTwice = await presserFor(twice);
    // From the button after a closed shadow root, the places of a round each way.
    const keys = [false, false, false, true, true, true];
    const placesOn = async (on, press, content) => {
      await fill(content, { html: `${closedRoot}<button>after</button>` }, on);
      await on.evaluate(() => window.at("1").focus());
      const places = [];
      for (const shift of keys) {
        await press(1, { shift });
        places.push(await here(on));
      }
      return places;
    };
    for (const [i, [kind, k]] of kindsRun()) {
      const root = `#m${i} > ${k.root}`;
      const content = `${root} :is(${CONTENT})`;
      const trigger = `${root} > :is([data-dialog-trigger], [data-drawer-trigger])`;
      for (const on of [modalPage(), twice]) {
        await on.click(trigger);
        await on.waitForFunction((content) => document.activeElement === document.querySelector(content), content, { timeout: 2000 });
        assert.equal(await on.getAttribute(root, "data-state"), "open", `${kind}: open after the trigger's click`);
      }
      assert.deepEqual(await placesOn(twice, pressTwice, content), await placesOn(modalPage(), tabPresser(), content), `${kind}: the places of Tab and Shift+Tab`);
      for (const on of [modalPage(), twice]) {
        await on.keyboard.press("Escape");
        assert.equal(await on.getAttribute(root, "data-state"), "closed", `${kind}: closed by Escape`);
        assert.ok(await on.evaluate((trigger) => document.activeElement === document.querySelector(trigger), trigger), `${kind}: the trigger focused`);
        await on.evaluate((content) => document.querySelector(content).dispatchEvent(new Event("animationend")), content);
      }
    }
    assert.deepEqual(errors, []);
  } finally {
    await twice.close();
  }
});
