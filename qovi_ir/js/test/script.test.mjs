import { test } from "node:test";
import assert from "node:assert/strict";
import { runScript } from "../lib/harness.mjs";

// The self-contained script of the sign-up form needs no runtime: its own state, checks
// and listeners.
const PAGE = `<!doctype html><html><body>
<form id="signup">
  <input name="email" type="text"><span data-error="email" hidden></span>
  <input name="password" type="password"><span data-error="password" hidden></span>
  <input name="confirm" type="password"><span data-error="confirm" hidden></span>
  <input name="phone" type="tel"><input name="card" type="text">
  <input name="terms" type="checkbox"><span data-error="terms" hidden></span>
</form>
</body></html>`;

for (const scriptName of ["signup.js", "signup.min.js"]) {
  test(`${scriptName}: blur validates and input revalidates a touched field`, async () => {
    const page = await runScript({ html: PAGE, scriptName });
    page.type("email", "nope");
    assert.equal(page.errorText("email"), null);
    page.blur("email");
    assert.equal(page.errorText("email"), "Enter a valid email");
    assert.equal(page.byName("email").getAttribute("aria-invalid"), "true");
    page.type("email", "ada@example.com");
    assert.equal(page.errorText("email"), null);
  });

  test(`${scriptName}: submit checks every field, a boolean required value included`, async () => {
    const page = await runScript({ html: PAGE, scriptName });
    page.submit();
    assert.equal(page.errorText("email"), "Email is required");
    assert.equal(page.errorText("confirm"), null);
    // The terms start as the boolean false: absent, and no exception.
    assert.equal(page.errorText("terms"), "Accept the terms");
    assert.deepEqual(page.messages("error"), []);
  });
}
