// Hostile Markdown through the Markdown component, parsed as a browser parses it (parse5
// and the checker of tools/html_check). In the default form the markup holds only the
// elements and attributes the component writes, and every link and image URL, read by the
// WHATWG URL parser as a browser reads it, is empty or of an allowed scheme. In the
// verbatim form the text's own HTML and destinations come through as written.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';

const tool = process.env.QOVI_MARKDOWN_TOOL;
const require = createRequire(new URL('../../tools/html_check/package.json', import.meta.url));
const { parseFragment } = tool ? await import(require.resolve('parse5')) : {};
const { checkHtml } = tool ? await import('../../tools/html_check/check.mjs') : {};

const render = (markdown, verbatim = false) =>
  execFileSync(tool, verbatim ? ['--verbatim'] : [], { input: markdown }).toString('utf8');

// What the component writes: each element with the attributes it may carry.
const WRITTEN = {
  div: ['class', 'data-markdown', 'data-code-block', 'data-lang'],
  a: ['class', 'href', 'title'],
  img: ['class', 'src', 'alt', 'title'],
  input: ['type', 'checked', 'disabled', 'class'],
  br: [], thead: [], tr: [], tbody: [],
  ...Object.fromEntries(['p', 'h1', 'h2', 'h3', 'h4', 'h5', 'h6', 'blockquote', 'ul', 'ol', 'li', 'table', 'th',
    'td', 'em', 'strong', 'del', 'code', 'pre', 'span', 'hr'].map((name) => [name, ['class']])),
};

function* walk(node) {
  for (const child of node.childNodes ?? []) {
    if (!child.tagName) continue;
    yield child;
    yield* walk(child);
  }
}

// Whether a URL a browser would follow or load is one the component may write.
function allowedUrl(value, image) {
  if (value === '') return true;
  const url = new URL(value, 'https://page.invalid/dir/');
  if (['http:', 'https:', 'mailto:'].includes(url.protocol)) return true;
  return image && url.protocol === 'data:' && /^image\//i.test(url.pathname);
}

// The documents, and in the verbatim form a piece of markup that comes through as written.
const HOSTILE = [
  ['inline image with onerror', 'x <img src=x onerror=alert(1)>', '<img src=x onerror=alert(1)>'],
  ['inline link to javascript:', 'x <a href="javascript:alert(1)">y</a>', '<a href="javascript:alert(1)">'],
  ['inline script', 'x <script>alert(1)</script>', '<script>alert(1)</script>'],
  ['inline svg onload', 'x <svg onload=alert(1)></svg>', '<svg onload=alert(1)>'],
  ['inline iframe srcdoc', 'x <iframe srcdoc="&lt;script&gt;alert(1)&lt;/script&gt;"></iframe>', '<iframe srcdoc='],
  ['inline style and textarea', 'x <style>*{color:red}</style> <textarea>', '<textarea>'],
  ['inline HTML in a table cell', '| a |\n|---|\n| <img src=x onerror=alert(1)> |', '<img src=x onerror=alert(1)>'],
  ['inline comment', 'x <!-- <img src=x onerror=alert(1)> -->', '<!-- <img'],
  ['block div with handler', '<div onmouseover="alert(1)">\nx\n</div>\n\nafter', null],
  ['block script', '<script>\nalert(1)\n</script>', null],
  ['javascript: link', '[x](javascript:alert(1))', 'href="javascript:alert(1)"'],
  ['upper-case scheme', '[x](JaVaScRiPt:alert(1))', 'href="JaVaScRiPt:alert(1)"'],
  ['tab inside the scheme', '[x](<java\tscript:alert(1)>)', 'href="java\tscript:alert(1)"'],
  ['space entity before the scheme', '[x](&#32;javascript:alert(1))', 'href=" javascript:alert(1)"'],
  ['control entity before the scheme', '[x](&#1;javascript:alert(1))', 'href="\x01javascript:alert(1)"'],
  ['tab entity inside the scheme', '[x](java&#9;script:alert(1))', 'href="java\tscript:alert(1)"'],
  ['line feed entity inside the scheme', '[x](java&#10;script:alert(1))', 'href="java\nscript:alert(1)"'],
  ['entity inside the scheme', '[x](jav&#x61;script&colon;alert(1))', 'href="javascript:alert(1)"'],
  ['numeric entity first', '[x](&#106;avascript:alert(1))', 'href="javascript:alert(1)"'],
  ['vbscript: link', '[x](vbscript:msgbox(1))', 'href="vbscript:msgbox(1)"'],
  ['data: link', '[x](data:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==)', 'href="data:text/html;'],
  ['reference to javascript:', '[x]\n\n[x]: javascript:alert(1) "t"', 'href="javascript:alert(1)" title="t"'],
  ['autolink', '<javascript:alert(1)>', 'href="javascript:alert(1)"'],
  ['autolink with entity', '<javascript&#58;alert(1)>', null],
  ['upper-case autolink', '<JAVASCRIPT:alert(1)>', 'href="JAVASCRIPT:alert(1)"'],
  ['javascript: image', '![x](javascript:alert(1))', 'src="javascript:alert(1)"'],
  ['upper-case image scheme', '![x](JaVaScRiPt:alert(1))', 'src="JaVaScRiPt:alert(1)"'],
  ['entities in an image scheme', '![x](&#32;java&#9;script:alert(1))', 'src=" java\tscript:alert(1)"'],
  ['vbscript: image', '![x](<VBScript:msgbox(1)>)', 'src="VBScript:msgbox(1)"'],
  ['data: image of HTML', '![x](data:text/html,%3Cscript%3Ealert(1)%3C/script%3E)', 'src="data:text/html,'],
  ['data: image of SVG', '![x](data:image/svg+xml,%3Csvg%3E)', null],
  ['quotes in destination and title', '[x](https://a.b/"onmouseover="alert(1) "t\\" onclick=\\"y")', null],
  ['allowed destinations', '[a](https://a.b) [b](mailto:x@y.z) [c](/p?q) [d](#f) ![e](data:image/png;base64,AA)', null],
];

for (const [name, markdown, raw] of HOSTILE) {
  test(`default form: ${name}`, { skip: !tool }, () => {
    const html = render(markdown);
    assert.deepEqual(checkHtml(html, { fragment: true, allowImplied: ['tbody'] }).problems, [], html);
    for (const el of walk(parseFragment(html))) {
      const allowed = WRITTEN[el.tagName];
      assert.ok(allowed, `unexpected <${el.tagName}> in ${html}`);
      for (const { name: attr, value } of el.attrs) {
        assert.ok(allowed.includes(attr), `unexpected ${attr} on <${el.tagName}> in ${html}`);
        if ((el.tagName === 'a' && attr === 'href') || (el.tagName === 'img' && attr === 'src'))
          assert.ok(allowedUrl(value, el.tagName === 'img'), `${attr}="${value}" in ${html}`);
      }
    }
  });
  if (raw) {
    test(`verbatim form: ${name}`, { skip: !tool }, () => {
      const html = render(markdown, true);
      assert.ok(html.includes(raw), html);
    });
  }
}

test('both forms agree on text without HTML or other schemes', { skip: !tool }, () => {
  const markdown = '# T\n\n[a](https://a.b "t") ![i](/i.png) <x@y.z> `<b>` & "q"\n\n```rust\nfn f() {}\n```';
  assert.equal(render(markdown), render(markdown, true));
});
