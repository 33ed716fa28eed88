import { test } from "node:test";
import assert from "node:assert/strict";
import { answer, openForm } from "../lib/harness.mjs";

// The page of the sign-up form that the fixture program generates a module for.
const PAGE = `<!doctype html><html><body>
<form id="signup">
  <div class="field" id="email-field"><input name="email" type="text"><span data-error="email" hidden></span></div>
  <input name="password" type="password"><span data-error="password" hidden></span>
  <input name="confirm" type="password"><span data-error="confirm" hidden></span>
  <input name="phone" type="tel"><span data-error="phone" hidden></span>
  <input name="card" type="text"><span data-error="card" hidden></span>
  <label><input name="terms" type="checkbox"> I agree</label><span data-error="terms" hidden></span>
  <p id="greeting"></p><p id="result"></p>
  <p id="email-message" data-bind-text="fields.email.error"></p>
  <div id="status" data-base-class="status" data-bind-class="formState.isValid ? 'ok' : 'bad  shown'"></div>
  <button id="send" type="submit" data-bind-disabled="!formState.isValid"
    data-bind-loading="formState.isSubmitting" data-bind-aria-busy="formState.isSubmitting">Send</button>
  <span id="broken" data-bind-hidden="nope.x"></span>
  <span id="ignored" data-bind-title="'never'"></span>
  <button id="prefill" type="button">Prefill</button>
</form>
</body></html>`;

// The readable module on the whole runtime, the compact module on the minified runtime.
const SETUPS = [
  { moduleName: "signup.mjs", runtimeName: "runtime.mjs" },
  { moduleName: "signup.min.mjs", runtimeName: "runtime.min.mjs" },
];

const emailFree = ({ url }) => (url.includes("/api/check-email") ? answer(200, { valid: true }) : answer(404, {}));

async function open(setup, respond = emailFree) {
  return openForm({ html: PAGE, ...setup, respond });
}

// Fills every field with a valid value and marks the terms.
function fillValid(page) {
  page.type("email", "ada@example.com");
  page.type("password", "correct horse");
  page.type("confirm", "correct horse");
  page.click('[name="terms"]');
}

for (const setup of SETUPS) {
  const name = `${setup.moduleName} on ${setup.runtimeName}`;

  test(`${name}: the form is bound and shows its initial state`, async () => {
    const page = await open(setup);
    assert.equal(page.byName("terms").checked, false);
    assert.equal(page.byName("email").value, "");
    assert.equal(page.messages("error").length, 0);
    // Nothing is touched yet: typing does not validate.
    page.type("email", "not-an-email");
    assert.equal(page.errorText("email"), null);
    assert.equal(page.$("#greeting").textContent, "Hi not-an-email");
  });

  test(`${name}: blur validates, later input revalidates`, async () => {
    const page = await open(setup);
    page.type("email", "not-an-email");
    page.blur("email");
    assert.equal(page.errorText("email"), "Enter a valid email");
    assert.equal(page.byName("email").getAttribute("aria-invalid"), "true");
    page.type("email", "");
    assert.equal(page.errorText("email"), "Email is required");
    page.type("email", "ada@example.com");
    assert.equal(page.errorText("email"), null);
    assert.equal(page.byName("email").getAttribute("aria-invalid"), "false");

    page.type("password", "secret");
    page.blur("password");
    assert.equal(page.errorText("password"), "Use at least 8 characters");
    page.type("confirm", "other");
    page.blur("confirm");
    assert.equal(page.errorText("confirm"), "Passwords do not match");
  });

  test(`${name}: submitting an invalid form shows every error and focuses the first`, async () => {
    const page = await open(setup);
    page.type("password", "long enough");
    page.submit();
    await page.clock.advance(0);
    assert.equal(page.errorText("email"), "Email is required");
    assert.equal(page.errorText("password"), null);
    assert.equal(page.errorText("confirm"), "Passwords do not match");
    assert.equal(page.errorText("terms"), "Accept the terms");
    assert.equal(page.document.activeElement, page.byName("email"));
    assert.deepEqual(page.requests, []);
  });

  test(`${name}: a required checkbox counts as present once checked`, async () => {
    const page = await open(setup);
    page.blur("terms");
    assert.equal(page.errorText("terms"), "Accept the terms");
    page.click('[name="terms"]');
    assert.equal(page.byName("terms").checked, true);
    assert.equal(page.errorText("terms"), null);
    page.click('[name="terms"]');
    assert.equal(page.errorText("terms"), "Accept the terms");
    assert.deepEqual(page.messages("error"), []);
  });

  test(`${name}: the server check runs debounced and shows the configured message`, async () => {
    const page = await open(setup, ({ url }) => answer(200, { valid: url.endsWith("value=free%40example.com") }));
    page.type("email", "taken@example.com");
    page.blur("email");
    assert.equal(page.$("#email-field").getAttribute("data-validating"), "true");
    page.type("email", "taken2@example.com");
    await page.clock.advance(199);
    assert.deepEqual(page.requests, []);
    await page.clock.advance(1);
    assert.deepEqual(page.requests.map((r) => r.url), ["http://localhost/api/check-email?value=taken2%40example.com"]);
    assert.equal(page.requests[0].init.method, "GET");
    assert.equal(page.errorText("email"), "Email is taken");
    assert.equal(page.$("#email-field").hasAttribute("data-validating"), false);
    assert.equal(page.$("#email-message").textContent, "Email is taken");

    // A field with an error is not sent to the server again until it is fixed.
    page.type("email", "free@example.com");
    await page.clock.advance(200);
    assert.equal(page.requests.length, 2);
    assert.equal(page.errorText("email"), null);
  });

  test(`${name}: the server's own message wins; a failed check is logged and passes`, async () => {
    let reply = () => answer(200, { valid: false, message: "Already registered" });
    const page = await open(setup, () => reply());
    page.type("email", "ada@example.com");
    page.blur("email");
    await page.clock.advance(200);
    assert.equal(page.errorText("email"), "Already registered");

    reply = () => {
      throw new TypeError("network down");
    };
    page.type("email", "bob@example.com");
    await page.clock.advance(200);
    assert.equal(page.errorText("email"), null);
    const [[label, error]] = page.messages("error");
    assert.equal(label, "Async validation failed:");
    assert.equal(error.message, "network down");
  });

  test(`${name}: phone and card numbers are formatted as typed`, async () => {
    const page = await open(setup);
    assert.equal(page.type("phone", "123456789012").value, "(123) 456-7890");
    assert.equal(page.type("card", "4111111111111111999").value, "4111 1111 1111 1111");
    // The blur effect checks the formatted phone number.
    page.type("phone", "12345");
    page.blur("phone");
    assert.equal(page.byName("phone").value, "(123) 45");
    assert.equal(page.errorText("phone"), "Incomplete number");
  });

  test(`${name}: bindings follow the form's state`, async () => {
    const page = await open(setup);
    const send = page.$("#send");
    const status = page.$("#status");
    assert.equal(send.hasAttribute("disabled"), false);
    assert.equal(status.className, "status ok");
    page.blur("email");
    assert.equal(send.hasAttribute("disabled"), true);
    assert.equal(status.className, "status bad shown");
    assert.equal(page.$("#email-message").textContent, "Email is required");
    assert.equal(send.hasAttribute("aria-busy"), false);
    // Attributes of elements that carry none of the known bindings are left alone.
    assert.equal(page.$("#ignored").hasAttribute("title"), false);
    // A binding that throws is reported, and the others still update.
    const warnings = page.messages("warn");
    assert.ok(warnings.length > 0);
    assert.equal(warnings[0][0], 'Failed to evaluate binding "hidden": nope.x');
    page.type("email", "ada@example.com");
    assert.equal(send.hasAttribute("disabled"), false);
    assert.equal(page.$("#email-message").textContent, "");
  });

  test(`${name}: a click effect sets a field through the form`, async () => {
    const page = await open(setup);
    page.click("#prefill");
    assert.equal(page.byName("email").value, "ada@example.com");
    page.submit();
    await page.clock.advance(0);
    assert.equal(page.errorText("email"), null);
  });

  test(`${name}: a valid form posts its values and shows the answer`, async () => {
    let seenBusy;
    const page = await open(setup, ({ url, init }) => {
      if (url.includes("check-email")) return answer(200, { valid: true });
      seenBusy = page.$("#send").getAttribute("data-loading");
      return answer(201, { id: "user-7" });
    });
    fillValid(page);
    page.submit();
    await page.clock.advance(0);
    const post = page.requests.find((r) => r.url === "/api/signup");
    assert.equal(post.init.method, "POST");
    assert.equal(post.init.credentials, "same-origin");
    assert.equal(post.init.headers["Content-Type"], "application/json");
    assert.deepEqual(JSON.parse(post.init.body), {
      email: "ada@example.com", password: "correct horse", confirm: "correct horse", phone: "", card: "", terms: true,
    });
    assert.equal(seenBusy, "true");
    assert.equal(page.$("#result").textContent, "user-7");
    assert.equal(page.$("#send").hasAttribute("data-loading"), false);
    assert.equal(page.$("#send").hasAttribute("disabled"), false);
    const toast = page.document.querySelector("#qovi-toasts .qovi-toast-success");
    assert.equal(toast.textContent, "Welcome");
  });

  test(`${name}: field errors from the server are shown and the submit code catches them`, async () => {
    const page = await open(setup, ({ url }) =>
      url.includes("check-email")
        ? answer(200, { valid: true })
        : answer(400, { errors: { email: "Use your work address" } }, { statusText: "Bad Request" }),
    );
    fillValid(page);
    page.byName("password").focus();
    page.submit();
    await page.clock.advance(0);
    assert.equal(page.errorText("email"), "Use your work address");
    assert.equal(page.document.activeElement, page.byName("email"));
    assert.equal(page.$("#result").textContent, "Validation failed");
    assert.equal(page.$("#send").hasAttribute("data-loading"), false);
  });

  test(`${name}: other server failures reach the submit code with their message`, async () => {
    const page = await open(setup, ({ url }) =>
      url.includes("check-email") ? answer(200, { valid: true }) : answer(503, "busy", { json: false, statusText: "Service Unavailable" }),
    );
    fillValid(page);
    page.submit();
    await page.clock.advance(0);
    assert.equal(page.$("#result").textContent, "Service Unavailable");
  });
}
