// Toggles on the markup the component writes: flipping, the pressed state, both kinds of
// disabled.
import assert from "node:assert/strict";
import { test } from "node:test";
import { load, sample } from "../../../runtime/test/harness.mjs";

test("toggle: flips, announces, respects both kinds of disabled", async () => {
  // A disabled toggle carries both the attribute and the property; each of the two copies
  // keeps one of them, so that each stops the toggle on its own.
  const page = await load(sample("toggle/off") + sample("toggle/disabled") + sample("toggle/disabled"), {
    before: (w) => {
      const [, attribute, property] = w.document.querySelectorAll("[data-toggle]");
      attribute.removeAttribute("disabled");
      property.removeAttribute("data-disabled");
    },
  });
  const [tg, off, prop] = page.$$("[data-toggle]");
  const events = [];
  page.document.addEventListener("change", (e) => events.push(e.detail.pressed));
  page.click(tg);
  assert.equal(tg.dataset.state, "on");
  assert.equal(tg.getAttribute("aria-pressed"), "true");
  tg.focus();
  assert.equal(page.key("Enter").defaultPrevented, true);
  assert.equal(tg.dataset.state, "off");
  page.click(off);
  off.focus();
  page.key(" ");
  page.Qovi.Toggle.toggle(prop);
  assert.deepEqual(events, [true, false]);
  assert.deepEqual([off.dataset.state, prop.dataset.state], ["on", "on"]);
});
