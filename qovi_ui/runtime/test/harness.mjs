// Loads the hydration runtime into jsdom over a page of markup, with a fake clock (timers,
// animation frames, Date.now) and helpers that stub layout and dispatch input events.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { JSDOM } from "jsdom";

// Both come from the build: the runtime as assembled from its parts, and the tool that
// prints the components' named samples.
const RUNTIME_FILE = process.env.QOVI_RUNTIME_JS;
const SAMPLES = process.env.QOVI_SAMPLES_TOOL;

if (!RUNTIME_FILE) throw new Error("QOVI_RUNTIME_JS is not set: run these tests through ctest");
export const RUNTIME = readFileSync(RUNTIME_FILE, "utf8");

const rendered = new Map();

// The markup of a component's named sample ("accordion/single"), as the sample tool prints
// it (once per sample).
export function sample(name) {
  if (!SAMPLES) throw new Error("QOVI_SAMPLES_TOOL is not set: run these tests through ctest");
  if (!rendered.has(name)) rendered.set(name, execFileSync(SAMPLES, [name], { encoding: "utf8" }));
  return rendered.get(name);
}

// Moves `inner` into the content of the modal root `outer` (a dialog, sheet or drawer): as
// its first child with `where` "start", as its last with "end".
export function placeInContent(outer, inner, where) {
  const content = outer.querySelector("[data-dialog-content], [data-sheet-content], [data-drawer-content]");
  if (where === "start") content.prepend(inner);
  else content.append(inner);
}

// Timers and animation frames that run only when a test moves time on.
export class FakeClock {
  now = 1000;
  #timers = [];
  #frames = [];
  #seq = 0;

  setTimeout = (fn, ms) => {
    const id = ++this.#seq;
    const delay = Number(ms) > 0 ? Number(ms) : 0;
    this.#timers.push({ id, at: this.now + delay, fn });
    return id;
  };
  clearTimeout = (id) => {
    this.#timers = this.#timers.filter((t) => t.id !== id);
  };
  requestAnimationFrame = (fn) => {
    const id = ++this.#seq;
    this.#frames.push({ id, fn });
    return id;
  };
  cancelAnimationFrame = (id) => {
    this.#frames = this.#frames.filter((f) => f.id !== id);
  };

  get pendingTimers() {
    return this.#timers.length;
  }

  // Runs every timer due within `ms`, in time order, then sets the clock to the end.
  advance(ms) {
    const end = this.now + ms;
    for (;;) {
      const due = this.#timers.filter((t) => t.at <= end).sort((a, b) => a.at - b.at || a.id - b.id)[0];
      if (!due) break;
      this.#timers = this.#timers.filter((t) => t !== due);
      this.now = due.at;
      due.fn();
    }
    this.now = end;
  }

  // Runs the animation-frame callbacks queued so far.
  frame() {
    const frames = this.#frames;
    this.#frames = [];
    for (const f of frames) f.fn();
  }
}

// Makes an element report a layout box: width, height, left, top (viewport coordinates)
// and scrollHeight (defaults to the height).
export function box(el, { width = 0, height = 0, left = 0, top = 0, scrollHeight = height } = {}) {
  const rect = () => ({ width, height, left, top, right: left + width, bottom: top + height, x: left, y: top });
  Object.defineProperty(el, "offsetWidth", { configurable: true, get: () => width });
  Object.defineProperty(el, "offsetHeight", { configurable: true, get: () => height });
  Object.defineProperty(el, "scrollHeight", { configurable: true, get: () => scrollHeight });
  el.getBoundingClientRect = rect;
  return el;
}

// Loads `body` as the page's body and evaluates the runtime after the document has been
// parsed, as a deferred script would be. `readyState` overrides the document's state seen
// by the runtime; `before(window)` runs just before the runtime is evaluated.
export async function load(body, { readyState, before } = {}) {
  const dom = new JSDOM(`<!DOCTYPE html><html><head></head><body>${body}</body></html>`, {
    runScripts: "outside-only",
    url: "http://localhost/",
  });
  const window = dom.window;
  if (window.document.readyState === "loading") {
    await new Promise((resolve) => window.document.addEventListener("DOMContentLoaded", resolve));
  }
  const clock = new FakeClock();
  window.setTimeout = clock.setTimeout;
  window.clearTimeout = clock.clearTimeout;
  window.requestAnimationFrame = clock.requestAnimationFrame;
  window.cancelAnimationFrame = clock.cancelAnimationFrame;
  window.Date.now = () => clock.now;
  if (readyState) Object.defineProperty(window.document, "readyState", { configurable: true, get: () => readyState });
  const warnings = [];
  window.console.warn = (...args) => warnings.push(args.join(" "));
  if (before) before(window);
  window.eval(RUNTIME);
  return new Page(window, clock, warnings);
}

// A page whose inline scripts and handlers run as a browser runs them, without the runtime,
// with a paragraph outside the markup (`#outside`).
export function scripted(markup) {
  const dom = new JSDOM(`<!DOCTYPE html><html><body>${markup}<p id="outside">x</p></body></html>`, {
    runScripts: "dangerously",
  });
  const { window } = dom;
  const $ = (selector, root = window.document) => {
    const el = root.querySelector(selector);
    if (!el) throw new Error(`no element matches ${selector}`);
    return el;
  };
  return {
    window,
    $,
    $$: (selector, root = window.document) => Array.from(root.querySelectorAll(selector)),
    click: (el) => el.dispatchEvent(new window.MouseEvent("click", { bubbles: true, cancelable: true })),
    pointerdown: (el) => el.dispatchEvent(new window.MouseEvent("pointerdown", { bubbles: true })),
    // The handlers defer their outside listener to the next turn of the event loop.
    nextTurn: () => new Promise((resolve) => window.setTimeout(resolve, 0)),
  };
}

export class Page {
  constructor(window, clock, warnings) {
    this.window = window;
    this.document = window.document;
    this.clock = clock;
    this.warnings = warnings;
    this.Qovi = window.Qovi;
  }

  $(selector) {
    const el = this.document.querySelector(selector);
    if (!el) throw new Error(`no element matches ${selector}`);
    return el;
  }

  $$(selector) {
    return Array.from(this.document.querySelectorAll(selector));
  }

  // A click on `el`, bubbling to the document's listener; returns the event.
  click(el) {
    const event = new this.window.MouseEvent("click", { bubbles: true, cancelable: true });
    el.dispatchEvent(event);
    return event;
  }

  // A keydown on `el` (the focused element by default); returns the event.
  key(key, { target = this.document.activeElement || this.document.body, ...mods } = {}) {
    const event = new this.window.KeyboardEvent("keydown", { key, bubbles: true, cancelable: true, ...mods });
    target.dispatchEvent(event);
    return event;
  }

  // A mouse or touch event of any type with the given fields (clientX, touches...).
  fire(el, type, fields = {}, { bubbles = true, Kind = this.window.MouseEvent } = {}) {
    const event = new Kind(type, { bubbles, cancelable: true });
    for (const [name, value] of Object.entries(fields)) Object.defineProperty(event, name, { value });
    el.dispatchEvent(event);
    return event;
  }

  // A pointer event of a mouse (jsdom has no PointerEvent: a MouseEvent with pointerType).
  pointer(el, type, pointerType = "mouse") {
    return this.fire(el, type, { pointerType }, { bubbles: type === "pointermove" });
  }

  animationEnd(el) {
    el.dispatchEvent(new this.window.Event("animationend", { bubbles: true }));
  }

  transitionEnd(el) {
    el.dispatchEvent(new this.window.Event("transitionend", { bubbles: true }));
  }

  get active() {
    return this.document.activeElement;
  }
}
