// The modal focus trap's cost per Tab in Chromium, beside Chromium's own step.
//
// Each content (a mixed form and a survey of radio groups, of 1,000 and 4,000 controls, and a
// heat map of 4,000 empty cells between two buttons and at either end of the content) is
// shown twice on fresh pages: in a dialog opened through the runtime, and as the same markup
// shown open without the runtime. From the same places (a control in the middle, the last
// stop going forward, the first going back) one key is pressed at a time and the renderer's
// task time is read before the key and after the next frame has been drawn; each figure is
// the median of its presses. The goal: the trap within 4x Chromium's own step, counted as
// at least 2 ms.
//
// Run by `make bench` (build/bench/modal_trap/modal_trap_bench), with QOVI_RUNTIME_JS and
// QOVI_SAMPLES_TOOL from the build.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createServer } from "node:http";
import { launchChromium } from "../../tools/browser/chromium.mjs";

const RUNTIME = readFileSync(process.env.QOVI_RUNTIME_JS, "utf8");
const DIALOG = execFileSync(process.env.QOVI_SAMPLES_TOOL, ["dialog/md"], { encoding: "utf8" });
const PRESSES = Number(process.env.QOVI_TRAP_BENCH_PRESSES || 15);

const HEAD = `<style>
[data-dialog-overlay] {position:fixed;inset:0;background:rgba(0,0,0,.2)}
[data-dialog-content] {position:fixed;inset:20px;overflow:auto;background:#fff;z-index:1}
label {margin-right:4px}
.cell {display:inline-block;width:12px;height:12px;background:#e0604c}
</style>`;

// A form of `n` controls: buttons, fields, links, selects, checkboxes, text areas, radio
// pairs, and now and then a shadow host holding a button.
function mixedForm(n) {
  const parts = [];
  for (let i = 0; parts.length < n; i++) {
    const kind = i % 8;
    if (kind === 0) parts.push(`<button type="button">Button ${i}</button>`);
    else if (kind === 1) parts.push(`<label for="f${i}">Field ${i}</label><input id="f${i}">`);
    else if (kind === 2) parts.push(`<a href="#l${i}">Link ${i}</a>`);
    else if (kind === 3) parts.push(`<select aria-label="Select ${i}"><option>a</option><option>b</option></select>`);
    else if (kind === 4) parts.push(`<label><input type="checkbox"> Check ${i}</label>`);
    else if (kind === 5) parts.push(`<textarea aria-label="Text ${i}"></textarea>`);
    else if (kind === 6) parts.push(`<label><input type="radio" name="r${i}"> yes</label>`, `<label><input type="radio" name="r${i}"> no</label>`);
    else if (i % 40 === 7) parts.push(`<x-host><template shadowrootmode="open"><button>Shadow ${i}</button></template></x-host>`);
    else parts.push(`<button type="button">Button ${i}</button>`);
  }
  return parts.slice(0, n).map((p) => `<div>${p}</div>`).join("");
}

// A survey of `n` radios in groups of four, every other group with an answer checked.
function survey(n) {
  const groups = [];
  for (let g = 0; g * 4 < n; g++) {
    const radios = [0, 1, 2, 3].map((k) =>
      `<label><input type="radio" name="q${g}" value="${k}"${g % 2 === 0 && k === 2 ? " checked" : ""}> answer ${k}</label>`);
    groups.push(`<fieldset><legend>Question ${g}</legend>${radios.join("")}</fieldset>`);
  }
  return groups.join("");
}

// A heat map's `n` empty cells, each sized by its style, which the trap passes on its way.
const cells = (n) => `<div>${'<span class="cell"></span>'.repeat(n)}</div>`;

// Two buttons with `n` empty cells before, between and after them.
const heatMap = (n) => `${cells(n)}<button type="button">Before</button>${cells(n)}<button type="button">After</button>${cells(n)}`;

// The dialog sample with `content` in place of its own content's children: opened through
// the runtime, or written open for a page without it.
function page(content, withRuntime) {
  let html = DIALOG.replace(/(<div data-dialog-content[^>]*>)[\s\S]*?(<\/div><\/div><\/div>)$/, `$1${content}$2`);
  if (!withRuntime) {
    html = html.replace(/data-state="closed"/g, 'data-state="open"').replace(/style="display: ?none;?"/, 'style="display: block;"');
  }
  const script = withRuntime ? `<script defer src="/qovi.js"></script>` : "";
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Trap bench</title>${script}${HEAD}</head><body>${html}</body></html>`;
}

async function serve(routes) {
  const server = createServer((req, res) => {
    const body = routes[req.url];
    if (body === undefined) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { "Content-Type": req.url.endsWith(".js") ? "application/javascript" : "text/html; charset=utf-8" });
    res.end(body);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return server;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

// The places a key is pressed from: [name, index among the content's stops (negative: from
// the end), Shift].
const POSITIONS = [
  ["Tab from the middle", 0.5, false],
  ["Tab round from the last", -1, false],
  ["Shift+Tab round from the first", 0, true],
];

// Median renderer task time (ms) of one key from each position, on a fresh page.
async function measure(context, url, withRuntime) {
  const tab = await context.newPage();
  await tab.goto(url);
  if (withRuntime) {
    await tab.waitForFunction(() => window.Qovi !== undefined);
    await tab.click("[data-dialog-trigger]");
    await tab.waitForFunction(() => document.activeElement && document.activeElement.matches("[data-dialog-content]"));
  }
  const cdp = await tab.context().newCDPSession(tab);
  await cdp.send("Performance.enable", { timeDomain: "threadTicks" });
  const taskTime = async () => {
    const { metrics } = await cdp.send("Performance.getMetrics");
    return metrics.find((m) => m.name === "TaskDuration").value * 1000;
  };
  const figures = {};
  for (const [name, at, shift] of POSITIONS) {
    const times = [];
    for (let i = 0; i < PRESSES; i++) {
      await tab.evaluate((at) => {
        // The content's controls that Tab reaches, as a page script would list them.
        const content = document.querySelector("[data-dialog-content]");
        const stops = Array.from(content.querySelectorAll("button, input, select, textarea, a[href]"))
          .filter((el) => !(el.type === "radio" && el.name && !el.checked && content.querySelector(`input[name="${el.name}"]:checked`)));
        const index = at < 0 ? stops.length + at : Math.floor(at * (stops.length - 1));
        stops[index].focus();
      }, at);
      await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
      const before = await taskTime();
      const key = { key: "Tab", code: "Tab", windowsVirtualKeyCode: 9, modifiers: shift ? 8 : 0 };
      await cdp.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...key });
      await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...key });
      await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
      times.push((await taskTime()) - before);
    }
    figures[name] = median(times);
  }
  await tab.close();
  return figures;
}

const CONTENTS = [
  ["form, 1,000 controls", mixedForm(1000)],
  ["form, 4,000 controls", mixedForm(4000)],
  ["radio survey, 1,000", survey(1000)],
  ["radio survey, 4,000", survey(4000)],
  ["heat map, 4,000 cells at the ends and between", heatMap(4000)],
];

const routes = { "/qovi.js": RUNTIME };
CONTENTS.forEach(([, content], i) => {
  routes[`/trap${i}`] = page(content, true);
  routes[`/own${i}`] = page(content, false);
});
const server = await serve(routes);
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await launchChromium();
const rows = [];
try {
  for (const [i, [name]] of CONTENTS.entries()) {
    const trap = await measure(browser.context, `${base}/trap${i}`, true);
    const own = await measure(browser.context, `${base}/own${i}`, false);
    for (const [position] of POSITIONS) {
      const ratio = trap[position] / Math.max(own[position], 2);
      rows.push([name, position, trap[position].toFixed(2), own[position].toFixed(2), ratio.toFixed(2), ratio <= 4 ? "yes" : "NO"]);
    }
  }
} finally {
  await browser.close();
  server.close();
}
const header = ["content", "key", "trap ms", "own ms", "ratio (own >= 2 ms)", "within 4x"];
const widths = header.map((h, c) => Math.max(h.length, ...rows.map((r) => r[c].length)));
const line = (cells) => cells.map((cell, c) => (c < 2 ? cell.padEnd(widths[c]) : cell.padStart(widths[c]))).join("  ");
console.log(`Modal focus trap, renderer task time per key (median of ${PRESSES})`);
console.log(line(header));
for (const row of rows) console.log(line(row));
