// Toggles: flipping, the pressed state, both kinds of disabled.
import assert from "node:assert/strict";
import { test } from "node:test";
import { load } from "../../../runtime/test/harness.mjs";
import * as m from "../../../runtime/test/markup.mjs";

test("toggle: flips, announces, respects both kinds of disabled", async () => {
  const page = await load(m.toggle() + m.toggle({ id: "off", disabled: "true" }) + `<button data-toggle="" disabled id="prop">p</button>`);
  const events = [];
  page.document.addEventListener("change", (e) => events.push(e.detail.pressed));
  page.click(page.$("#tg"));
  assert.equal(page.$("#tg").dataset.state, "on");
  assert.equal(page.$("#tg").getAttribute("aria-pressed"), "true");
  page.$("#tg").focus();
  assert.equal(page.key("Enter").defaultPrevented, true);
  assert.equal(page.$("#tg").dataset.state, "off");
  page.click(page.$("#off"));
  page.$("#off").focus();
  page.key(" ");
  page.Qovi.Toggle.toggle(page.$("#prop"));
  assert.deepEqual(events, [true, false]);
  assert.equal(page.$("#off").dataset.state, undefined);
});
