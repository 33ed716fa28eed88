// `catalog_page --serve`: every page at the path the site's links give it, the runtime's
// script and stylesheet, 404 for anything else, and its arguments checked.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { sitePaths, startServer, tool } from './serve.mjs';

test('the site is served at its own links', { skip: !tool }, async () => {
  const server = await startServer();
  try {
    const { base } = server;
    const paths = await sitePaths(base);
    // The showcase's rental page is linked but is no catalog page entry.
    assert.ok(paths.includes('/showcase/airbnb'));
    const pages = paths.filter((p) => p !== '/showcase/airbnb');
    const slugs = execFileSync(tool, ['--list']).toString('utf8').trim().split('\n');
    assert.equal(pages.length, slugs.length);
    const titles = new Set();
    for (const path of pages) {
      const res = await fetch(base + path);
      assert.equal(res.status, 200, path);
      assert.equal(res.headers.get('content-type'), 'text/html; charset=utf-8', path);
      const html = await res.text();
      assert.ok(html.startsWith('<!DOCTYPE html>') && html.endsWith('</script>'), path);
      titles.add(/<title>([^<]*)<\/title>/.exec(html)[1]);
      // A component page marks its own link active; the others are checked by title.
      if (path.startsWith('/components/')) assert.match(html, new RegExp(`<li><a href="${path}" class="[^"]*bg-accent text-accent-foreground">`), path);
    }
    assert.equal(titles.size, pages.length);
    for (const [path, type, marker] of [
      ['/qovi.js', 'application/javascript; charset=utf-8', 'window.Qovi'],
      ['/qovi.css', 'text/css; charset=utf-8', '--background'],
    ]) {
      const res = await fetch(base + path);
      assert.equal(res.status, 200, path);
      assert.equal(res.headers.get('content-type'), type);
      assert.ok((await res.text()).includes(marker), path);
    }
    for (const path of ['/showcase/airbnb', '/nope', '/components/', '/components/nope', '/Components/accordion',
      '/components/accordion/', '/accordion', '/components_index', '/blocks/', '/qovi.js/x', '/qovi.js%00']) {
      const res = await fetch(base + path);
      assert.equal(res.status, 404, path);
      await res.arrayBuffer();
    }
    // Another method than GET (and HEAD) is refused; HEAD answers without a body.
    assert.equal((await fetch(base + '/blog', { method: 'POST', body: 'x' })).status, 405);
    const head = await fetch(base + '/blog', { method: 'HEAD' });
    assert.equal(head.status, 200);
    assert.equal((await head.text()).length, 0);
  } finally {
    await server.close();
  }
});

test('the address line, the default port and bad ports', { skip: !tool }, async () => {
  const server = await startServer();
  try {
    assert.match(server.banner, /^Qovi UI Catalog running at http:\/\/localhost:\d+\n$/);
  } finally {
    await server.close();
  }
  for (const port of ['x', '-1', '65536', '', '80a', '99999999999']) {
    const run = spawnSync(tool, ['--serve', port], { encoding: 'utf8', timeout: 10000 });
    assert.equal(run.status, 2, port);
    assert.match(run.stderr, /the port must be a number from 0 to 65535/, port);
  }
  const extra = spawnSync(tool, ['--serve', '0', 'more'], { encoding: 'utf8', timeout: 10000 });
  assert.equal(extra.status, 2);
  assert.match(extra.stderr, /usage: /);
});
