// Calendars on the real component markup: rebuilt grids, navigation, single and range
// selection, keys and the month and year selects.
import assert from "node:assert/strict";
import { test } from "node:test";
import { load, sample } from "../../../runtime/test/harness.mjs";

// The calendar sample of a month ("2025-03"), then its options ("range", "sunday",
// "selected-4"...).
const calendarSample = (year, month, ...options) =>
  sample(["calendar/" + `${year}-${String(month).padStart(2, "0")}`, ...options].join("-"));

async function calendar(...args) {
  const page = await load(calendarSample(...args));
  page.root = page.$("[data-calendar]");
  page.day = (n) => page.$(`[data-calendar-grid] [data-calendar-day="${n}"]`);
  page.cells = () => page.$$("[data-calendar-grid] [data-calendar-day]");
  page.marked = (attr) =>
    page.$$(`[data-calendar-grid] [data-calendar-day][${attr}]`).map((d) => Number(d.dataset.calendarDay));
  return page;
}

// Leading, month and trailing cell counts of the shown grid.
function shape(page) {
  const cells = page.cells();
  const firstMonthDay = cells.findIndex((c) => !c.hasAttribute("data-outside"));
  const monthDays = cells.filter((c) => !c.hasAttribute("data-outside")).length;
  return [firstMonthDay, monthDays, cells.length - firstMonthDay - monthDays];
}

test("rebuilt grids have 35 or 42 cells, like the server's", async () => {
  const cases = [
    // shown month (navigated to from the month before), week start, leading, days, trailing
    [[2021, 1], "monday", [0, 28, 7]],  // February 2021 starts on a Monday
    [[2025, 2], "monday", [5, 31, 6]],  // March 2025 starts on a Saturday
    [[2025, 2], "sunday", [6, 31, 5]],
    [[2025, 5], "monday", [6, 30, 6]],  // June 2025 starts on a Sunday
    [[2025, 5], "sunday", [0, 30, 5]],
  ];
  for (const [[year, month], week, expected] of cases) {
    const options = week === "sunday" ? ["sunday"] : [];
    const page = await calendar(year, month, ...options);
    const server = await calendar(year, month + 1, ...options);
    page.click(page.$("[data-calendar-next]"));
    assert.deepEqual(shape(page), expected, `${year}-${month + 1} ${week}`);
    assert.deepEqual(shape(server), expected, `server ${year}-${month + 1} ${week}`);
    // Same dates, days and disabled cells as the server's grid.
    const summary = (p) => p.cells().map((c) => [c.dataset.date, c.dataset.calendarDay, c.disabled, c.textContent]);
    assert.deepEqual(summary(page), summary(server));
  }
});

test("back from January 2025 shows December 2024 with its neighbours' dates", async () => {
  const page = await calendar(2025, 1);
  page.click(page.$("[data-calendar-prev]"));
  assert.equal(page.$("[data-calendar-heading]").textContent, "December 2024");
  assert.deepEqual([page.root.dataset.month, page.root.dataset.year], ["12", "2024"]);
  const dates = page.cells().map((c) => c.dataset.date);
  assert.deepEqual(dates.slice(0, 6), ["2024-11-25", "2024-11-26", "2024-11-27", "2024-11-28", "2024-11-29", "2024-11-30"]);
  assert.deepEqual(dates.slice(-5), ["2025-01-01", "2025-01-02", "2025-01-03", "2025-01-04", "2025-01-05"]);
  const outside = page.cells()[0];
  assert.equal(outside.className, "size-9 rounded-md text-sm inline-flex items-center justify-center text-muted-foreground opacity-50");
  assert.equal(outside.getAttribute("data-calendar-day"), "");
  page.click(page.$("[data-calendar-next]"));
  page.click(page.$("[data-calendar-next]"));
  assert.equal(page.$("[data-calendar-heading]").textContent, "February 2025");
});

test("single mode: a click moves the selection and its look", async () => {
  const page = await calendar(2025, 3, "selected-4");
  page.click(page.day(12));
  assert.equal(page.day(4).hasAttribute("data-state"), false);
  assert.ok(page.day(4).classList.contains("hover:bg-accent"));
  assert.equal(page.day(12).dataset.state, "selected");
  assert.ok(page.day(12).classList.contains("bg-primary"));
  assert.equal(page.day(12).classList.contains("hover:bg-accent"), false);
  page.click(page.day(12));
  assert.equal(page.day(12).dataset.state, "selected");
  const outside = page.cells()[0];
  let reached = false;
  page.Qovi.Calendar.selectDay = () => (reached = true);
  page.click(outside);
  assert.equal(reached, false);
});

test("range selection", async () => {
  const page = await calendar(2025, 3, "range");
  page.click(page.day(20));
  assert.deepEqual(page.marked('data-state="selected"'), [20]);
  page.click(page.day(10));
  assert.deepEqual(page.marked("data-range-start"), [10]);
  assert.deepEqual(page.marked("data-range-end"), [20]);
  assert.deepEqual(page.marked("data-in-range"), [11, 12, 13, 14, 15, 16, 17, 18, 19]);
  assert.ok(page.day(10).classList.contains("rounded-r-none"));
  assert.ok(page.day(15).classList.contains("rounded-none"));
  page.click(page.day(25));  // a third click starts again
  assert.deepEqual(page.marked("data-in-range"), []);
  assert.deepEqual(page.marked('data-state="selected"'), [25]);
  page.click(page.day(25));  // the same day twice: a one-day range
  assert.deepEqual(page.marked('data-state="selected"'), [25]);
  assert.deepEqual(page.marked("data-range-start"), []);
  page.click(page.day(27));  // completes from that day
  assert.deepEqual([page.marked("data-range-start"), page.marked("data-range-end")], [[25], [27]]);
});

test("a server-selected day starts the range; the range stays on its dates across months", async () => {
  const page = await calendar(2025, 3, "range", "selected-5");
  page.click(page.day(9));
  assert.deepEqual([page.marked("data-range-start"), page.marked("data-range-end")], [[5], [9]]);
  page.click(page.$("[data-calendar-next]"));  // April: nothing of the March range
  assert.deepEqual([page.marked("data-range-start"), page.marked("data-in-range"), page.marked("data-range-end"), page.marked('data-state="selected"')], [[], [], [], []]);
  page.click(page.$("[data-calendar-prev]"));
  assert.deepEqual([page.marked("data-range-start"), page.marked("data-in-range"), page.marked("data-range-end")], [[5], [6, 7, 8], [9]]);
  const start = await calendar(2025, 3, "range");
  start.click(start.day(7));
  start.click(start.$("[data-calendar-prev]"));
  assert.deepEqual(start.marked('data-state="selected"'), []);
  start.click(start.$("[data-calendar-next]"));
  assert.deepEqual(start.marked('data-state="selected"'), [7]);
});

test("a range across a month's end: each month marks its own part, and the range completes from a start in another month", async () => {
  const page = await calendar(2025, 3, "range");
  page.click(page.day(15));
  page.click(page.day(18));
  page.click(page.$("[data-calendar-next]"));  // the March 15-18 range is not April 15-18
  assert.deepEqual(page.marked("data-in-range"), []);
  page.click(page.day(20));  // a third click starts again, in April
  page.click(page.$("[data-calendar-prev]"));
  page.click(page.day(28));  // ends before the start: March 28 to April 20
  assert.deepEqual([page.marked("data-range-start"), page.marked("data-in-range"), page.marked("data-range-end")], [[28], [29, 30, 31], []]);
  page.click(page.$("[data-calendar-next]"));
  assert.deepEqual(page.marked("data-range-start"), []);
  assert.deepEqual(page.marked("data-in-range"), Array.from({ length: 19 }, (_, i) => i + 1));
  assert.deepEqual(page.marked("data-range-end"), [20]);
  // Across a year's end as well.
  const winter = await calendar(2024, 12, "range");
  winter.click(winter.day(30));
  winter.click(winter.$("[data-calendar-next]"));
  winter.click(winter.day(2));
  assert.deepEqual([winter.marked("data-in-range"), winter.marked("data-range-end")], [[1], [2]]);
  winter.click(winter.$("[data-calendar-prev]"));
  assert.deepEqual([winter.marked("data-range-start"), winter.marked("data-in-range")], [[30], [31]]);
});

test("keys move within the month's days and select", async () => {
  const page = await calendar(2025, 3);
  page.day(10).focus();
  for (const [key, day] of [["ArrowRight", 11], ["ArrowDown", 18], ["ArrowLeft", 17], ["ArrowUp", 10]]) {
    assert.equal(page.key(key).defaultPrevented, true);
    assert.equal(page.active, page.day(day), key);
  }
  page.day(29).focus();
  assert.equal(page.key("ArrowDown").defaultPrevented, true);
  assert.equal(page.active, page.day(29));
  assert.equal(page.key(" ").defaultPrevented, true);
  assert.equal(page.day(29).dataset.state, "selected");
  assert.equal(page.key("x").defaultPrevented, false);
});

test("month and year selects rebuild the grid", async () => {
  const page = await calendar(2025, 3, "dropdowns");
  page.$("[data-calendar-month-select]").value = "2";
  page.$("[data-calendar-month-select]").dispatchEvent(new page.window.Event("change", { bubbles: true }));
  assert.deepEqual([page.root.dataset.month, page.root.dataset.year], ["2", "2025"]);
  assert.equal(page.cells()[0].dataset.date, "2025-01-27");
});

test("a calendar managed by an island is left alone and consumes nothing", async () => {
  const page = await load(calendarSample(2025, 3, "dropdowns") + calendarSample(2025, 3));
  for (const root of page.$$("[data-calendar]")) root.setAttribute("data-react-managed-calendar", "");
  const [withSelects, withButtons] = page.$$("[data-calendar]");
  withSelects.querySelector("[data-calendar-month-select]").value = "7";
  const change = new page.window.Event("change", { bubbles: true });
  withSelects.querySelector("[data-calendar-month-select]").dispatchEvent(change);
  assert.equal(withSelects.dataset.month, "3");
  assert.equal(page.Qovi.Calendar.handleClick(withButtons.querySelector("[data-calendar-next]")), false);
  page.click(withButtons.querySelector('[data-calendar-grid] [data-calendar-day="3"]'));
  assert.equal(withButtons.querySelector('[data-calendar-day="3"]').hasAttribute("data-state"), false);
  withButtons.querySelector('[data-calendar-day="3"]').focus();
  assert.equal(page.key("ArrowRight").defaultPrevented, false);
});
