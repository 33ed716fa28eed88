// What the dropdown menu and the menubar share: the rows the arrow keys walk.
import assert from "node:assert/strict";
import { test } from "node:test";
import { load, sample } from "../../../runtime/test/harness.mjs";

const text = (el) => el.textContent.trim();

test("arrow keys skip the rows of closed submenus and reach the rows past them", async () => {
  for (const family of ["dropdown", "menubar"]) {
    const page = await load(sample(family === "dropdown" ? "dropdown_menu/bottom-start" : "menubar/bar"));
    page.click(page.$(`[data-${family}-trigger]`));
    // A submenu between rows, as the catalog's menus have them.
    const sub = page.$(`[data-${family}-sub]`);
    const first = page.$(`[data-${family}-item]`);
    const firstRow = first.closest(`[data-${family}-group]`) || first;
    firstRow.after(sub);
    const subTrigger = page.$(`[data-${family}-sub-trigger]`);
    const rows = [];
    first.focus();
    for (let i = 0; i < 6; i++) {
      page.key("ArrowDown");
      rows.push(page.active === subTrigger ? "sub" : text(page.active));
    }
    assert.deepEqual(rows, ["sub", "Status bar", "Light", "System", "Undo & redo⌘Z", "sub"], family);
    page.key("ArrowUp");
    assert.equal(text(page.active), "Undo & redo⌘Z", family);
    page.key("ArrowUp");  // wraps to the last row, not into the closed submenu
    assert.equal(text(page.active), "System", family);
    // Once the submenu is open its rows are the level that the arrows walk.
    subTrigger.focus();
    page.key("ArrowRight");
    assert.equal(text(page.active), "Save page", family);
    page.key("ArrowDown");
    assert.ok(page.$(`[data-${family}-sub-content]`).contains(page.active), family);
  }
});
