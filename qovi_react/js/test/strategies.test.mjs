import { test } from "node:test";
import assert from "node:assert/strict";
import { bootPage, oneIsland, settle } from "../lib/harness.mjs";

const Widget = () => "<p>live</p>";
const components = { "/widget.js": Widget };

test("immediate: hydrates as soon as the module runs", async () => {
  const page = await bootPage(oneIsland({ strategy: "immediate" }), { components });
  const el = page.island("w");
  assert.equal(el.getAttribute("data-hydrated"), "true");
  assert.equal(el.innerHTML, "<p>live</p>");
  assert.equal(page.mounts("w").length, 1);
});

test("idle without requestIdleCallback: hydrates after a 1 ms timeout", async () => {
  const page = await bootPage(oneIsland({ strategy: "idle" }), { components });
  assert.equal(page.island("w").hasAttribute("data-hydrated"), false);
  assert.deepEqual(page.clock.pending, [1]);
  await page.clock.advance(1);
  assert.equal(page.island("w").getAttribute("data-hydrated"), "true");
});

test("idle with requestIdleCallback: hydrates in the idle callback", async () => {
  const idle = [];
  const page = await bootPage(oneIsland({ strategy: "idle" }), {
    components,
    before: (win) => {
      win.requestIdleCallback = (cb) => idle.push(cb);
    },
  });
  assert.equal(idle.length, 1);
  assert.deepEqual(page.clock.pending, []);
  await page.clock.advance(5000);
  assert.equal(page.island("w").hasAttribute("data-hydrated"), false);
  idle[0]();
  await settle();
  assert.equal(page.island("w").getAttribute("data-hydrated"), "true");
});

test("visible: hydrates at the first report in which the island intersects", async () => {
  const observers = [];
  const page = await bootPage(oneIsland({ strategy: "visible" }), {
    components,
    before: (win) => {
      win.IntersectionObserver = class {
        constructor(callback, options) {
          this.callback = callback;
          this.options = options;
          this.observed = [];
          this.disconnected = false;
          observers.push(this);
        }
        observe(el) {
          this.observed.push(el);
        }
        disconnect() {
          this.disconnected = true;
        }
      };
    },
  });
  assert.equal(observers.length, 1);
  const [obs] = observers;
  assert.equal(obs.options, undefined);
  assert.deepEqual(obs.observed, [page.island("w")]);

  obs.callback([{ isIntersecting: false, target: page.island("w") }]);
  await settle();
  assert.equal(page.island("w").hasAttribute("data-hydrated"), false);
  assert.equal(obs.disconnected, false);

  obs.callback([{ isIntersecting: true, target: page.island("w") }]);
  await settle();
  assert.equal(obs.disconnected, true);
  assert.equal(page.island("w").getAttribute("data-hydrated"), "true");
  assert.equal(page.mounts("w").length, 1);
});

test("interaction: hydrates on the first event of the registered name, once", async () => {
  const page = await bootPage(oneIsland({ strategy: "interaction", event: "mouseover" }), { components });
  const el = page.island("w");
  el.dispatchEvent(new page.window.MouseEvent("click", { bubbles: true }));
  await settle();
  assert.equal(el.hasAttribute("data-hydrated"), false);
  el.dispatchEvent(new page.window.MouseEvent("mouseover", { bubbles: true }));
  await settle();
  assert.equal(el.getAttribute("data-hydrated"), "true");
  el.dispatchEvent(new page.window.MouseEvent("mouseover", { bubbles: true }));
  await settle();
  assert.equal(page.mounts("w").length, 1);
});

test("interaction without an event name waits for a click", async () => {
  const page = await bootPage(oneIsland({ strategy: "interaction", event: "" }), { components });
  const el = page.island("w");
  el.dispatchEvent(new page.window.Event("focus"));
  await settle();
  assert.equal(el.hasAttribute("data-hydrated"), false);
  el.dispatchEvent(new page.window.MouseEvent("click", { bubbles: true }));
  await settle();
  assert.equal(el.getAttribute("data-hydrated"), "true");
});
