// Avatars on the markup the component writes: the image once loaded, the fallback when it
// fails.
import assert from "node:assert/strict";
import { test } from "node:test";
import { load, sample } from "../../../runtime/test/harness.mjs";

test("avatars show the image once loaded and the fallback when it fails", async () => {
  const complete = (w, ok) => {
    const img = w.document.querySelector("img");
    Object.defineProperty(img, "complete", { value: true });
    Object.defineProperty(img, "naturalWidth", { value: ok ? 48 : 0 });
  };
  const avatar = async (name, options) => {
    const page = await load(sample(`avatar/${name}`), options);
    page.image = page.$("[data-avatar-image]");
    page.fallback = () => page.$("[data-avatar-fallback]");
    page.shown = () => [page.image.style.display, page.fallback().style.display];
    return page;
  };
  let page = await avatar("image");
  assert.equal(page.fallback().style.display, "none");
  page.image.dispatchEvent(new page.window.Event("error"));
  assert.deepEqual(page.shown(), ["none", ""]);
  page.image.dispatchEvent(new page.window.Event("load"));
  assert.deepEqual(page.shown(), ["", "none"]);

  page = await avatar("image", { before: (w) => complete(w, false) });
  assert.deepEqual(page.shown(), ["none", ""]);
  page = await avatar("image", { before: (w) => complete(w, true) });
  assert.equal(page.fallback().style.display, "none");
  page = await avatar("image-only");
  page.image.dispatchEvent(new page.window.Event("error"));
  assert.equal(page.image.style.display, "");
});
