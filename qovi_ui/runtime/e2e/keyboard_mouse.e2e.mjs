// The runtime in Chromium: a page with a dialog, a dialog inside a dialog, a dropdown menu,
// tabs and a toaster, served over HTTP with the script deferred in the head, driven by
// keyboard and mouse. The page is taller than the window, so that it can scroll.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { sample } from "../test/harness.mjs";
import { openServedPage } from "./served_page.mjs";

// A dialog whose content holds another dialog's root; ids prefixed "outer-" and "inner-".
function nestedDialogs() {
  const outer = sample("dialog/md").replace(/id="/g, 'id="outer-');
  const inner = sample("dialog/md").replace(/id="/g, 'id="inner-');
  const at = outer.indexOf('<input id="outer-field"');
  return outer.slice(0, at) + inner + outer.slice(at);
}

const HEAD = `<style>[data-tabs-content][hidden]{display:none} [data-dialog-overlay]{position:fixed;inset:0}
[data-dialog-content]{position:relative;margin:80px auto;width:300px;background:#fff}</style>`;

const BODY = `
<div id="tb">${sample("tabs/no-loop")}</div>
${sample("dropdown_menu/bottom-start")}
<div id="d">${sample("dialog/md")}</div>
<div id="n">${nestedDialogs()}</div>
<button id="notify" onclick="Qovi.Sonner.success('Saved &lt;it&gt;', { description: 'All good' })">Notify</button>
<p id="outside">Outside</p>
<!-- A long duration, so that a slow machine cannot time the toast out mid-test. -->
${sample("sonner/plain").replace('data-duration="4000"', 'data-duration="600000"')}
<div style="height:3000px"></div>
`;

let served;
let page;

before(async () => {
  served = await openServedPage({ head: HEAD, body: BODY });
  page = served.page;
});

after(async () => {
  await served?.close();
});

const attr = (selector, name) => page.getAttribute(selector, name);
const activeId = () => page.evaluate(() => document.activeElement.id || document.activeElement.textContent.trim());

// The selectors of a tab and its panel by value.
const tab = (value) => `#tb [data-tabs-trigger][data-value="${value}"]`;
const panel = (value) => `#tb [data-tabs-content][data-value="${value}"]`;

test("tabs: initial tab, arrow keys move focus and activation, a click activates", async () => {
  assert.equal(await attr(tab("one"), "data-state"), "active");
  await page.focus(tab("one"));
  await page.keyboard.press("ArrowRight");
  assert.equal(await activeId(), "two");
  assert.equal(await attr(tab("two"), "aria-selected"), "true");
  assert.equal(await page.isVisible(panel("two")), true);
  assert.equal(await page.isVisible(panel("one")), false);
  await page.keyboard.press("End");
  assert.equal(await attr("#tb [data-tabs-root]", "data-value"), "three");
  await page.click(tab("one"));
  assert.equal(await attr("#tb [data-tabs-root]", "data-value"), "one");
});

test("dropdown menu: opened by the mouse, driven by the keyboard, closed by Escape", async () => {
  await page.click("[data-dropdown-trigger] button");
  assert.equal(await attr("[data-dropdown-root]", "data-state"), "open");
  assert.equal(await page.isVisible("[data-dropdown-content]"), true);
  assert.equal(await page.evaluate(() => document.querySelector("[data-dropdown-content]").parentNode === document.body), true);
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("ArrowDown");
  assert.equal(await activeId(), "Status bar");
  await page.keyboard.press("Enter");
  assert.equal(await attr("[data-dropdown-checkbox-item]", "data-checked"), "false");
  await page.keyboard.press("Escape");
  assert.equal(await attr("[data-dropdown-root]", "data-state"), "closed");
  assert.equal(await activeId(), "Open");
  // The content goes back into its root once the close has run its course.
  await page.waitForFunction(() => document.querySelector("[data-dropdown-root] [data-dropdown-content]") !== null);
  await page.click("[data-dropdown-trigger] button");
  await page.click("#outside");
  assert.equal(await attr("[data-dropdown-root]", "data-state"), "closed");
});

test("dialog: opened by the mouse, Tab trapped inside, Escape closes and returns focus", async () => {
  const root = "#d [data-dialog-root]";
  const isActive = (selector) => page.evaluate((s) => document.activeElement === document.querySelector(s), selector);
  await page.click("#d [data-dialog-trigger]");
  assert.equal(await attr(root, "data-state"), "open");
  assert.equal(await page.evaluate(() => document.body.style.overflow), "hidden");
  await page.waitForFunction(() => document.activeElement.hasAttribute("data-dialog-content"));
  await page.keyboard.press("Tab");
  assert.equal(await activeId(), "field");
  await page.keyboard.press("Tab");
  await page.keyboard.press("Tab");
  assert.equal(await activeId(), "Close");  // the corner button, the last one
  await page.keyboard.press("Tab");  // wraps to the first
  assert.equal(await activeId(), "field");
  await page.keyboard.press("Shift+Tab");
  assert.equal(await activeId(), "Close");
  await page.keyboard.press("Escape");
  assert.equal(await attr(root, "data-state"), "closed");
  assert.equal(await isActive("#d [data-dialog-trigger]"), true);
  assert.equal(await page.evaluate(() => document.body.style.overflow), "");
  await page.waitForFunction(() => document.querySelector("#d [data-dialog-portal]").style.display === "none");
  await page.click("#d [data-dialog-trigger]");
  await page.mouse.click(5, 5);  // on the overlay, outside the content
  assert.equal(await attr(root, "data-state"), "closed");
});

test("nested dialogs: Escape closes the inner one only, then the outer; the page scrolls again", async () => {
  const outer = "#n > [data-dialog-root]";
  const outerContent = `${outer} > [data-dialog-portal] > [data-dialog-content]`;
  const inner = `${outerContent} [data-dialog-root]`;
  const innerContent = `${inner} > [data-dialog-portal] > [data-dialog-content]`;
  await page.evaluate(() => window.scrollTo(0, 0));
  await page.click(`${outer} > [data-dialog-trigger]`);
  await page.click(`${inner} > [data-dialog-trigger]`);
  assert.equal(await attr(inner, "data-state"), "open");
  await page.waitForFunction((s) => document.activeElement === document.querySelector(s), innerContent);
  await page.keyboard.press("Escape");
  assert.equal(await attr(inner, "data-state"), "closed");
  assert.equal(await attr(outer, "data-state"), "open");
  await page.waitForSelector(innerContent, { state: "hidden" });
  assert.equal(await page.isVisible(outerContent), true);
  assert.equal(await page.evaluate(() => document.body.style.overflow), "hidden");  // the outer still covers the page
  await page.keyboard.press("Escape");
  assert.equal(await attr(outer, "data-state"), "closed");
  await page.waitForSelector(outerContent, { state: "hidden" });
  // Both closed: nothing holds the scroll lock, and the wheel scrolls the page.
  assert.equal(await page.evaluate(() => getComputedStyle(document.body).overflow), "visible");
  await page.mouse.move(200, 200);
  await page.mouse.wheel(0, 600);
  await page.waitForFunction(() => window.scrollY > 0, null, { timeout: 30000 });
  await page.evaluate(() => window.scrollTo(0, 0));
});

test("toast: raised from an inline handler, shown as text, closed by its button", async () => {
  await page.click("#notify");
  const toast = "[data-sonner-toast]";
  await page.waitForSelector(`${toast}[data-mounted="true"]`, { state: "attached" });
  assert.equal(await page.textContent(`${toast} [data-title]`), "Saved <it>");
  assert.equal(await attr(toast, "data-type"), "success");
  assert.equal(await page.evaluate(() => document.querySelector("[data-sonner-toast]").style.getPropertyValue("--offset")), "0px");
  await page.click(`${toast} [data-close-button]`);
  assert.equal(await attr(toast, "data-removed"), "true");
  await page.waitForSelector(toast, { state: "detached" });
});
