// `catalog_page --serve`: every page at the path the site's links give it, every link of
// every page answered, the runtime's script and stylesheet, 404 with a line for anything
// else, its arguments checked and its end on Ctrl-C.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { sitePaths, startServer, tool } from './serve.mjs';

// The rental showcase's pages that the site links: served, but no catalog page entries.
const SHOWCASE = ['/showcase/airbnb'];

test('the site is served at its own links', { skip: !tool }, async () => {
  const server = await startServer();
  try {
    const { base } = server;
    const paths = await sitePaths(base);
    for (const path of SHOWCASE) assert.ok(paths.includes(path), path);
    const pages = paths.filter((p) => !SHOWCASE.includes(p));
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
    for (const path of ['/nope', '/components/', '/components/nope', '/Components/accordion',
      '/components/accordion/', '/accordion', '/components_index', '/blocks/', '/qovi.js/x', '/qovi.js%00']) {
      const res = await fetch(base + path);
      assert.equal(res.status, 404, path);
      assert.equal(res.headers.get('content-type'), 'text/plain; charset=utf-8', path);
      assert.equal(await res.text(), `Not found: no catalog page at ${path}\n`, path);
    }
    // Whatever the method; the answer names the path without passing on raw bytes.
    const put = await fetch(base + '/nope', { method: 'PUT', body: 'x' });
    assert.equal(put.status, 404);
    assert.equal(await put.text(), 'Not found: no catalog page at /nope\n');
    const odd = await fetch(base + '/n%C3%A9?q=<b>');
    assert.equal(odd.status, 404);
    assert.equal(await odd.text(), 'Not found: no catalog page at /n%C3%A9\n');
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

// Every page the site can reach from its home page and its sections by following its links
// answers 200: the catalog's pages, the showcase pages they link and the links of those.
// Bounded: a site that kept making new paths would fail here, not run on.
test('every link of every served page answers 200 (a crawl)', { skip: !tool }, async () => {
  const server = await startServer();
  try {
    const { base } = server;
    const seen = new Set();
    const broken = {};
    const queue = ['/', ...(await sitePaths(base))];
    const LIMIT = 200;
    while (queue.length > 0) {
      const path = queue.shift();
      if (seen.has(path)) continue;
      seen.add(path);
      assert.ok(seen.size <= LIMIT, `more than ${LIMIT} paths: ${[...seen].slice(-5)}`);
      const res = await fetch(base + path);
      const html = await res.text();
      if (res.status !== 200) {
        broken[path] = res.status;
        continue;
      }
      for (const [tag, raw] of html.matchAll(/<a\b[^>]*?\shref="([^"]*)"[^>]*>/g)) {
        // A component's own link in a live example ("/dashboard" in a breadcrumb) is part
        // of the example, not of the site: components mark their parts with data-slot.
        if (/\sdata-slot="/.test(tag)) continue;
        const url = new URL(raw.replaceAll('&amp;', '&'), base + path);
        if (url.origin !== base) continue;  // another site
        queue.push(url.pathname + url.search);
      }
    }
    assert.deepEqual(broken, {});
    for (const path of [...SHOWCASE, '/showcase/airbnb/qovi/search', '/showcase/airbnb/qovi/listing'])
      assert.ok(seen.has(path), path);
  } finally {
    await server.close();
  }
});

test('--help writes the usage and succeeds; an unknown option is refused', { skip: !tool }, () => {
  for (const flag of ['--help', '-h']) {
    const run = spawnSync(tool, [flag], { encoding: 'utf8', timeout: 10000 });
    assert.equal(run.status, 0, flag);
    assert.match(run.stdout, /^usage: \S*catalog_page SLUG \| --list \| --serve \[PORT\] \| --help\n/, flag);
    assert.match(run.stdout, /--serve \[PORT\]  serves the whole site/, flag);
    assert.equal(run.stderr, '', flag);
  }
  for (const args of [['--nope'], ['--help', 'x'], []]) {
    const run = spawnSync(tool, args, { encoding: 'utf8', timeout: 10000 });
    assert.equal(run.status, 2, args.join(' '));
    assert.match(run.stderr, /usage: /, args.join(' '));
    assert.equal(run.stdout, '', args.join(' '));
  }
});

test('Ctrl-C ends the server with one line', { skip: !tool }, async () => {
  const child = spawn(tool, ['--serve', '0'], { stdio: ['ignore', 'pipe', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (chunk) => (stderr += chunk));
  const ended = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })));
  await new Promise((resolve) => child.stdout.once('data', resolve));
  child.kill('SIGINT');
  assert.deepEqual(await ended, { code: null, signal: 'SIGINT' });
  assert.equal(stderr, 'Qovi UI Catalog stopped\n');
});
