// Switches: flipping the thumb too, the disabled property.
import assert from "node:assert/strict";
import { test } from "node:test";
import { load } from "../../../runtime/test/harness.mjs";
import * as m from "../../../runtime/test/markup.mjs";

test("switch: flips its thumb too; only the disabled property stops it", async () => {
  const page = await load(m.switchButton({ dataDisabled: "true" }) + m.switchButton({ id: "dis", disabled: true }));
  const details = [];
  page.document.addEventListener("change", (e) => details.push(e.detail.checked));
  page.click(page.$("#sw"));
  assert.deepEqual([page.$("#sw").dataset.state, page.$("#sw-thumb").dataset.state], ["checked", "checked"]);
  assert.equal(page.$("#sw").getAttribute("aria-checked"), "true");
  page.Qovi.Switch.toggle(page.$("#dis"));
  assert.equal(page.$("#dis").dataset.state, "unchecked");
  assert.deepEqual(details, [true]);
});
