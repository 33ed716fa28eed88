import { test } from "node:test";
import assert from "node:assert/strict";
import { bootPage, collectReports, oneIsland } from "../lib/harness.mjs";

// A component that throws on every render and notes the fake time of each attempt.
function failing(clock) {
  const attempts = [];
  const component = () => {
    attempts.push(clock.now);
    throw new Error("boom");
  };
  return { attempts, component };
}

async function bootFailing(boundary, { before } = {}) {
  let fail;
  const page = await bootPage(oneIsland({ name: "Failing", id: "f", path: "/fail.js", island: { error_boundary: boundary } }), {
    components: { "/fail.js": (props) => fail.component(props) },
    before: (win, clock) => {
      fail = failing(clock);
      if (before) before(win);
    },
  });
  return { page, fail };
}

test("a failing island is retried after 1000 ms and 2000 ms more, then shows the fallback", async () => {
  const fallback = `<em class="note">Can't load &amp; won't retry</em>`;
  const { page, fail } = await bootFailing({ fallback, retry_count: 3, retry_delay: 1000 });
  const el = page.island("f");
  assert.equal(el.getAttribute("data-error-fallback"), fallback);
  assert.deepEqual(fail.attempts, [0]);
  await page.clock.advance(999);
  assert.deepEqual(fail.attempts, [0]);
  await page.clock.advance(1);
  assert.deepEqual(fail.attempts, [0, 1000]);
  await page.clock.advance(1999);
  assert.deepEqual(fail.attempts, [0, 1000]);
  assert.equal(el.hasAttribute("data-hydration-failed"), false);
  await page.clock.advance(1);
  assert.deepEqual(fail.attempts, [0, 1000, 3000]);
  assert.equal(el.innerHTML, fallback);
  assert.equal(el.getAttribute("data-hydration-failed"), "true");
  assert.equal(el.hasAttribute("data-hydrated"), false);
  await page.clock.advance(60000);
  assert.deepEqual(fail.attempts, [0, 1000, 3000]);

  assert.deepEqual(page.messages("error"), [
    "Failed to hydrate island /fail.js (attempt 1/3)",
    "Failed to hydrate island /fail.js (attempt 2/3)",
    "Failed to hydrate island /fail.js (attempt 3/3)",
    "All retry attempts exhausted for island /fail.js",
  ]);
  assert.deepEqual(page.messages("log"), ["Retrying hydration in 1000ms...", "Retrying hydration in 2000ms..."]);
});

test("the retry delay doubles from the configured value", async () => {
  const { page, fail } = await bootFailing({ retry_count: 4, retry_delay: 250 });
  await page.clock.advance(10000);
  assert.deepEqual(fail.attempts, [0, 250, 750, 1750]);
});

for (const count of [1, 0]) {
  test(`retry count ${count}: one attempt, straight to the fallback`, async () => {
    const { page, fail } = await bootFailing({ fallback: "<b>x</b>", retry_count: count, retry_delay: 10 });
    assert.deepEqual(fail.attempts, [0]);
    assert.equal(page.island("f").getAttribute("data-hydration-failed"), "true");
    assert.deepEqual(page.clock.pending, []);
  });
}

test("without an error boundary the browser defaults apply and the island is left as it was", async () => {
  const { page, fail } = await bootFailing(undefined);
  await page.clock.advance(10000);
  assert.deepEqual(fail.attempts, [0, 1000, 3000]);
  const el = page.island("f");
  assert.equal(el.hasAttribute("data-hydration-failed"), false);
  assert.equal(el.innerHTML, "");
});

test("the error hook receives each failure when report is set", async () => {
  const reports = [];
  const { page } = await bootFailing(
    { retry_count: 3, retry_delay: 100, report: true },
    { before: collectReports(reports) },
  );
  await page.clock.advance(1000);
  assert.equal(reports.length, 3);
  reports.forEach((r, i) => {
    assert.deepEqual(Object.keys(r).sort(), ["attempt", "error", "island", "stack", "timestamp"]);
    assert.equal(r.island, "Failing");
    assert.equal(r.error, "boom");
    assert.match(r.stack, /boom/);
    assert.equal(r.attempt, i + 1);
    assert.equal(typeof r.timestamp, "number");
  });
});

test("the error hook is not called when report is clear", async () => {
  const reports = [];
  const { page } = await bootFailing(
    { retry_count: 2, retry_delay: 100, report: false },
    { before: collectReports(reports) },
  );
  await page.clock.advance(1000);
  assert.deepEqual(reports, []);
});

test("a module that fails to load or has no matching export counts as a failed attempt", async () => {
  const reports = [];
  const spec = {
    registrations: [
      { name: "Broken", module_path: "/broken.js" },
      { name: "Empty", module_path: "/empty.js", export_name: "Missing" },
    ],
    islands: [
      { name: "Broken", id: "b", error_boundary: { fallback: "<i>b</i>", retry_count: 1, report: true } },
      { name: "Empty", id: "e", error_boundary: { fallback: "<i>e</i>", retry_count: 1, report: true } },
    ],
  };
  const page = await bootPage(spec, {
    components: { "/broken.js": new Error("network down"), "/empty.js": { other: () => "" } },
    before: collectReports(reports),
  });
  assert.equal(page.island("b").getAttribute("data-hydration-failed"), "true");
  assert.equal(page.island("e").getAttribute("data-hydration-failed"), "true");
  assert.deepEqual(reports.map((r) => [r.island, r.error]).sort(), [
    ["Broken", "network down"],
    ["Empty", "Component not found: /empty.js"],
  ]);
  assert.ok(page.messages("warn").includes("React island module has no matching export"));
});

test("a retry count that is not a number means one attempt and no retry", async () => {
  const { page, fail } = await bootFailing(
    { fallback: "<b>x</b>", retry_count: 5, retry_delay: 10 },
    { before: (win) => win.document.getElementById("f").setAttribute("data-error-retry-count", "many") },
  );
  assert.deepEqual(fail.attempts, [0]);
  assert.equal(page.island("f").getAttribute("data-hydration-failed"), "true");
  assert.deepEqual(page.clock.pending, []);
});

test("report set without a page hook: failures still end in the fallback", async () => {
  const { page, fail } = await bootFailing({ fallback: "<b>x</b>", retry_count: 2, retry_delay: 10, report: true });
  await page.clock.advance(100);
  assert.deepEqual(fail.attempts, [0, 10]);
  assert.equal(page.island("f").innerHTML, "<b>x</b>");
});

test("a failed island is scheduled again by a later hydrateIslands", async () => {
  const { page, fail } = await bootFailing({ fallback: "<b>x</b>", retry_count: 1 });
  assert.equal(page.island("f").getAttribute("data-hydration-failed"), "true");
  page.window.__qovi.hydrateIslands();
  await page.clock.advance(0);
  assert.deepEqual(fail.attempts, [0, 0]);
  assert.equal(page.messages("error").filter((m) => m.startsWith("All retry attempts exhausted")).length, 2);
});
