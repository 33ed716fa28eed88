// The pages and runs that the focus trap's browser tests share: a plain box, whose Tab order
// is the browser's own, and a modal of each kind (dialog, sheet, alert dialog, drawer) on one
// page. Each markup is laid fresh for every start: the content as just opened, each stop
// reached by keys, each stop reached by a click. The browser's own order comes from the box,
// the page's only part that Tab reaches, one key at a time: where the focus leaves the box,
// the same key is pressed until it is back, as the trap's one-press wrap does. In the open
// modal the same keys must reach the same places, and no focus move may land outside the
// modal's layer (the content, and the trap's guards beside it), not even in passing.
import assert from "node:assert/strict";
import { prefixed, servedPageForTests } from "./served_page.mjs";

// A custom element with a closed shadow root of two buttons, which no script of the page can
// reach into.
export const HEAD = `<script>customElements.define("x-closed", class extends HTMLElement {
  constructor() { super(); this.attachShadow({ mode: "closed" }).innerHTML = "<button>c1</button><button>c2</button>"; }
});</script><style>
[data-dialog-overlay], [data-drawer-overlay] {position:fixed;inset:0;background:rgba(0,0,0,.2)}
[data-dialog-content], [data-sheet-content], [data-drawer-content]
  {position:fixed;top:40px;left:40px;width:480px;background:#fff;z-index:1}
[data-drawer-handle] {margin:16px auto 0;height:8px;width:100px;border-radius:9999px;background:#ddd}
</style>`;

export const KINDS = {
  dialog: { sample: "dialog/md", root: "[data-dialog-root]" },
  sheet: { sample: "sheet/right", root: "[data-dialog-root]" },
  "alert dialog": { sample: "alert_dialog/confirm", root: "[data-dialog-root]" },
  drawer: { sample: "drawer/bottom", root: "[data-drawer-root]" },
};
export const CONTENT = "[data-dialog-content], [data-sheet-content], [data-drawer-content]";

// The kinds that a run opens, with their places on the page: all of them, or those that
// QOVI_MODAL_KINDS names (a comma-separated list: a second browser's runs take fewer, to keep
// within CI's time).
const KINDS_RUN = process.env.QOVI_MODAL_KINDS ? process.env.QOVI_MODAL_KINDS.split(",") : Object.keys(KINDS);
for (const kind of KINDS_RUN) if (!Object.hasOwn(KINDS, kind)) throw new Error(`QOVI_MODAL_KINDS names no modal kind "${kind}"`);
export const kindsRun = () => Array.from(Object.entries(KINDS).entries()).filter(([, [kind]]) => KINDS_RUN.includes(kind));

// The box between two buttons, the first of the page's Tab order and the last: where the
// focus leaves the box, it lands on one of them.
export const BODY = `<button id="pre" tabindex="1">pre</button><div id="box" tabindex="-1"></div><button id="post">post</button>
<div id="modals">${Object.entries(KINDS).map(([name, k], i) => `<div id="m${i}">${prefixed(k.sample, `m${i}`)}</div>`).join("")}</div>`;

export const radio = (name, label, extra = "") => `<input type="radio" name="${name}" aria-label="${label}"${extra}>`;
// A custom element with an open shadow tree of two buttons around a slot, and a slotted button.
export const shadow = (delegates) =>
  `<x-pair><template shadowrootmode="open"${delegates ? " shadowrootdelegatesfocus" : ""}><button>s1</button><slot></slot><button>s2</button></template><button>slotted</button></x-pair>`;
export const frame = `<iframe title="frame" srcdoc="&lt;button&gt;f1&lt;/button&gt;&lt;button&gt;f2&lt;/button&gt;"></iframe>`;
// What a script of the page cannot reach into: a closed shadow root, an object and an embed of
// a document of the same origin, and a sandboxed frame, whose origin is its own.
export const closedRoot = `<x-closed></x-closed>`;
// A closed shadow root on an element whose name has no hyphen, declared in the markup.
export const closedDiv = `<div><template shadowrootmode="closed"><button>c1</button><button>c2</button></template></div>`;
export const object = `<object data="/doc.html" type="text/html" aria-label="object" width="200" height="40"></object>`;
export const embed = `<embed src="/doc.html" type="text/html" aria-label="embed" width="200" height="40">`;
export const sandboxed = `<iframe sandbox title="sandboxed" srcdoc="&lt;button&gt;x1&lt;/button&gt;&lt;button&gt;x2&lt;/button&gt;"></iframe>`;
export const FILES = {
  "/doc.html": "<!DOCTYPE html><button>o1</button><button>o2</button>",
  // The same page with the runtime included twice, as from two of a site's templates.
  "/twice.html": `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Runtime twice</title>
<script defer src="/qovi.js"></script><script defer src="/qovi.js"></script>${HEAD}</head><body>${BODY}</body></html>`,
};

let page;
let pressTab;

// Opens the page before a test file's tests and closes it after them.
export function useModalPage() {
  servedPageForTests({ head: HEAD, body: BODY, files: FILES }, async (opened, presser) => {
    page = opened;
    pressTab = presser;
    await prepare(page);
  });
}

// Installs the helpers the runs read a page with.
export async function prepare(on) {
  // `where(holder, el)` names a place relative to the holder: "holder", a path of element
  // indices through shadow roots ("s") and frames ("f"), or "out". Every focus move and
  // the place after every Tab are logged as they happen, in frames too.
  await on.evaluate(() => {
    window.holder = null;
    // The guards that the trap lays beside the open content, in its portal, are part of the
    // modal's layer ("guard").
    const elements = (scope) => Array.from(scope.querySelectorAll("*"));
    window.elements = elements;
    window.where = (holder, el) => {
      if (!holder) return "out";  // before the first markup is laid
      if (el && el.hasAttribute("data-focus-guard") && el.parentElement === holder.parentElement) return "guard";
      const parts = [];
      for (let at = el; at; ) {
        if (at === holder) return parts.length === 0 ? "holder" : parts.reverse().join("/");
        const root = at.getRootNode();
        if (root.host) {
          parts.push(`s${elements(root).indexOf(at)}`);
          at = root.host;
        } else if (root !== document) {
          parts.push(`f${elements(root).indexOf(at)}`);
          at = root.defaultView.frameElement;
        } else {
          if (!holder.contains(at)) return "out";
          parts.push(elements(holder).indexOf(at));
          return parts.reverse().join("/");
        }
      }
      return "out";
    };
    // A frame's or an object's document, when of this origin.
    const inner = (el) => (el && (el.localName === "iframe" || el.localName === "object") ? el.contentDocument : null);
    window.inner = inner;
    window.deepActive = () => {
      let el = document.activeElement;
      for (;;) {
        if (el && el.shadowRoot && el.shadowRoot.activeElement) el = el.shadowRoot.activeElement;
        else if (inner(el) && inner(el).activeElement && inner(el).activeElement !== inner(el).body) el = inner(el).activeElement;
        else return el === document.body ? null : el;
      }
    };
    window.here = () => window.where(window.holder, window.deepActive());
    window.keys = [];
    window.visits = [];
    window.listen = (doc) => {
      doc.addEventListener("keyup", (e) => e.key === "Tab" && window.keys.push(window.here()), true);
      doc.addEventListener("focusin", (e) => window.visits.push(window.where(window.holder, e.composedPath()[0])), true);
    };
    window.listen(document);
    window.take = () => {
      const taken = { visits: window.visits };
      window.keys = [];
      window.visits = [];
      return taken;
    };
    // The frames, objects and embeds in a tree, through open shadow roots and the documents
    // of this origin.
    const framesIn = (scope) =>
      Array.from(scope.querySelectorAll("*")).flatMap((el) => {
        const own = ["iframe", "object", "embed"].includes(el.localName) ? [el] : [];
        const below = el.shadowRoot ? framesIn(el.shadowRoot) : inner(el) && inner(el).body ? framesIn(inner(el)) : [];
        return own.concat(below);
      });
    // Lays the markup fresh in the holder (a closed shadow root of two buttons attached to
    // each element marked `data-closed-root`), waits for its images and frames, shows its popovers
    // (`popover` "invoker": each from the button that names it) and listens in the frames of
    // this origin.
    window.fill = async (selector, html, tabindex, popover) => {
      const holder = document.querySelector(selector);
      window.holder = holder;
      holder.setAttribute("tabindex", tabindex);
      // Nothing focused goes with the old markup, which the trap would take back into the new.
      if (holder.contains(document.activeElement)) holder.focus();
      holder.setHTMLUnsafe(html);
      for (const el of holder.querySelectorAll("[data-closed-root]")) el.attachShadow({ mode: "closed" }).innerHTML = "<button>c1</button><button>c2</button>";
      // An image map's areas take the focus once their image is decoded.
      await Promise.all(Array.from(holder.querySelectorAll("img")).map((img) => img.decode().catch(() => {})));
      const loaded = (el) => el.localName !== "embed" && inner(el) && inner(el).readyState === "complete" && inner(el).body && inner(el).body.firstChild;
      const seen = new Set();
      for (let pending = framesIn(holder); pending.length > 0; pending = framesIn(holder).filter((el) => !seen.has(el))) {
        for (const el of pending) {
          if (!loaded(el)) await new Promise((resolve) => { el.addEventListener("load", resolve, { once: true }); setTimeout(resolve, 1500); });
          seen.add(el);
          if (inner(el)) window.listen(inner(el));
        }
      }
      for (const el of popover ? holder.querySelectorAll("[popover]") : []) {
        el.showPopover(popover === "invoker" ? { source: holder.querySelector(`[popovertarget="${el.id}"]`) } : {});
      }
    };
    // The element at a place, and the middle of its box in the page.
    window.at = (place) => {
      let scope = window.holder;
      let el = null;
      for (const part of String(place).split("/")) {
        el = window.elements(scope)[Number(part.replace(/^[sf]/, ""))];
        scope = el.shadowRoot || inner(el) || el;
      }
      return el;
    };
    window.middleOf = (place) => {
      const el = window.at(place);
      const frames = String(place).split("/").filter((p) => p.startsWith("f")).length;
      let { left, top, width, height } = el.getBoundingClientRect();
      if (frames > 0) {
        const box = el.ownerDocument.defaultView.frameElement.getBoundingClientRect();
        left += box.left;
        top += box.top;
      }
      return width > 0 && height > 0 ? [left + width / 2, top + height / 2] : null;
    };
  });
}

export const modalPage = () => page;

// Closes every open modal of the page, as a test that stopped half-way may leave one.
export const closeAll = () =>
  page.evaluate(() => {
    for (const root of document.querySelectorAll('[data-dialog-root][data-state="open"]')) window.Qovi.Dialog.close(root);
    for (const root of document.querySelectorAll('[data-drawer-root][data-state="open"]')) window.Qovi.Drawer.close(root);
    return new Promise((resolve) => setTimeout(resolve, 400));
  });
export const tabPresser = () => pressTab;

// Opens each modal kind in turn and runs `check(kind, content)` on it, then closes it.
export async function inEachKind(check) {
  await closeAll();
  for (const [i, [kind, k]] of kindsRun()) {
    const root = `#m${i} > ${k.root}`;
    const content = `${root} :is(${CONTENT})`;
    await page.click(`${root} > :is([data-dialog-trigger], [data-drawer-trigger])`);
    await page.waitForFunction((content) => document.activeElement === document.querySelector(content), content);
    await check(kind, content);
    await page.keyboard.press("Escape");
    assert.equal(await page.getAttribute(root, "data-state"), "closed", kind);
    await page.evaluate((content) => document.querySelector(content).dispatchEvent(new Event("animationend")), content);
  }
}

// Opens each of `pages` ({ what, path }, of the origin of the page `served`) in a page of its
// own once `ready` holds there: a trigger's click opens each modal kind and leaves it open (a
// second runtime would close it again on the same click), Escape closes it, and the page
// throws no error.
export async function eachKindOpensOnce(served, pages, ready) {
  for (const p of pages) {
    const page = await served.page.context().newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(e));
    await page.goto(new URL(p.path, served.page.url()).href);
    await page.waitForFunction(ready, null, { timeout: 5000 });
    for (const [i, [kind, k]] of kindsRun()) {
      const name = `${p.what}, ${kind}`;
      const root = `#m${i} > ${k.root}`;
      const content = `${root} :is(${CONTENT})`;
      await page.click(`${root} > :is([data-dialog-trigger], [data-drawer-trigger])`);
      await page.waitForFunction((content) => document.activeElement === document.querySelector(content), content, { timeout: 2000 });
      await page.waitForTimeout(100);
      assert.equal(await page.getAttribute(root, "data-state"), "open", `${name}: open after the trigger's click`);
      await page.keyboard.press("Escape");
      assert.equal(await page.getAttribute(root, "data-state"), "closed", `${name}: closed by Escape`);
      await page.evaluate((content) => document.querySelector(content).dispatchEvent(new Event("animationend")), content);
    }
    assert.deepEqual(errors, [], p.what);
    await page.close();
  }
}

// Whether the places of keys in a modal follow those of the same keys in the plain box from
// the same start: each place is the box's next, but for a single rest on a guard, and for the
// `passable` places, which may be skipped.
function followsWithRests(places, own, passable) {
  let i = 0;
  for (const [n, at] of places.entries()) {
    if (at === "guard") {
      if (places[n - 1] === "guard") return false;
      continue;
    }
    while (i < own.length && own[i] !== at && passable.includes(own[i])) i++;
    if (own[i] !== at) return false;
    i++;
  }
  return true;
}

// Rounds of Tab, and of Shift+Tab, from the first stop of each case, in each modal kind,
// against the browser's own places in the box: where the trap cannot know the stop at the
// other end (one that only the browser's step can enter, one whose place browsers differ on),
// it leaves the step round to the browser, and the focus may rest once on a guard before it;
// the places a case lists as `passable` (a closed root that no script knows of at the other
// end) may be passed over going round, but every place is reached one way at least.
export async function roundsFollow(cases) {
  if (cases.length === 0) return;
  const KEYS = 8;
  await closeAll();
  // The box's places, three times as many keys: a modal's keys may pass over places.
  await page.evaluate(() => (document.getElementById("modals").inert = true));
  const own = [];
  for (const c of cases) {
    const runs = {};
    for (const shift of [false, true]) {
      await fill("#box", c);
      runs.first = await start("#box", { by: "key", count: 1 });
      runs[shift] = [];
      for (let n = 0; n < 3 * KEYS; n++) runs[shift].push(await pressKey(shift));
    }
    own.push(runs);
  }
  await page.evaluate(() => {
    document.getElementById("modals").inert = false;
    document.getElementById("box").replaceChildren();
  });
  await inEachKind(async (kind, content) => {
    for (const [n, c] of cases.entries()) {
      const reached = new Set();
      for (const shift of [false, true]) {
        const name = `${kind}, ${c.name}, ${shift ? "Shift+Tab" : "Tab"} round from the first stop`;
        await fill(content, c);
        assert.equal(await start(content, { by: "key", count: 1 }), own[n].first, `${name}: the first stop`);
        const places = [];
        for (let k = 0; k < KEYS; k++) {
          await pressTab(1, { shift });
          places.push(await here());
        }
        const { visits } = await take();
        assert.ok(!visits.includes("out"), `${name}: the focus went outside (${visits})`);
        assert.ok(followsWithRests(places, own[n][shift], c.passable || []), `${name}: ${places} against the browser's own ${own[n][shift]}`);
        places.forEach((at) => reached.add(at));
      }
      for (const at of [...own[n][false], ...own[n][true]]) assert.ok(reached.has(at), `${kind}, ${c.name}: ${at} is never reached`);
    }
    // An image's map is the first of its name on the page: none is left behind for the next kind.
    await fill(content, { html: "" });
  });
}

// A fixed mix of Tab (false) and Shift+Tab (true) for each run, 8 to 30 keys long.
export function mixes(seed) {
  let state = seed >>> 0;
  const random = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return () => Array.from({ length: 8 + Math.floor(random() * 23) }, () => random() < 0.5);
}

export const fill = (selector, c, on = page) =>
  on.evaluate(([s, html, t, popover]) => window.fill(s, html, t, popover), [selector, c.html, c.holderTabindex ?? "-1", c.popover ?? false]);
export const take = (on = page) => on.evaluate(() => window.take());
// The place of the focus once settled: a focus going into a frame of another process, or out
// of one, reaches the page a moment later (the element it left, the body or that frame
// having it meanwhile).
export const here = (on = page) =>
  on.evaluate(async () => {
    const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    // With a frame of another origin, the place is read until it holds for two reads.
    const foreign = window.holder && Array.from(window.holder.querySelectorAll("iframe")).some((el) => !el.contentDocument);
    for (let last = null, held = 0, tries = 0; foreign && held < 2 && tries < 40; tries++) {
      await wait(40);
      const now = window.here();
      held = now === last ? held + 1 : 0;
      last = now;
    }
    // A focus passing between documents leaves the body focused meanwhile, for longer in a
    // loaded Firefox: up to three seconds.
    for (let tries = 0; tries < 300 && document.activeElement === document.body; tries++) await wait(10);
    return window.here();
  });

// Brings the focus to a start: the holder itself, a stop reached by `count` Tabs from it,
// or a stop clicked.
export async function start(selector, s) {
  await page.evaluate((selector) => document.querySelector(selector).focus(), selector);
  if (s.by === "key" && selector === "#box") {
    for (let i = 0; i < s.count; i++) await pressKey(false);
  } else if (s.by === "key") {
    await pressTab(s.count);
  } else if (s.by === "click") {
    const point = await page.evaluate((place) => window.middleOf(place), s.place);
    await page.mouse.click(point[0], point[1]);
    // Firefox hides the controls of a player with nothing to play half a second after a
    // click, and drops the focus with them (to the body): keys pressed about then land among
    // the controls or not, by timing. The start is read once that is over.
    if (await page.evaluate((place) => window.at(place).matches(":is(video, audio)[controls]"), s.place)) await page.waitForTimeout(1500);
  }
  await take();
  return here();
}

// One key in the plain box; where the focus leaves the box (for the last button of the page
// going forward, the first going back), it comes round as the browser brings it round the
// page: the same key again from the button at the other end. Returns the place reached.
export async function pressKey(shift) {
  await pressTab(1, { shift });
  const at = await here();
  if (at !== "out") return at;
  const left = await page.evaluate(() => document.activeElement.id);
  assert.equal(left, shift ? "pre" : "post", `the focus left the box for the button beside it (${shift ? "Shift+Tab" : "Tab"} in ${await page.evaluate(() => window.holder.innerHTML.slice(0, 200))})`);
  await page.evaluate((id) => document.getElementById(id).focus(), shift ? "post" : "pre");
  await pressTab(1, { shift });
  return here();
}

// The browser's own places in the box for each start and mix, with the starts found on the way:
// the box itself, each stop that a first round of Tab reaches, by keys and by a click.
export async function ownRuns(c, nextMix) {
  await fill("#box", c);
  await start("#box", { by: "content" });
  // One round of Tab, until it comes back to where it began; a place met twice in a row is
  // an element with stops of its own (a player), started from once.
  const round = [];
  for (let i = 0; i < 16; i++) {
    const at = await pressKey(false);
    if (at === "holder" || at === round[0]) break;
    round.push(at);
  }
  const starts = [{ by: "content", place: "holder" }];
  for (const [count, place] of round.entries()) {
    if (round.indexOf(place) !== count) continue;
    starts.push({ by: "key", count: count + 1, place });
    // No click into a frame of another origin: where Chromium's next Tab goes after it varies
    // from click to click, in the plain box as in a modal.
    const clickable = (p) => window.middleOf(p) !== null && !(window.at(p).localName === "iframe" && !window.at(p).contentDocument);
    if (await page.evaluate(clickable, place)) starts.push({ by: "click", place });
  }
  const runs = [];
  for (const s of starts) {
    await fill("#box", c);
    s.at = await start("#box", s);
    const keys = nextMix();
    // A click whose focus the browser has dropped is no start.
    if (s.by === "click" && s.at === "out") continue;
    const places = [];
    for (const shift of keys) places.push(await pressKey(shift));
    runs.push({ start: s, keys, places });
  }
  return runs;
}

// Mixes of Tab and Shift+Tab from every start of each case, in each modal kind, against
// the browser's own places in the box; `seed` fixes the mixes. The cases that browsers order
// apart (`reordered`) go round instead (`roundsFollow`).
export async function followsOwnOrder(all, seed) {
  const cases = all.filter((c) => !c.reordered);
  await roundsFollow(all.filter((c) => c.reordered));
  const nextMix = mixes(seed);
  // The browser's own runs, with the modals kept out of Tab's way.
  await page.evaluate(() => (document.getElementById("modals").inert = true));
  const own = [];
  for (const c of cases) own.push(await ownRuns(c, nextMix));
  await page.evaluate(() => {
    document.getElementById("modals").inert = false;
    document.getElementById("box").replaceChildren();
  });
  for (const [i, [kind, k]] of kindsRun()) {
    const root = `#m${i} > ${k.root}`;
    const content = `${root} :is(${CONTENT})`;
    await page.click(`${root} > :is([data-dialog-trigger], [data-drawer-trigger])`);
    await page.waitForFunction((content) => document.activeElement === document.querySelector(content), content);
    for (const [n, c] of cases.entries()) {
      for (const run of own[n]) {
        const name = `${kind}, ${c.name}, from ${run.start.by === "content" ? "the content" : `${run.start.place} by ${run.start.by}`}`;
        await fill(content, c);
        assert.equal(await start(content, run.start), run.start.at, `${name}: the start`);
        // The keys at once, as from a fast typist, each place logged as its key goes up; in a
        // player, whose controls keep some keys from the page, one key at a time instead,
        // each place read once the key is answered.
        let keys = [];
        if (c.keysKept) {
          for (const shift of run.keys) {
            await pressTab(1, { shift });
            keys.push(await here());
          }
        } else {
          await pressTab(run.keys);
          await page.waitForFunction((n) => window.keys.length >= n, run.keys.length, { timeout: 5000 }).catch(() => {});
          keys = await page.evaluate(() => window.keys);
        }
        const { visits } = await take();
        const mix = run.keys.map((shift) => (shift ? "S" : "T")).join("");
        assert.deepEqual(keys, run.places, `${name}, keys ${mix}`);
        assert.ok(!visits.includes("out"), `${name}, keys ${mix}: the focus went outside the content (${visits})`);
      }
    }
    await page.keyboard.press("Escape");
    assert.equal(await page.getAttribute(root, "data-state"), "closed", kind);
  }
}
