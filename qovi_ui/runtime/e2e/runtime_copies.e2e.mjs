// A page that includes the runtime of this build beside an older build's, as a site whose
// templates were updated one at a time does: only one of the two sets the page up, whichever
// comes first, so that one click on a trigger opens its modal and leaves it open.
import assert from "node:assert/strict";
import { test } from "node:test";
import { RUNTIME } from "../test/harness.mjs";
import { BODY, HEAD, eachKindOpensOnce } from "./modal_runs.mjs";
import { openServedPage } from "./served_page.mjs";

// The older builds, made from this one: one that yields to any `window.Qovi`, and one, older
// still, that looks for nothing.
const MARK_CHECK = /^ {2}if \(window\[RUNTIME_MARK\].*\) return;\n {2}Object\.defineProperty\(window, RUNTIME_MARK, \{ value: true \}\);\n/m;
assert.match(RUNTIME, MARK_CHECK, "the runtime's one-copy check");
const OLDER = {
  "/older-checking.js": RUNTIME.replace(MARK_CHECK, "  if (window.Qovi) return;\n"),
  "/older-unchecked.js": RUNTIME.replace(MARK_CHECK, ""),
};

const THIS_BUILD = { what: "this build", src: "/qovi.js" };
const CHECKING = { what: "an older build that checks window.Qovi", src: "/older-checking.js" };
const UNCHECKED = { what: "an older build with no check", src: "/older-unchecked.js" };
// A copy with no check of its own that comes after this build's sets the page up again: no
// copy before it can stop it.
const ORDERS = [
  [CHECKING, THIS_BUILD],
  [THIS_BUILD, CHECKING],
  [UNCHECKED, THIS_BUILD],
];
const pages = ORDERS.map((copies, n) => ({
  what: copies.map((c) => c.what).join(", then "),
  path: `/copies-${n}.html`,
  html: `<!DOCTYPE html><html><head><meta charset="utf-8"><title>Runtime copies</title>
${copies.map((c) => `<script defer src="${c.src}"></script>`).join("")}${HEAD}</head><body>${BODY}</body></html>`,
}));

test("with this build's runtime and an older build's on the page, in either order, a trigger opens each modal kind once, and Escape closes it", async () => {
  const files = Object.assign({}, OLDER, Object.fromEntries(pages.map((p) => [p.path, p.html])));
  const served = await openServedPage({ body: "", files });
  try {
    // Both scripts have run by the load event.
    await eachKindOpensOnce(served, pages, () => document.readyState === "complete" && window.Qovi && window.Qovi.Drawer !== undefined);
  } finally {
    await served.close();
  }
});
