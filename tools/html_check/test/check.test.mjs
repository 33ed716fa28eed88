import { test } from 'node:test';
import assert from 'node:assert/strict';
import { checkHtml } from '../check.mjs';

const doc = (body) => `<!DOCTYPE html><html><head><title>t</title></head><body>${body}</body></html>`;

test('a well-formed document has as many elements as start tags', () => {
  const r = checkHtml(doc('<p>a</p><script>let s = "</p><div>";</script><svg><path d="M0 0"/></svg>'));
  assert.deepEqual(r.problems, []);
  assert.equal(r.elements, 8);
});

test('repaired nesting and implied elements are reported', () => {
  for (const body of ['<p><div></div></p>', '<b><i>x</b>y</i>', '<table><tr><td>x</td></tr></table>']) {
    assert.notDeepEqual(checkHtml(doc(body)).problems, [], body);
  }
});

test('tokenizer errors are reported', () => {
  const r = checkHtml(doc('<div class="a"class="b"></div>'));
  assert.ok(r.problems.some((p) => p.startsWith('parse error')), r.problems.join('\n'));
});

test('fragments and repeated ids', () => {
  assert.deepEqual(checkHtml('<span id="a"></span><span id="a"></span>', { fragment: true }).problems, []);
  const r = checkHtml('<span id="a"></span><span id="a"></span>', { fragment: true, uniqueIds: true });
  assert.deepEqual(r.problems, ['id "a" appears 2 times']);
});

test('balanced tags: every element closed by its own end tag', () => {
  const ok = '<div><svg><g><title>t</title><circle r="1"/></g></svg><br><img src="a"><p>x</p></div>';
  assert.deepEqual(checkHtml(ok, { fragment: true, balanced: true }).problems, []);
  // The parser accepts these without a parse error; only the balance check sees them.
  const unclosed = '<svg><g><title>x</title><circle/></svg>';
  assert.deepEqual(checkHtml(unclosed, { fragment: true }).problems, []);
  assert.deepEqual(checkHtml(unclosed, { fragment: true, balanced: true }).problems,
    ['end tag </svg> at line 1, column 34 does not close the open <g>']);
  assert.deepEqual(checkHtml('<svg></svg></g>', { fragment: true, balanced: true }).problems,
    ['end tag </g> at line 1, column 12 does not close the open <(none)>']);
  assert.deepEqual(checkHtml('<div><span>', { fragment: true, balanced: true }).problems,
    ['<div> is never closed', '<span> is never closed']);
});

test('allowed implied elements: only the named kinds, only where the parser adds them', () => {
  const rows = '<table><thead><tr><th>a</th></tr></thead><tr><td>1</td></tr></table>';
  assert.deepEqual(checkHtml(rows, { fragment: true }).problems, ['the parser built 7 elements from 6 start tags']);
  assert.deepEqual(checkHtml(rows, { fragment: true, allowImplied: ['tbody'] }).problems, []);
  // Other implied or repaired elements are still reported.
  assert.notDeepEqual(checkHtml('<p><div></div></p>', { fragment: true, allowImplied: ['tbody'] }).problems, []);
  const written = '<table><tbody><tr><td>1</td></tr></tbody></table>';
  assert.equal(checkHtml(written, { fragment: true, allowImplied: ['tbody'] }).elements, 4);
});
