// The data table's pagination in Chromium: twelve rows by five, paged by mouse clicks on
// its buttons; the bar's texts are rewritten from the rows at load and after each page.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { sample } from "../test/harness.mjs";
import { openServedPage } from "./served_page.mjs";

let served;
let page;

before(async () => {
  served = await openServedPage({ body: sample("data_table/12-rows-by-5") });
  page = served.page;
});

after(async () => {
  await served?.close();
});

// What the bar shows: the range text, then the texts of its row of buttons and label, as
// the reader sees them (innerText), and which buttons are disabled.
const bar = () =>
  page.evaluate(() => {
    const pagination = document.querySelector("[data-data-table-pagination]");
    const [range, controls] = pagination.children;
    return {
      range: range.innerText,
      controls: Array.from(controls.children, (c) => c.innerText),
      disabled: Array.from(controls.querySelectorAll("button"), (b) => b.disabled),
    };
  });

// The status cells of the rows shown.
const shownRows = () =>
  page.$$eval("[data-table-body] [data-table-row]", (rows) =>
    rows.filter((r) => r.offsetParent !== null).map((r) => r.children[1].innerText)
  );

test("the buttons read Previous and Next, the label between them the page, after load and each page", async () => {
  const steps = [
    [null, "Showing 1-5 of 12 rows", "Page 1 of 3", [true, false]],
    ["Next", "Showing 6-10 of 12 rows", "Page 2 of 3", [false, false]],
    ["Next", "Showing 11-12 of 12 rows", "Page 3 of 3", [false, true]],
    ["Previous", "Showing 6-10 of 12 rows", "Page 2 of 3", [false, false]],
  ];
  for (const [click, range, label, disabled] of steps) {
    if (click) await page.click(`[data-data-table-pagination] button:text-is("${click}")`);
    assert.deepEqual(await bar(), { range, controls: ["Previous", label, "Next"], disabled }, `after ${click ?? "load"}`);
  }
  assert.deepEqual(await shownRows(), [
    "sarah23@example.com",
    "mike56@example.com",
    "lisa89@example.com",
    "david12@example.com",
    "emma34@example.com",
  ]);
});
