// The Badge page as a browser's HTML parser builds it (parse5, from tools/html_check): the
// icon badges keep every SVG shape as a direct child of their icon, so the cross of
// "Blocked" draws two strokes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';

const tool = process.env.QOVI_CATALOG_PAGE_TOOL;
const require = createRequire(new URL('../../tools/html_check/package.json', import.meta.url));
const { parse } = tool ? await import(require.resolve('parse5')) : {};

const elements = (node) => (node.childNodes ?? []).filter((c) => c.tagName);
const attr = (node, name) => node.attrs?.find((a) => a.name === name)?.value;
const text = (node) =>
  (node.childNodes ?? []).map((c) => (c.nodeName === '#text' ? c.value : c.tagName ? text(c) : '')).join('');

function* walk(node) {
  for (const child of elements(node)) {
    yield child;
    yield* walk(child);
  }
  if (node.content) yield* walk(node.content);
}

test('the page has 21 text badges and 3 icon badges whose shapes all sit in their icon', { skip: !tool }, () => {
  const tree = parse(execFileSync(tool, ['badge']).toString('utf8'));
  const badges = [...walk(tree)].filter((n) => n.tagName === 'span' && attr(n, 'data-badge') === '');
  assert.equal(badges.length, 24);
  const withIcon = badges.filter((b) => elements(b).some((c) => c.tagName === 'svg'));
  assert.equal(badges.length - withIcon.length, 21);
  const icons = withIcon.map((b) => {
    const [svg, ...rest] = elements(b);
    assert.deepEqual(rest, [], 'the label follows the icon as text');
    return {
      label: text(b),
      shapes: elements(svg).map((s) => [s.tagName, elements(s).length]),
    };
  });
  assert.deepEqual(icons, [
    { label: 'Premium', shapes: [['path', 0]] },
    { label: 'Verified', shapes: [['polyline', 0]] },
    { label: 'Blocked', shapes: [['line', 0], ['line', 0]] },
  ]);
});
