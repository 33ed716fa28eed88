// The focus trap of each modal kind (dialog, sheet, alert dialog, drawer) against the browser's
// own Tab order, with fixed mixes of Tab and Shift+Tab (modal_runs.mjs): the shared table's
// markups, and radio groups with none checked, shadow trees, frames, players and a content
// in the Tab order.
import { test } from "node:test";
import { TAB_STOP_CASES } from "../test/tab_stops.mjs";
import { followsOwnOrder, frame, radio, shadow, useModalPage } from "./modal_runs.mjs";

useModalPage();

// The markups this trap adds to the shared table: each needs a browser.
const CASES = [
  { name: "a radio group with none checked at the start", html: `Plan: ${radio("plan", "Basic")} Basic ${radio("plan", "Pro")} Pro <button>Cancel</button> <button>OK</button>` },
  { name: "a radio group with none checked at the end", html: `<button>Cancel</button>${radio("end", "e1")}${radio("end", "e2")}${radio("end", "e3")}` },
  { name: "a radio group with none checked, split by a button", html: `${radio("s", "s1")} <button>mid</button> ${radio("s", "s2")} <button>OK</button>` },
  {
    name: "a radio group joined through form=, beside one of the same name without a form",
    html: `<form id="joined"></form>${radio("j", "j1", ' form="joined"')}<button>b</button>${radio("j", "j2", ' form="joined"')}${radio("j", "j3")}${radio("j", "j4")}`,
  },
  {
    name: "one name inside and outside a form",
    html: `<form>${radio("io", "in1")}${radio("io", "in2")}</form><button>x</button>${radio("io", "out1")}${radio("io", "out2")}`,
  },
  ...[false, true].flatMap((delegates) => [
    { name: `a shadow tree${delegates ? " delegating focus" : ""} first`, html: `${shadow(delegates)}<button>after</button>` },
    { name: `a shadow tree${delegates ? " delegating focus" : ""} in the middle`, html: `<button>before</button>${shadow(delegates)}<button>after</button>` },
    { name: `a shadow tree${delegates ? " delegating focus" : ""} last`, html: `<button>before</button>${shadow(delegates)}` },
  ]),
  { name: "a frame first", html: `${frame}<button>after</button>` },
  { name: "a frame last", html: `<button>before</button>${frame}` },
  { name: "a frame alone", html: frame },
  // The controls of a player keep some keys from the page (`keysKept`).
  { name: "an audio player last", html: `<button>before</button><audio controls aria-label="audio"></audio>`, keysKept: true },
  { name: "a video player last", html: `<button>before</button><video controls aria-label="video"></video>`, keysKept: true },
  { name: "a content in the Tab order", html: `<button>one</button><button>two</button>`, holderTabindex: "0" },
];

test("in each modal kind, mixes of Tab and Shift+Tab from every start follow the browser's own order and never leave the content", { timeout: 900000 }, async () => {
  await followsOwnOrder([...TAB_STOP_CASES, ...CASES], 92);
});
