// Data tables on the real component markup: sorting by column and pagination texts.
import assert from "node:assert/strict";
import { test } from "node:test";
import { load, sample } from "../../../runtime/test/harness.mjs";

// The sample of `rows` invoice rows, paged by `pageSize` (0: no pagination bar).
const tableSample = (rows, pageSize) => sample(`data_table/${rows}-rows${pageSize ? `-by-${pageSize}` : ""}`);

async function table(rows, pageSize) {
  const page = await load(tableSample(rows, pageSize));
  page.sortButton = (column) => page.$(`[data-data-table-sort][data-column="${column}"]`);
  page.column = (index) =>
    page.$$("[data-table-body] [data-table-row]")
      .filter((r) => r.style.display !== "none")
      .map((r) => r.children[index].textContent.trim());
  // The range text, the page label (between the buttons, which share its font-medium
  // class) and each button's text and disabled state.
  page.texts = () => [
    page.$("[data-data-table-pagination] .text-muted-foreground").textContent,
    page.$("[data-data-table-prev] + .font-medium").textContent,
    page.$("[data-data-table-prev]").textContent,
    page.$("[data-data-table-prev]").disabled,
    page.$("[data-data-table-next]").textContent,
    page.$("[data-data-table-next]").disabled,
  ];
  return page;
}

test("pagination texts and buttons", async () => {
  const cases = [
    [10, 10, ["Showing 1-10 of 10 rows", "Page 1 of 1", "Previous", true, "Next", true]],
    [11, 10, ["Showing 1-10 of 11 rows", "Page 1 of 2", "Previous", true, "Next", false]],
    [0, 5, ["Showing 0-0 of 0 rows", "Page 1 of 1", "Previous", true, "Next", true]],
  ];
  for (const [rows, size, expected] of cases) {
    const page = await table(rows, size);
    assert.deepEqual(page.texts(), expected, `${rows} rows by ${size}`);
    const bar = page.$("[data-data-table-pagination]");
    assert.equal(bar.dataset.totalRows, String(rows));
  }
  const page = await table(11, 10);
  page.click(page.$("[data-data-table-next]"));
  assert.deepEqual(page.texts(), ["Showing 11-11 of 11 rows", "Page 2 of 2", "Previous", false, "Next", true]);
  assert.equal(page.$("[data-data-table-pagination]").dataset.page, "2");
  page.click(page.$("[data-data-table-next]"));  // already last: consumed, nothing changes
  assert.equal(page.$("[data-data-table-pagination]").dataset.page, "2");
  page.click(page.$("[data-data-table-prev]"));
  assert.deepEqual(page.texts(), ["Showing 1-10 of 11 rows", "Page 1 of 2", "Previous", true, "Next", false]);
});

test("a pagination bar without a page size pages by 10", async () => {
  const page = await load(tableSample(12, 5), {
    before: (w) => w.document.querySelector("[data-data-table-pagination]").removeAttribute("data-page-size"),
  });
  assert.equal(page.$("[data-data-table-prev] + .font-medium").textContent, "Page 1 of 2");
});

test("amounts sort by value, words case-insensitively; a third click restores the order", async () => {
  const page = await table(5, 0);
  const initial = page.column(2);
  page.click(page.sortButton("amount"));
  assert.deepEqual(page.column(2), ["$99.00", "$242.00", "$316.00", "$837.00", "$1,450.00"]);
  assert.equal(page.sortButton("amount").dataset.sortDirection, "asc");
  page.click(page.sortButton("amount"));
  assert.deepEqual(page.column(2), ["$1,450.00", "$837.00", "$316.00", "$242.00", "$99.00"]);
  page.click(page.sortButton("amount"));
  assert.deepEqual(page.column(2), initial);
  assert.equal(page.$$("[data-sort-direction]").length, 0);
  page.click(page.sortButton("amount"));
  page.click(page.sortButton("status"));  // another column starts ascending and takes the mark
  assert.deepEqual(page.column(0), ["Failed", "Pending", "Processing", "Success", "Success"]);
  assert.deepEqual(page.$$("[data-sort-direction]").map((b) => b.dataset.column), ["status"]);
  // Equal texts keep their current order (the amount order of the last sort).
  assert.deepEqual(page.column(2).slice(3), ["$242.00", "$316.00"]);
});

test("a column mixing numbers and words compares each pair by its own rule", async () => {
  const page = await table(3, 0);
  const cells = page.$$("[data-table-body] [data-table-row]").map((r) => r.children[2]);
  ["10", "apple", "9"].forEach((t, i) => (cells[i].textContent = t));
  page.click(page.sortButton("amount"));
  // 10 > 9 by value; "10" < "apple" and "9" < "apple" as text.
  assert.deepEqual(page.column(2), ["9", "10", "apple"]);
});

test("sorting on page 2 shows page 1 of the sorted rows; hidden rows stay in the body", async () => {
  const page = await table(12, 5);
  page.click(page.$("[data-data-table-next]"));
  page.click(page.sortButton("amount"));
  assert.equal(page.texts()[1], "Page 1 of 3");
  assert.deepEqual(page.column(2), ["$55.50", "$99.00", "$125.00", "$242.00", "$316.00"]);
  assert.equal(page.$$("[data-table-body] [data-table-row]").length, 12);
});

test("the non-sortable header is not consumed", async () => {
  const page = await table(3, 0);
  let reached = false;
  page.Qovi.Sidebar.handleClick = () => (reached = true, false);
  page.click(page.sortButton("email"));
  assert.equal(reached, true);
});
