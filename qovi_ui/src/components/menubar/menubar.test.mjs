// Menubars on the markup of the real component: hover switching, keys across menus,
// submenus.
import assert from "node:assert/strict";
import { test } from "node:test";
import { load, sample } from "../../../runtime/test/harness.mjs";

const text = (el) => el.textContent.trim();

test("menubar: click opens below the menu, hover over another trigger switches at once", async () => {
  const page = await load(sample("menubar/bar"));
  const [file, edit] = page.$$("[data-menubar-menu]");
  const [fileTrigger, editTrigger] = page.$$("[data-menubar-trigger]");
  page.click(fileTrigger);
  const fileContent = file.querySelector("[data-menubar-content]");
  assert.equal(file.dataset.state, "open");
  assert.equal(fileTrigger.dataset.state, "open");
  assert.equal(fileContent.style.top, "calc(100% + 4px)");
  assert.equal(page.Qovi.Menubar.openMenu, file);
  page.pointer(editTrigger, "pointermove");
  assert.equal(file.dataset.state, "closed");
  assert.equal(fileContent.style.display, "none");
  assert.equal(edit.dataset.state, "open");
  page.click(page.document.body);
  assert.equal(edit.dataset.state, "closed");
  assert.equal(page.Qovi.Menubar.openMenu, null);
});

test("menubar keys: between triggers, into menus, across menus, Enter on a row", async () => {
  const page = await load(sample("menubar/bar"));
  const menus = page.$$("[data-menubar-menu]");
  const triggers = page.$$("[data-menubar-trigger]");
  triggers[0].focus();
  page.key("ArrowRight");
  assert.equal(page.active, triggers[1]);
  assert.equal(page.Qovi.Menubar.openMenu, null);
  page.key("ArrowDown");
  assert.equal(menus[1].dataset.state, "open");
  assert.equal(text(page.active), "First");
  page.key("ArrowRight");  // from inside a menu: the next menu, its first row
  assert.equal(menus[2].dataset.state, "open");
  assert.equal(menus[1].dataset.state, "closed");
  page.key("ArrowRight");  // wraps from the last menu to the first
  assert.equal(menus[0].dataset.state, "open");
  assert.equal(text(page.active), "Undo & redo⌘Z");
  page.key("ArrowLeft");
  assert.equal(menus[2].dataset.state, "open");
  page.key("ArrowDown");
  assert.equal(text(page.active), "Second");
  page.key("Enter");
  assert.equal(menus[2].dataset.state, "closed");
  assert.equal(page.active, triggers[2]);
  page.key("ArrowLeft");  // on a trigger with no menu open: focus only
  assert.equal(page.active, triggers[1]);
  assert.equal(page.Qovi.Menubar.openMenu, null);
  page.click(triggers[1]);
  page.key("ArrowRight");  // a menu is open: the next trigger's menu opens too
  assert.equal(menus[2].dataset.state, "open");
  page.key("Escape");
  assert.equal(menus[2].dataset.state, "closed");
  assert.equal(page.active, triggers[2]);
});

test("menubar submenu: ArrowRight enters, Escape leaves it and keeps the menu", async () => {
  const page = await load(sample("menubar/bar"));
  page.click(page.$("[data-menubar-trigger]"));
  const subTrigger = page.$("[data-menubar-sub-trigger]");
  subTrigger.focus();
  page.key("ArrowRight");
  assert.equal(page.$("[data-menubar-sub]").dataset.state, "open");
  assert.equal(text(page.active), "Save page");
  page.key("Escape");
  assert.equal(page.$("[data-menubar-sub]").dataset.state, "closed");
  assert.equal(page.active, subTrigger);
  assert.equal(page.$("[data-menubar-menu]").dataset.state, "open");
  // Switching menus closes the open submenus at once.
  page.key("ArrowRight");
  page.pointer(page.$$("[data-menubar-trigger]")[1], "pointermove");
  assert.equal(page.$("[data-menubar-sub-content]").style.display, "none");
});
