// Runs generated form modules against the forms runtime in jsdom, with a fake clock, a
// recording console and a scripted fetch. The files come from the C++ fixture program
// (qovi_ir_codegen_fixture), whose output directory ctest passes in QOVI_CODEGEN_DIR.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import vm from "node:vm";
import { JSDOM, VirtualConsole } from "jsdom";

const DIR = process.env.QOVI_CODEGEN_DIR;

export function generated(name) {
  if (!DIR) throw new Error("QOVI_CODEGEN_DIR is not set: run these tests through ctest");
  return join(DIR, name);
}

const files = new Map();
export const read = (name) => {
  if (!files.has(name)) files.set(name, readFileSync(generated(name), "utf8"));
  return files.get(name);
};

// The runtime as the library hands it out, whole and minified.
export const RUNTIMES = ["runtime.mjs", "runtime.min.mjs"];

// Lets pending promise jobs settle.
export async function settle() {
  for (let i = 0; i < 20; i++) await new Promise((resolve) => setImmediate(resolve));
}

// Timers (one-shot and repeating) that run only when the test moves time forward.
export class FakeClock {
  now = 0;
  #timers = [];
  #seq = 0;
  #add(fn, ms, every) {
    const id = ++this.#seq;
    const delay = Number(ms) > 0 ? Number(ms) : 0;
    this.#timers.push({ id, at: this.now + delay, fn, every: every ? Math.max(delay, 1) : 0 });
    return id;
  }
  setTimeout = (fn, ms) => this.#add(fn, ms, false);
  setInterval = (fn, ms) => this.#add(fn, ms, true);
  clearTimeout = (id) => {
    this.#timers = this.#timers.filter((t) => t.id !== id);
  };
  clearInterval = this.clearTimeout;
  get pending() {
    return this.#timers.map((t) => t.at - this.now);
  }
  async advance(ms) {
    const end = this.now + ms;
    for (;;) {
      await settle();
      const due = this.#timers.filter((t) => t.at <= end).sort((a, b) => a.at - b.at || a.id - b.id)[0];
      if (!due) break;
      this.now = due.at;
      if (due.every) due.at += due.every;
      else this.#timers = this.#timers.filter((t) => t !== due);
      due.fn();
    }
    this.now = end;
    await settle();
  }
}

// A fetch answer with a JSON body (or a text body when `json` is false).
export function answer(status, body, { json = true, statusText = "" } = {}) {
  return {
    ok: status >= 200 && status < 300,
    status,
    statusText,
    headers: { get: (name) => (name.toLowerCase() === "content-type" ? (json ? "application/json; charset=utf-8" : "text/plain") : null) },
    json: async () => (json ? body : JSON.parse(body)),
    text: async () => (json ? JSON.stringify(body) : body),
  };
}

function installBrowserStubs(window, { respond }) {
  const clock = new FakeClock();
  for (const name of ["setTimeout", "clearTimeout", "setInterval", "clearInterval"]) window[name] = clock[name];
  const logs = [];
  window.console = Object.fromEntries(
    ["log", "info", "warn", "error", "debug"].map((level) => [level, (...args) => logs.push({ level, args })]),
  );
  const requests = [];
  window.fetch = async (url, init = {}) => {
    const request = { url: String(url), init };
    requests.push(request);
    if (!respond) throw new Error(`unexpected fetch of ${request.url}`);
    return respond(request);
  };
  return { clock, logs, requests };
}

function pageTools(dom, stubs) {
  const window = dom.window;
  const document = window.document;
  const byName = (name) => document.querySelector(`[name="${name}"]`);
  const fire = (el, type) => el.dispatchEvent(new window.Event(type, { bubbles: true, cancelable: true }));
  return {
    dom,
    window,
    document,
    ...stubs,
    byName,
    $: (selector) => document.querySelector(selector),
    messages: (level) => stubs.logs.filter((l) => l.level === level).map((l) => l.args),
    // Types a whole new value into a field, as one input event.
    type(name, text) {
      const el = byName(name);
      el.value = text;
      fire(el, "input");
      return el;
    },
    blur: (name) => fire(byName(name), "blur"),
    click: (selector) => document.querySelector(selector).click(),
    submit: () => fire(document.querySelector("form"), "submit"),
    errorText: (name) => {
      const el = document.querySelector(`[data-error="${name}"]`);
      return el.hidden ? null : el.textContent;
    },
  };
}

// Opens `html` in jsdom and runs the generated module `moduleName` with the runtime
// `runtimeName` standing in for the runtime URL it imports. By default the module runs
// once the document has loaded; with `whileLoading` it runs before, as a page's inline
// module may.
export async function openForm({ html, moduleName, runtimeName, respond, whileLoading = false }) {
  const dom = new JSDOM(html, { url: "http://localhost/signup", runScripts: "outside-only" });
  const window = dom.window;
  const stubs = installBrowserStubs(window, { respond });
  if (!whileLoading && window.document.readyState === "loading") {
    await new Promise((resolve) => window.addEventListener("DOMContentLoaded", resolve));
  }
  const context = dom.getInternalVMContext();
  const runtime = new vm.SourceTextModule(read(runtimeName), { context, identifier: runtimeName });
  const module = new vm.SourceTextModule(read(moduleName), { context, identifier: moduleName });
  await module.link((specifier) => {
    if (specifier.endsWith("/qovi.min.js")) return runtime;
    throw new Error(`unexpected import ${specifier}`);
  });
  await module.evaluate();
  await settle();
  return { ...pageTools(dom, stubs), runtime: runtime.namespace };
}

// Evaluates the runtime module alone in a fresh page and returns its exports. With
// `whileLoading` the document reports that it is still loading until the test calls
// `finishLoading()`, which fires DOMContentLoaded.
export async function loadRuntime(runtimeName, html = "<!doctype html><body></body>", { whileLoading = false } = {}) {
  const dom = new JSDOM(html, { url: "http://localhost/", runScripts: "outside-only" });
  const document = dom.window.document;
  const stubs = installBrowserStubs(dom.window, {});
  const runtime = new vm.SourceTextModule(read(runtimeName), { context: dom.getInternalVMContext(), identifier: runtimeName });
  await runtime.link(() => {
    throw new Error("the runtime imports nothing");
  });
  if (whileLoading) Object.defineProperty(document, "readyState", { configurable: true, get: () => "loading" });
  await runtime.evaluate();
  const finishLoading = () => {
    delete document.readyState;
    document.dispatchEvent(new dom.window.Event("DOMContentLoaded"));
  };
  return { ...pageTools(dom, stubs), runtime: runtime.namespace, finishLoading };
}

// Browser interfaces jsdom lacks that generated code calls: the clipboard and scrolling.
function installMissingApis(window) {
  Object.defineProperty(window.navigator, "clipboard", { configurable: true, value: { writeText: async () => {} } });
  window.Element.prototype.scrollIntoView = function scrollIntoView() {};
}

// Exceptions that reach no handler: uncaught in listeners and scripts (reported by jsdom),
// and rejected promises nobody awaits. jsdom's reports of what it does not implement
// (navigation, form submission) are not exceptions of the page.
// The rejections are collected only once a test opens such a page, and that test checks them.
const rejections = [];
let collectingRejections = false;

// Every output of a form the fixture writes: the script (classic, in a script element of
// the page), the bare module (run as a file would be) and the module in its own element.
export const OUTPUT_VARIANTS = [
  { key: "script", module: false },
  { key: "script_min", module: false },
  { key: "script_minified", module: false },
  { key: "module", module: true, bare: true, runtimeName: "runtime.mjs" },
  { key: "module_min", module: true, bare: true, runtimeName: "runtime.min.mjs" },
  { key: "module_minified", module: true, bare: true, runtimeName: "runtime.min.mjs" },
  { key: "module_element", module: true, runtimeName: "runtime.mjs" },
];

// Opens a page of `body` inside the form element with the generated output `variant` of
// `form` (an entry the fixture wrote) placed as a page would hold it.
export function openOutput(form, variant, body) {
  const generated = form[variant.key];
  const element = variant.bare ? "" : variant.module ? generated : `<script>${generated}</script>`;
  const html = `<!doctype html><html><body><form id="${form.id}">${body}</form>${element}<p id="after"></p></body></html>`;
  return openGenerated({
    html,
    module: variant.module,
    runtimeName: variant.runtimeName,
    moduleText: variant.bare ? generated : undefined,
  });
}

// Opens `html`, in which a generated script stands as it would in a page: a classic
// script runs as the page is parsed; the text of a module script element (which jsdom
// does not run) is run as a module against `runtimeName`, as a browser would. Returns
// the page tools, the parsed script element's text and the exceptions collected so far.
// With `moduleText` that module is run instead of a module element's text, as a page
// would load it from a file.
export async function openGenerated({ html, module = false, runtimeName = "runtime.mjs", moduleText }) {
  if (!collectingRejections) {
    process.on("unhandledRejection", (reason) => rejections.push(reason));
    collectingRejections = true;
  }
  const errors = [];
  const virtualConsole = new VirtualConsole();
  virtualConsole.on("jsdomError", (e) => {
    if (!String(e.message).startsWith("Not implemented")) errors.push(e.detail ?? e);
  });
  let stubs;
  const dom = new JSDOM(html, {
    url: "http://localhost/form",
    runScripts: module ? "outside-only" : "dangerously",
    virtualConsole,
    beforeParse(window) {
      stubs = installBrowserStubs(window, { respond: () => answer(200, { valid: true, id: "id-1", message: "ok" }) });
      installMissingApis(window);
    },
  });
  const element = dom.window.document.querySelector(module ? 'script[type="module"]' : "script");
  const scriptText = element?.textContent ?? "";
  if (module || moduleText !== undefined) {
    const context = dom.getInternalVMContext();
    const runtime = new vm.SourceTextModule(read(runtimeName), { context, identifier: runtimeName });
    const form = new vm.SourceTextModule(moduleText ?? scriptText, { context, identifier: "form.mjs" });
    await form.link((specifier) => {
      if (specifier.endsWith("/qovi.min.js")) return runtime;
      throw new Error(`unexpected import ${specifier}`);
    });
    try {
      await form.evaluate();
    } catch (e) {
      errors.push(e);
    }
  }
  if (dom.window.document.readyState === "loading") {
    await new Promise((resolve) => dom.window.addEventListener("DOMContentLoaded", resolve));
  }
  await settle();
  const unhandled = () => [...errors, ...rejections.splice(0)];
  return { ...pageTools(dom, stubs), scriptText, unhandled };
}

// Runs a generated self-contained script in a page, after the document has loaded.
export async function runScript({ html, scriptName }) {
  const dom = new JSDOM(html, { url: "http://localhost/signup", runScripts: "outside-only" });
  const stubs = installBrowserStubs(dom.window, {});
  if (dom.window.document.readyState === "loading") {
    await new Promise((resolve) => dom.window.addEventListener("DOMContentLoaded", resolve));
  }
  dom.window.eval(read(scriptName));
  await settle();
  return pageTools(dom, stubs);
}
