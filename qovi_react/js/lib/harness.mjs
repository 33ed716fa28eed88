// Loads a page rendered by the C++ island code into jsdom and runs its bootstrap module
// against a stub React, with a fake clock and a recording console.
import { execFileSync } from "node:child_process";
import vm from "node:vm";
import { JSDOM } from "jsdom";

const TOOL = process.env.QOVI_ISLAND_PAGE_TOOL;

// The page HTML for a description (see island_page_tool.cpp for its members).
export function renderPage(spec) {
  if (!TOOL) throw new Error("QOVI_ISLAND_PAGE_TOOL is not set: run these tests through ctest");
  return execFileSync(TOOL, { input: JSON.stringify(spec), encoding: "utf8" });
}

// Lets pending promise jobs and module loads settle.
export async function settle() {
  for (let i = 0; i < 20; i++) await new Promise((resolve) => setImmediate(resolve));
}

// Timers that run only when the test moves time forward.
class FakeClock {
  now = 0;
  #timers = [];
  #seq = 0;
  setTimeout = (fn, ms = 0) => {
    const id = ++this.#seq;
    const delay = Number(ms) > 0 ? Number(ms) : 0;
    this.#timers.push({ id, at: this.now + delay, fn });
    return id;
  };
  clearTimeout = (id) => {
    this.#timers = this.#timers.filter((t) => t.id !== id);
  };
  get pending() {
    return this.#timers.map((t) => t.at - this.now);
  }
  async advance(ms) {
    const end = this.now + ms;
    for (;;) {
      await settle();
      const due = this.#timers.filter((t) => t.at <= end).sort((a, b) => a.at - b.at || a.id - b.id)[0];
      if (!due) break;
      this.#timers = this.#timers.filter((t) => t !== due);
      this.now = due.at;
      due.fn();
    }
    this.now = end;
    await settle();
  }
}

// A React that renders synchronously: createElement makes a record, a root's render
// calls the component (a throw is a failed render) and writes a returned string.
function makeReact(events) {
  const React = { createElement: (type, props) => ({ type, props }) };
  const makeRoot = (el) => {
    const root = {
      render(element) {
        const out = element.type(element.props);
        if (typeof out === "string") el.innerHTML = out;
        events.push({ kind: "mount", id: el.id, props: element.props });
      },
      unmount() {
        events.push({ kind: "unmount", id: el.id });
      },
    };
    return root;
  };
  const createRoot = (el) => makeRoot(el);
  // A mount function of the other form: (element, React element) -> root.
  const mountIsland = (el, element) => {
    const root = makeRoot(el);
    root.render(element);
    events.push({ kind: "mountIsland", id: el.id });
    return root;
  };
  return { React, dom: { createRoot, mountIsland } };
}

async function syntheticModule(exportsObject, context) {
  const names = Object.keys(exportsObject);
  const m = new vm.SyntheticModule(
    names,
    function () {
      for (const n of names) this.setExport(n, exportsObject[n]);
    },
    { context },
  );
  await m.link(() => {
    throw new Error("synthetic modules have no imports");
  });
  await m.evaluate();
  return m;
}

// Boots a page: renders `spec` through the C++ tool, parses it with jsdom and evaluates
// its module script. `components` maps module paths to a component function, to an
// object of exports, or to an Error that the import rejects with. `before(window)` runs
// before the module (stub browser APIs there).
export async function bootPage(spec, { components = {}, before } = {}) {
  const html = renderPage(spec);
  const dom = new JSDOM(html, { runScripts: "outside-only" });
  const window = dom.window;
  const clock = new FakeClock();
  window.setTimeout = clock.setTimeout;
  window.clearTimeout = clock.clearTimeout;
  const logs = [];
  window.console = {
    log: (...args) => logs.push({ level: "log", args }),
    warn: (...args) => logs.push({ level: "warn", args }),
    error: (...args) => logs.push({ level: "error", args }),
  };
  const events = [];
  const imports = [];
  const { React, dom: reactDom } = makeReact(events);
  if (before) before(window, clock);

  const context = dom.getInternalVMContext();
  const script = window.document.querySelector('script[type="module"]');
  if (!script) throw new Error("the page has no module script");
  const mod = new vm.SourceTextModule(script.textContent, {
    context,
    identifier: "qovi-bootstrap.mjs",
    importModuleDynamically: async (specifier) => {
      imports.push(specifier);
      const c = components[specifier];
      if (c === undefined) throw new Error(`no such module: ${specifier}`);
      if (c instanceof Error) throw c;
      return syntheticModule(typeof c === "function" ? { default: c } : c, context);
    },
  });
  const reactModule = await syntheticModule({ default: React }, context);
  const domModule = await syntheticModule(reactDom, context);
  await mod.link((specifier) => {
    if (specifier === "react") return reactModule;
    if (specifier === "react-dom/client") return domModule;
    throw new Error(`unexpected import ${specifier}`);
  });
  await mod.evaluate();
  await settle();

  const document = window.document;
  return {
    dom,
    window,
    document,
    clock,
    logs,
    events,
    imports,
    html,
    island: (id) => document.getElementById(id),
    mounts: (id) => events.filter((e) => e.kind === "mount" && e.id === id),
    messages: (level) => logs.filter((l) => l.level === level).map((l) => l.args[0]),
  };
}

// A `before` hook that installs the page's error hook, collecting what it receives.
export function collectReports(reports) {
  return (window) => {
    window.__qoviReportError = (report) => reports.push(report);
  };
}

// The page description of one island and its registration.
export function oneIsland({ name = "Widget", id = "w", path = "/widget.js", strategy, event, island = {}, config } = {}) {
  return {
    config,
    registrations: [{ name, module_path: path, strategy, event }],
    islands: [{ name, id, ...island }],
  };
}
