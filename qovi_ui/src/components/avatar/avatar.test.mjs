// Avatars: the image once loaded, the fallback when it fails.
import assert from "node:assert/strict";
import { test } from "node:test";
import { load } from "../../../runtime/test/harness.mjs";
import * as m from "../../../runtime/test/markup.mjs";

test("avatars show the image once loaded and the fallback when it fails", async () => {
  const complete = (w, ok) => {
    const img = w.document.querySelector("img");
    Object.defineProperty(img, "complete", { value: true });
    Object.defineProperty(img, "naturalWidth", { value: ok ? 48 : 0 });
  };
  let page = await load(m.avatar({ src: "/a.png" }));
  assert.equal(page.$("#av-fallback").style.display, "none");
  page.$("#av-image").dispatchEvent(new page.window.Event("error"));
  assert.deepEqual([page.$("#av-image").style.display, page.$("#av-fallback").style.display], ["none", ""]);
  page.$("#av-image").dispatchEvent(new page.window.Event("load"));
  assert.deepEqual([page.$("#av-image").style.display, page.$("#av-fallback").style.display], ["", "none"]);

  page = await load(m.avatar({ src: "/b.png" }), { before: (w) => complete(w, false) });
  assert.deepEqual([page.$("#av-image").style.display, page.$("#av-fallback").style.display], ["none", ""]);
  page = await load(m.avatar({ src: "/c.png" }), { before: (w) => complete(w, true) });
  assert.equal(page.$("#av-fallback").style.display, "none");
  page = await load(m.avatar({ src: "/d.png", fallback: false }));
  page.$("#av-image").dispatchEvent(new page.window.Event("error"));
  assert.equal(page.$("#av-image").style.display, "");
});
