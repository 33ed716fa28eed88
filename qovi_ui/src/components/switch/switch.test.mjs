// Switches on the markup the component writes: flipping the thumb too, the disabled
// property.
import assert from "node:assert/strict";
import { test } from "node:test";
import { load, sample } from "../../../runtime/test/harness.mjs";

test("switch: flips its thumb too; only the disabled property stops it", async () => {
  // A data-disabled attribute (which the switch does not write) does not stop it.
  const page = await load(sample("switch/off") + sample("switch/disabled"), {
    before: (w) => w.document.querySelector("[data-switch]").setAttribute("data-disabled", "true"),
  });
  const [sw, dis] = page.$$("[data-switch]");
  const details = [];
  page.document.addEventListener("change", (e) => details.push(e.detail.checked));
  page.click(sw);
  assert.deepEqual([sw.dataset.state, sw.querySelector("[data-switch-thumb]").dataset.state], ["checked", "checked"]);
  assert.equal(sw.getAttribute("aria-checked"), "true");
  page.Qovi.Switch.toggle(dis);
  assert.equal(dis.dataset.state, "checked");
  assert.deepEqual(details, [true]);
});
