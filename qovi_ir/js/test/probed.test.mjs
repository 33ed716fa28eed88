import { test } from "node:test";
import assert from "node:assert/strict";
import vm from "node:vm";
import { Worker, isMainThread, parentPort, workerData } from "node:worker_threads";
import { OUTPUT_VARIANTS, openOutput, read } from "../lib/harness.mjs";

// A thousand random forms (drawn by the fixture program from a seed it writes beside them)
// over every expression, statement, trigger and rule kind, their fields, signals,
// variables and keys named from a pool of reserved words, "__proto__", every member of
// Object.prototype, the generators' own names and names outside ASCII, their texts
// hostile. Every output of each form parses as V8 reads it, and in a page: a required
// field blocks the submit with its own message, then a value its pattern refuses with the
// pattern's message; once every field holds a valid value the form submits, and its
// signals and fields read back their values.
// QOVI_PROBED_PART "k/n" takes every n-th form from the k-th on, so that ctest runs the
// parts side by side.
const [PART, PARTS] = (process.env.QOVI_PROBED_PART ?? "1/1").split("/").map(Number);

const field = ({ name }) => `<input name="${name}" type="text"><span data-error="${name}" hidden></span>`;

function pageBody(form) {
  return (
    form.fields.map(field).join("") +
    `<div id="a" tabindex="0"></div><p id="b" class="note"></p><span id="out"></span>` +
    `<button id="go" type="button">Go</button><span id="done"></span>` +
    form.signals.map((_, i) => `<span id="sig${i}"></span>`).join("") +
    form.fields.map((_, i) => `<span id="fld${i}"></span>`).join("")
  );
}

// The text an element shows once a value is assigned to its textContent.
const shown = (value) => (value === null ? "" : String(value));

// The text between a script element's tags, as generated.
function inner(element) {
  const open = '<script type="module">';
  assert.ok(element.startsWith(open) && element.endsWith("</script>"));
  return element.slice(open.length, -"</script>".length);
}

function parse(form, variant) {
  const text = form[variant.key];
  if (!variant.module) new vm.Script(text, { filename: `${form.id}.js` });
  else new vm.SourceTextModule(variant.bare ? text : inner(text), { identifier: `${form.id}.mjs` });
}

async function check(form, variant) {
  parse(form, variant);
  const page = await openOutput(form, variant, pageBody(form));
  const submit = async () => {
    page.submit();
    await page.clock.advance(0);
  };
  const ruled = form.fields.filter((f) => f.ruled);

  // Empty: every required field shows its own message, and nothing is sent.
  for (const f of ruled) page.type(f.name, "");
  await submit();
  for (const f of ruled) assert.equal(page.errorText(f.name), f.required, `required message of ${f.name}`);
  assert.equal(page.$("#done").textContent, ruled.length ? "" : "sent", "an invalid form is not sent");

  // A value the pattern refuses: the pattern's own message.
  if (ruled.length) {
    page.$("#done").textContent = "";
    for (const f of ruled) page.type(f.name, f.bad);
    await submit();
    for (const f of ruled) assert.equal(page.errorText(f.name), f.pattern, `pattern message of ${f.name}`);
    assert.equal(page.$("#done").textContent, "", "an invalid form is not sent");
  }

  // Valid values: no message once checked, sent, and everything reads back.
  for (const f of form.fields) {
    page.type(f.name, f.valid);
    page.blur(f.name);
  }
  for (const f of ruled) assert.equal(page.errorText(f.name), null, `no message on ${f.name}`);
  await submit();
  assert.equal(page.$("#done").textContent, "sent", "a valid form is sent");
  form.signals.forEach((s, i) => assert.equal(page.$(`#sig${i}`).textContent, shown(s.value), `signal ${s.name}`));
  form.fields.forEach((f, i) => assert.equal(page.$(`#fld${i}`).textContent, f.valid, `field ${f.name}`));
  const unhandled = page.unhandled();
  page.window.close();
  assert.deepEqual(unhandled.map((e) => String(e?.stack ?? e)), []);
}

// Each run of CHUNK forms goes to a worker thread of its own, whose end frees what the
// pages leave behind (a module evaluated in a page's context keeps it alive, some 0.7 MB);
// the worker reports the first failure of its forms. Every worker loads jsdom and warms up
// its code anew, so a hundred forms a worker spend far less than fifty, and leave less
// than 300 MB behind.
const CHUNK = 100;

async function checkAll(forms, seed) {
  for (const form of forms) {
    for (const variant of OUTPUT_VARIANTS) {
      try {
        await check(form, variant);
      } catch (error) {
        return `form ${form.id} (${variant.key}), seed ${seed}; repeat with QOVI_FORMS_SEED=${seed}:\n` +
          String(error?.stack ?? error);
      }
    }
  }
  return null;
}

// The worker gets its own forms with its start instead of parsing (and keeping) all of them.
function inWorker(forms, seed) {
  return new Promise((resolve, reject) => {
    const worker = new Worker(new URL(import.meta.url), { workerData: { forms, seed } });
    worker.once("message", resolve);
    worker.once("error", reject);
    worker.once("exit", (code) => reject(new Error(`worker exited with ${code}`)));
  });
}

if (isMainThread) {
  const { seed, forms: all } = JSON.parse(read("probed.json"));
  const mine = all.filter((_, i) => i % PARTS === PART - 1);
  for (let from = 0; from < mine.length; from += CHUNK) {
    const forms = mine.slice(from, from + CHUNK);
    test(`probed forms ${forms[0].id} to ${forms.at(-1).id} (part ${PART} of ${PARTS}): every output parses, checks its rules, submits and reads back`, async () => {
      const failure = await inWorker(forms, seed);
      assert.equal(failure, null, failure ?? "");
    });
  }
} else {
  const failure = await checkAll(workerData.forms, workerData.seed);
  parentPort.postMessage(failure);
  process.exit(0);
}
