// Every component type rendered twice by hostile_text_tool: once with a plain marker in
// each text property (the class included), once with a hostile text (URL properties: the
// text behind a javascript: scheme). Both are parsed as a browser would: the hostile render
// must parse cleanly, build the same elements with the same attributes as the plain one,
// and read the hostile text back exactly where the plain render holds the marker.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { checkHtml } from '../../tools/html_check/check.mjs';

const MARKER = 'qvmark';
const HOSTILE = `<script>"'&`;

// Attributes through which a URL can run script.
const URL_ATTRIBUTES = new Set(['href', 'xlink:href', 'action', 'formaction']);
const DANGEROUS_URL = /^[\s\u0000-\u001f]*(javascript|vbscript):/i;

const tool = process.env.QOVI_HOSTILE_TEXT_TOOL;
const cases = JSON.parse(execFileSync(tool, [MARKER, HOSTILE], { maxBuffer: 64 << 20 }).toString('utf8'));

// What the plain render's text becomes when the marker is the hostile text.
const expected = (plain) => plain.replaceAll(MARKER, HOSTILE);

// Compares the two trees node by node; returns the first difference, or null. Counts the
// places where the marker stood, so that a case that placed no text anywhere is caught.
function compare(plain, hostile, path, seen) {
  if (plain.nodeName !== hostile.nodeName) return `${path}: <${hostile.nodeName}> where <${plain.nodeName}> was written`;
  if (plain.nodeName === '#text' || plain.nodeName === '#comment') {
    const text = plain.value ?? plain.data;
    if (text.includes(MARKER)) seen.count += 1;
    const got = hostile.value ?? hostile.data;
    return got === expected(text) ? null : `${path}: text ${JSON.stringify(got)}, expected ${JSON.stringify(expected(text))}`;
  }
  const pa = plain.attrs ?? [];
  const ha = hostile.attrs ?? [];
  const names = (attrs) => attrs.map((a) => a.name).join(' ');
  if (names(pa) !== names(ha)) return `${path}: attributes [${names(ha)}], expected [${names(pa)}]`;
  for (let i = 0; i < pa.length; i += 1) {
    if (pa[i].value.includes(MARKER)) seen.count += 1;
    if (ha[i].value !== expected(pa[i].value))
      return `${path}@${pa[i].name}: ${JSON.stringify(ha[i].value)}, expected ${JSON.stringify(expected(pa[i].value))}`;
    if (URL_ATTRIBUTES.has(ha[i].name) && DANGEROUS_URL.test(ha[i].value)) return `${path}@${ha[i].name}: runs script`;
  }
  const pc = [...(plain.childNodes ?? []), ...(plain.content?.childNodes ?? [])];
  const hc = [...(hostile.childNodes ?? []), ...(hostile.content?.childNodes ?? [])];
  if (pc.length !== hc.length) return `${path}: ${hc.length} children, expected ${pc.length}`;
  for (let i = 0; i < pc.length; i += 1) {
    const problem = compare(pc[i], hc[i], `${path}/${pc[i].nodeName}[${i}]`, seen);
    if (problem) return problem;
  }
  return null;
}

test('every case has a name of its own', () => {
  assert.equal(new Set(cases.map((c) => c.name)).size, cases.length);
});

for (const { name, plain, hostile } of cases) {
  test(name, () => {
    assert.ok(plain.includes(MARKER), 'the plain render holds no marker');
    const plainParse = checkHtml(plain, { fragment: true });
    const hostileParse = checkHtml(hostile, { fragment: true });
    assert.deepEqual(plainParse.problems, []);
    assert.deepEqual(hostileParse.problems, []);
    const seen = { count: 0 };
    assert.equal(compare(plainParse.tree, hostileParse.tree, '', seen), null);
    assert.ok(seen.count > 0, 'the marker was read back nowhere');
  });
}
