// A bottom drawer dragged by a real mouse in Chromium, with the component stylesheet and its
// slide animations: where the panel is, frame by frame, while it springs back, while a
// second drag follows the pointer, and while it slides out and in again.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, before, test } from "node:test";
import { sample } from "../test/harness.mjs";
import { openServedPage } from "./served_page.mjs";

const CSS = readFileSync(new URL("../qovi.css", import.meta.url), "utf8");

// A panel 500 px high at the bottom of the 720 px window, with a handle tall enough to stay
// under a pointer pressed near its top and pulled 60 px down (the last test gives it the
// component's own 8 px, which a spring-back moves off the pointer).
const HEIGHT = 500;
const HEAD = `<style>${CSS}</style><style>
[data-drawer-overlay] {position:fixed;inset:0;background:rgba(0,0,0,.4)}
[data-drawer-content] {position:fixed;left:0;right:0;bottom:0;height:${HEIGHT}px;background:#fff}
[data-drawer-handle] {height:120px;width:200px;margin:0 auto;background:#999}
</style>`;

let served;
let page;
let rest;  // the panel's top when open and still
let grip;  // where the mouse presses the handle

before(async () => {
  served = await openServedPage({ head: HEAD, body: sample("drawer/bottom") });
  page = served.page;
  // `track()` records the panel's top at every frame until `untrack()` returns the list
  // (null while the panel is hidden).
  await page.evaluate(() => {
    const content = document.querySelector("[data-drawer-content]");
    let samples = null;
    const frame = () => {
      if (!samples) return;
      samples.push(content.getClientRects().length ? content.getBoundingClientRect().top : null);
      requestAnimationFrame(frame);
    };
    window.track = () => {
      samples = [];
      requestAnimationFrame(frame);
    };
    window.untrack = () => {
      const list = samples;
      samples = null;
      return list;
    };
  });
  await openAndSettle();
  rest = await top();
  assert.equal(rest, page.viewportSize().height - HEIGHT);
  const handle = await page.locator("[data-drawer-handle]").boundingBox();
  grip = { x: handle.x + handle.width / 2, y: handle.y + 20 };
});

after(async () => {
  await served?.close();
});

const top = () => page.evaluate(() => document.querySelector("[data-drawer-content]").getBoundingClientRect().top);
const nextFrame = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
const stateOf = () => page.getAttribute("[data-drawer-root]", "data-state");

// The panel's tops over `ms` from now; `during` runs once the recording has started.
async function trackFor(ms, during = async () => {}) {
  await page.evaluate(() => window.track());
  await during();
  await page.waitForTimeout(ms);
  return page.evaluate(() => window.untrack());
}

// Opens the drawer by its trigger and waits until its entrance has played.
async function openAndSettle() {
  await page.click("[data-drawer-trigger]");
  await page.waitForFunction(() => {
    const content = document.querySelector("[data-drawer-content]");
    return content.getAnimations().every((a) => a.playState === "finished");
  });
}

// Presses the handle and pulls it down `dy` px in steps of `step` px, `pause` ms apart: slowly
// enough that the release springs back.
async function pullDown(dy, { step = 10, pause = 40 } = {}) {
  await page.mouse.move(grip.x, grip.y);
  await page.mouse.down();
  for (let y = step; y <= dy; y += step) {
    await page.waitForTimeout(pause);
    await page.mouse.move(grip.x, grip.y + y);
  }
}

// Whether the tops only ever move up (towards the open position), by less than half a pixel
// of noise, and stay between `low` and `high`.
function easesUp(tops, low, high) {
  return tops.every((t, i) => t >= low - 0.5 && t <= high + 0.5 && (i === 0 || t <= tops[i - 1] + 0.5));
}

test("a drawer dragged 60 px and released eases back within those 60 px and never plays its entrance again", async () => {
  await pullDown(60);
  assert.equal(await top(), rest + 60);
  const tops = await trackFor(1000, () => page.mouse.up());
  assert.ok(tops.length > 10, `only ${tops.length} frames`);
  assert.ok(easesUp(tops, rest, rest + 60), `tops after the release: ${tops.join(" ")}`);
  assert.equal(tops.at(-1), rest);
  assert.equal(await stateOf(), "open");
});

test("a second drag begun 0, 100 or 250 ms after a spring-back follows the pointer", async () => {
  for (const gap of [0, 100, 250]) {
    await pullDown(60);
    await page.mouse.up();
    await page.waitForTimeout(gap);
    await page.mouse.down();  // the pointer is still on the handle
    const offsets = [];
    // 20 px every 70 ms: the drag runs past the first release's 350 ms timer.
    for (let step = 1; step <= 6; step++) {
      await page.waitForTimeout(50);
      await page.mouse.move(grip.x, grip.y + 60 + 20 * step);
      await nextFrame();
      offsets.push((await top()) - rest);
    }
    const tops = await trackFor(600, () => page.mouse.up());
    assert.deepEqual(offsets, [20, 40, 60, 80, 100, 120], `${gap} ms after the release`);
    assert.ok(easesUp(tops, rest, rest + 120), `${gap} ms: tops after the second release: ${tops.join(" ")}`);
    assert.equal(tops.at(-1), rest, `${gap} ms`);
    assert.equal(await stateOf(), "open", `${gap} ms`);
  }
});

test("after a spring-back, Escape slides the drawer out and the trigger slides it in again", async () => {
  await pullDown(60);
  await page.mouse.up();
  await page.waitForTimeout(400);
  const out = await trackFor(700, () => page.keyboard.press("Escape"));
  assert.equal(await stateOf(), "closed");
  const sliding = out.filter((t) => t !== null && t > rest + 10 && t < rest + HEIGHT - 10);
  assert.ok(sliding.length > 0, `tops while closing: ${out.join(" ")}`);
  assert.equal(out.at(-1), null);  // hidden once the slide has ended
  const tops = await trackFor(700, () => page.click("[data-drawer-trigger]"));
  const shown = tops.filter((t) => t !== null);
  assert.ok(shown.some((t) => t > rest + 10), `tops while opening: ${tops.join(" ")}`);
  assert.ok(easesUp(shown, rest, rest + HEIGHT), `tops while opening: ${tops.join(" ")}`);
  assert.equal(shown.at(-1), rest);
});

// Presses the handle on its middle, pulls it 20 px down and releases it: the drawer springs
// back. Returns where the pointer first pressed.
async function pullHandleAndRelease() {
  const handle = await page.locator("[data-drawer-handle]").boundingBox();
  const at = { x: handle.x + handle.width / 2, y: handle.y + handle.height / 2 };
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  for (const dy of [10, 20]) {
    await page.waitForTimeout(40);
    await page.mouse.move(at.x, at.y + dy);
  }
  await page.mouse.up();
  return at;
}

// The handle at the size the component's classes give it, a pointer on its middle pulled
// 20 px down and released; the spring-back is then held 50 ms in, when the panel has moved
// the handle off the pointer and the release has not settled. That is the panel a press
// meets when the browser handles it a few frames after the person saw the handle under the
// pointer. Returns where the pointer first pressed and whether the second press came while
// the spring-back still ran (null when the spring-back was over before it could be held).
async function pressAfterSpringBack() {
  const at = await pullHandleAndRelease();
  const held = await page.evaluate(({ x, y }) => {
    const content = document.querySelector("[data-drawer-content]");
    const spring = content.getAnimations().find((a) => a.transitionProperty === "transform");
    if (!spring) return false;
    spring.pause();
    spring.currentTime = 50;
    if (document.elementFromPoint(x, y) !== content) return false;  // the handle has left the pointer
    window.addEventListener("mousedown", () => {
      window.pressedWhileSpringing = content.style.transition !== "";
    }, { capture: true, once: true });
    return true;
  }, { x: at.x, y: at.y + 20 });
  if (!held) return { at, held: null };
  await page.mouse.down();
  return { at, held: await page.evaluate(() => window.pressedWhileSpringing) };
}

test("a press right after a spring-back where the small handle was drags the drawer 200 px", async () => {
  await page.evaluate(() => {
    document.querySelector("[data-drawer-handle]").style.cssText = "height:8px;width:100px;margin:16px auto 0";
  });
  try {
    // Each try takes well under the release's 350 ms timer; one that a stalled machine
    // lets settle first proves nothing, and the next is taken.
    let press;
    for (let tries = 0; tries < 3; tries++) {
      press = await pressAfterSpringBack();
      if (press.held) break;
      if (press.held === false) await page.mouse.up();
      await page.waitForTimeout(400);
    }
    assert.ok(press.held, "the spring-back settled before each press");
    const offsets = [];
    for (let dy = 20; dy <= 200; dy += 20) {
      await page.mouse.move(press.at.x, press.at.y + 20 + dy);
      await nextFrame();
      offsets.push((await top()) - rest);
    }
    assert.deepEqual(offsets, [20, 40, 60, 80, 100, 120, 140, 160, 180, 200]);
    await page.mouse.up();  // 200 of 500 px: the drawer closes
    await page.waitForFunction(() => document.querySelector("[data-drawer-root]").dataset.state === "closed");
  } finally {
    await page.evaluate(() => (document.querySelector("[data-drawer-handle]").style.cssText = ""));
  }
});

// The handle at the component's size, with a button and a text field side by side just
// under it, each under one half of it.
const UNDER_HANDLE = `<div id="under" style="display:flex;justify-content:center;margin-top:4px">
<button id="under-button" style="all:unset;box-sizing:border-box;width:50px;height:32px;background:#ccc">Go</button>
<input id="under-field" style="all:unset;box-sizing:border-box;width:50px;height:32px;background:#eee">
</div>`;

// Pulls the handle 20 px down from its middle and releases it, then holds the spring-back
// `ms` in: the panel as it shows `ms` after the release. Returns the box of `selector` as it
// shows then, or null when the spring-back was over before it could be held. The next press
// records whether it came before the release settled (`window.pressedWhileSpringing`).
async function holdSpringBack(ms, selector) {
  const at = await pullHandleAndRelease();
  return page.evaluate(({ ms, selector }) => {
    const content = document.querySelector("[data-drawer-content]");
    const spring = content.getAnimations().find((a) => a.transitionProperty === "transform");
    if (!spring) return null;
    spring.pause();
    spring.currentTime = ms;
    window.pressedWhileSpringing = undefined;
    window.addEventListener("mousedown", () => {
      window.pressedWhileSpringing = content.style.transition !== "";
    }, { capture: true, once: true });
    const { x, y, width, height } = document.querySelector(selector).getBoundingClientRect();
    return { x, y, width, height };
  }, { ms, selector });
}

// Ends whatever the panel still plays and waits until the last release has settled.
async function settleDrawer() {
  await page.evaluate(() => {
    for (const a of document.querySelector("[data-drawer-content]").getAnimations()) a.finish();
  });
  await page.waitForFunction(() => document.querySelector("[data-drawer-content]").style.transition === "");
}

test("a button and a field under the handle, pressed 0-290 ms into a spring-back, keep their press; the handle still drags", async () => {
  if ((await stateOf()) !== "open") await openAndSettle();
  await page.evaluate((under) => {
    const handle = document.querySelector("[data-drawer-handle]");
    handle.style.cssText = "height:8px;width:100px;margin:16px auto 0";
    handle.insertAdjacentHTML("afterend", under);
    window.clicks = 0;
    document.getElementById("under-button").addEventListener("click", () => window.clicks++);
  }, UNDER_HANDLE);
  // Where each target is pressed, from its box as the panel shows it: near the top edge of
  // a control, where the handle's path meets it; the middle of the handle.
  const targets = {
    button: { selector: "#under-button", at: (b) => ({ x: b.x + b.width / 2, y: b.y + 4 }) },
    field: { selector: "#under-field", at: (b) => ({ x: b.x + b.width / 2, y: b.y + 4 }) },
    handle: { selector: "[data-drawer-handle]", at: (b) => ({ x: b.x + b.width / 2, y: b.y + b.height / 2 }) },
  };
  try {
    for (const ms of [0, 30, 60, 100, 150, 200, 250, 290]) {
      for (const [name, { selector, at }] of Object.entries(targets)) {
        const what = `${name}, ${ms} ms into the spring-back`;
        // A try that a stalled machine lets settle before the press proves nothing: the
        // next is taken.
        let press = null;
        for (let tries = 0; tries < 3 && !press; tries++) {
          await settleDrawer();
          const box = await holdSpringBack(ms, selector);
          if (!box) continue;
          const point = at(box);
          await page.mouse.move(point.x, point.y);
          await page.mouse.down();
          if (await page.evaluate(() => window.pressedWhileSpringing)) press = point;
          else await page.mouse.up();
        }
        assert.ok(press, `${what}: the spring-back settled before each press`);
        if (name === "handle") {
          // The drag starts where the handle was pressed; the panel follows from its rest.
          const offsets = [];
          for (const dy of [20, 40]) {
            await page.mouse.move(press.x, press.y + dy);
            await nextFrame();
            offsets.push((await top()) - rest);
          }
          assert.deepEqual(offsets, [20, 40], what);
          await page.mouse.move(press.x, press.y);  // back where it started: it springs back
          await page.mouse.up();
        } else {
          const control = await page.evaluate((selector) => document.activeElement === document.querySelector(selector), selector);
          assert.ok(control, `${what}: the press focuses it`);
          const clicks = await page.evaluate(() => window.clicks);
          await page.mouse.up();
          if (name === "button") assert.equal(await page.evaluate(() => window.clicks), clicks + 1, `${what}: its click`);
          else {
            await page.keyboard.type("ok");
            assert.equal(await page.inputValue(selector), "ok", `${what}: the typed text`);
            await page.fill(selector, "");
          }
        }
        await settleDrawer();
        assert.equal(await stateOf(), "open", what);
      }
    }
  } finally {
    await page.evaluate(() => {
      document.getElementById("under")?.remove();
      document.querySelector("[data-drawer-handle]").style.cssText = "";
    });
  }
});
