// The playground page in Chromium. The program runs without its children; two small HTTP
// servers of this file stand in for the Node and Bun servers (render API and load test),
// answering with fixed timing headers so that the number forms can be checked exactly.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { launchChromium } from '../../../../tools/browser/chromium.mjs';
import { BIN, freePort, startPlayground } from './support.mjs';

const SHOT = process.env.QOVI_SCREENSHOT ?? 'playground-loadtest.png';
const XSS = '<img src=x onerror=alert(document.domain)>';

// Timing headers of the stand-in servers, and the stats they must show as.
const UPSTREAM_HEADERS = {
  node: { 'x-render-us': '999.94', 'x-deser-us': '12.5', 'x-e2e-us': '1000', 'x-html-size': '143360' },
  bun: { 'x-render-us': '0.04', 'x-e2e-us': '65000.5', 'x-html-size': '1023' },
};
const UPSTREAM_STATS = {
  node: { render: '999.9 µs', deser: '12.5 µs', e2e: '1.00 ms', size: '140.0 KB' },
  bun: { render: '0.0 µs', deser: '—', e2e: '65.00 ms', size: '1.0 KB' },
};

// A stand-in for an outside server's render API. Its page links to a product page of its own
// engine (in the route map), to the showcase index (outside it) and to an anchor. Props with
// a "fail" member get an error answer whose body is that member, raw. The product grid's
// answer comes late: following the link to the product page from another showcase asks for
// the grid, then the product page, whose answer then arrives first.
function startUpstream(engine) {
  const server = createServer((req, res) => {
    let body = '';
    req.on('data', (chunk) => { body += chunk; });
    req.on('end', () => {
      if (req.method !== 'POST' || req.url !== '/api/render') {
        res.writeHead(404).end();
        return;
      }
      const { page, props } = JSON.parse(body);
      if (props && typeof props.fail === 'string') {
        res.writeHead(500, { 'content-type': 'text/html' }).end(props.fail);
        return;
      }
      const answer = () => {
        res.writeHead(200, { 'content-type': 'text/html; charset=utf-8', ...UPSTREAM_HEADERS[engine] });
        res.end(`<!DOCTYPE html><html><head><title>${engine}</title></head><body>` +
          `<h1 id="upstream-page">${engine} ${page}</h1>` +
          `<a id="to-product" href="/showcase/nike/${engine}/product">Product</a> ` +
          '<a id="to-index" href="showcase">Index</a> <a id="to-anchor" href="#top">Top</a></body></html>');
      };
      setTimeout(answer, page === 'nike-catalog' ? 500 : 0);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Resolves once a broken image loaded after the markup under test has failed: an image of
// that markup with the same broken address would have failed (and run its handler) first.
function brokenImageSettled(frame) {
  return frame.evaluate(() => new Promise((resolve) => {
    const img = new Image();
    img.onload = img.onerror = resolve;
    img.src = 'x';
  }));
}

describe('playground page', () => {
  let child;
  let browser;
  let origin;
  let upstreams = [];
  let defaultProps;
  const dialogs = [];

  before(async () => {
    assert.ok(BIN, 'QOVI_PLAYGROUND_BIN names the program');
    upstreams = await Promise.all([startUpstream('node'), startUpstream('bun')]);
    const [nodePort, bunPort] = upstreams.map((s) => String(s.address().port));
    const started = startPlayground(await freePort(), ['--node-port', nodePort, '--bun-port', bunPort]);
    child = started.child;
    origin = `http://localhost:${await started.banner}`;
    browser = await launchChromium();
    await browser.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
    defaultProps = await (await fetch(`${origin}/api/props`)).json();
  });

  after(async () => {
    await browser?.close();
    child?.kill('SIGKILL');
    for (const server of upstreams) server.close();
    assert.deepEqual(dialogs, [], 'no page opened a dialog');
  });

  // A new tab on the playground: outside addresses are refused, dialogs are recorded.
  async function openPlayground(path) {
    const page = await browser.context.newPage();
    await page.route(/^https?:\/\/(?!localhost)/, (route) => route.abort());
    page.on('dialog', (dialog) => {
      dialogs.push(dialog.message());
      dialog.dismiss();
    });
    const renders = [];
    page.on('request', (req) => {
      if (req.method() === 'POST' && new URL(req.url()).pathname.startsWith('/api/render')) renders.push(req);
    });
    return { page, renders, firstRender: await visit(page, path) };
  }

  // Runs `body` on a new tab of the playground at `path`, and closes the tab.
  async function withPlayground(path, body) {
    const opened = await openPlayground(path);
    try {
      await body(opened);
    } finally {
      await opened.page.close();
    }
  }

  // Resolves once a render has filled in the stats.
  const statsShown = (page) => page.waitForFunction(() => document.getElementById('stat-size').textContent !== '—');

  // Loads the playground at `path` and resolves with its first render answer.
  async function visit(page, path) {
    const firstRender = page.waitForResponse((r) => r.request().method() === 'POST');
    const answer = await page.goto(origin + path);
    assert.equal(answer.status(), 200);
    return firstRender;
  }

  const text = (page, selector) => page.locator(selector).textContent();
  const frameOf = (page) => page.frame({ url: /^blob:/ }) ?? page.frames()[1];
  // Resolves once the preview shows an outside engine's page `shown` ("node nike-pdp"): until
  // the frame has loaded the latest render, it may still hold the one before.
  const previewShows = (page, shown) =>
    frameOf(page).locator('#upstream-page', { hasText: new RegExp(`^${shown}$`) }).waitFor();

  // Resolves with the next render answer of the page after `action`.
  async function renderedBy(page, action) {
    const answer = page.waitForResponse((r) => new URL(r.url()).pathname.startsWith('/api/render'));
    await action();
    const response = await answer;
    await response.finished();
    return response;
  }

  test('"/" lands on the rental listing and renders it in process', async () => {
    await withPlayground('/', async ({ page, firstRender }) => {
      await page.waitForURL(`${origin}/playground/airbnb/listing`);
      assert.equal(await page.locator('#showcase-select').inputValue(), 'airbnb');
      const crumbs = page.locator('.crumb-page');
      assert.deepEqual(await crumbs.evaluateAll((all) => all.map((b) => [b.dataset.page, b.getAttribute('aria-pressed')])),
        [['home', 'false'], ['search', 'false'], ['listing', 'true']]);
      assert.equal(await page.locator('.crumb-page.active').textContent(), 'Listing140 KB');
      assert.equal(await text(page, '#editor-label'), 'listing');
      assert.deepEqual(JSON.parse(await page.locator('#editor').inputValue()), defaultProps.listing);
      assert.equal(await page.locator('#open-route-link').getAttribute('href'), '/showcase/airbnb/qovi/listing');

      // The in-process answer and the stats written from its headers.
      assert.equal(new URL(firstRender.url()).pathname, '/api/render');
      assert.deepEqual(firstRender.request().postDataJSON(), { page: 'listing', props: defaultProps.listing });
      const headers = firstRender.headers();
      const html = await firstRender.text();
      assert.equal(Number(headers['x-html-size']), Buffer.byteLength(html));
      await statsShown(page);
      const time = /^(\d+\.\d µs|\d+\.\d\d ms)$/;
      for (const id of ['#stat-render', '#stat-deser', '#stat-e2e']) assert.match(await text(page, id), time, id);
      assert.equal(await text(page, '#stat-size'), `${(Number(headers['x-html-size']) / 1024).toFixed(1)} KB`);

      // The preview shows the page from a blob, resolving its own addresses on the server.
      const frame = frameOf(page);
      await frame.waitForSelector('h1');
      assert.equal(await frame.evaluate(() => document.baseURI), `${origin}/`);
      assert.match(await frame.locator('h1').first().textContent(), /Breathtaking Malibu Ocean View Sanctuary/);

      // The source view holds the HTML as received.
      await page.getByRole('button', { name: 'HTML Source' }).click();
      assert.ok(await page.locator('#source-view').isVisible());
      assert.ok(!(await page.locator('#preview-frame').isVisible()));
      assert.equal(await page.locator('#source-view').inputValue(), html);
      await page.locator('.tab-btn', { hasText: 'Preview' }).click();
      assert.ok(await page.locator('#preview-frame').isVisible());
      assert.ok(!(await page.locator('#source-view').isVisible()));
    });
  });

  test('the address chooses showcase and page, and follows back and forward', async () => {
    const cases = [
      ['/playground/nike', '/playground/nike/nike-catalog', 'nike', 'nike-catalog'],
      ['/playground/other/home', '/playground/airbnb/home', 'airbnb', 'home'],
      ['/playground/airbnb/nike-pdp', '/playground/airbnb/listing', 'airbnb', 'listing'],
      ['/playground/constructor/toString', '/playground/airbnb/listing', 'airbnb', 'listing'],
    ];
    await withPlayground('/playground/nike/nike-pdp', async ({ page, renders }) => {
      for (const [path, canonical, showcase, pageId] of cases) {
        const firstRender = await visit(page, path);
        await page.waitForURL(origin + canonical);
        assert.equal(await page.locator('#showcase-select').inputValue(), showcase, path);
        assert.equal(await page.locator('.crumb-page.active').getAttribute('data-page'), pageId, path);
        assert.equal(firstRender.request().postDataJSON().page, pageId, path);
      }

      await visit(page, '/playground/airbnb/listing');
      renders.length = 0;
      await statsShown(page);
      const entries = await page.evaluate(() => history.length);
      // The active crumb sends nothing: the next request seen is the Render button's.
      await page.locator('.crumb-page.active').click();
      await renderedBy(page, () => page.locator('#render-btn').click());
      assert.equal(renders.length, 1);

      await renderedBy(page, () => page.locator('.crumb-page', { hasText: 'Search' }).click());
      await page.waitForURL(`${origin}/playground/airbnb/search`);
      assert.equal(await text(page, '#editor-label'), 'search');
      assert.equal(await page.locator('#open-route-link').getAttribute('href'), '/showcase/airbnb/qovi/search');

      await renderedBy(page, () => page.locator('#showcase-select').selectOption('nike'));
      await page.waitForURL(`${origin}/playground/nike/nike-catalog`);
      assert.deepEqual(JSON.parse(await page.locator('#editor').inputValue()), defaultProps['nike-catalog']);

      // Back to the rental search page, then forward again: each move renders its page.
      // Previews replace one another in the frame: the history grew by the two addresses only.
      assert.equal(await page.evaluate(() => history.length), entries + 2);
      const back = await renderedBy(page, () => page.goBack());
      assert.equal(back.request().postDataJSON().page, 'search');
      assert.equal(await page.locator('#showcase-select').inputValue(), 'airbnb');
      assert.equal(await page.locator('.crumb-page.active').getAttribute('data-page'), 'search');
      const forward = await renderedBy(page, () => page.goForward());
      assert.equal(forward.request().postDataJSON().page, 'nike-catalog');
      assert.equal(await page.locator('.crumb-page.active').getAttribute('data-page'), 'nike-catalog');
      assert.equal(page.url(), `${origin}/playground/nike/nike-catalog`);
    });
  });

  test('the outside engines: their proxy, their stats and their preview base', async () => {
    await withPlayground('/playground/nike/nike-pdp', async ({ page }) => {
      await statsShown(page);
      const edited = '{"title": "kept across engines"}';
      await page.locator('#editor').fill(edited);
      for (const engine of ['node', 'bun']) {
        const response = await renderedBy(page, () => page.locator(`.engine-btn[data-engine="${engine}"]`).click());
        assert.equal(new URL(response.url()).pathname, `/api/render-${engine}`);
        assert.deepEqual(response.request().postDataJSON(), { page: 'nike-pdp', props: { title: 'kept across engines' } });
        await page.waitForFunction((want) => document.getElementById('stat-render').textContent === want,
          UPSTREAM_STATS[engine].render);
        const stats = {};
        for (const [key, id] of [['render', 'stat-render'], ['deser', 'stat-deser'], ['e2e', 'stat-e2e'], ['size', 'stat-size']])
          stats[key] = await text(page, `#${id}`);
        assert.deepEqual(stats, UPSTREAM_STATS[engine], engine);
        assert.equal(await page.locator('#open-route-link').getAttribute('href'), `/showcase/nike/${engine}/product`);
        assert.equal(await page.locator('.engine-btn.active').getAttribute('data-engine'), engine);
        assert.equal(await page.locator('#editor').inputValue(), edited);
        await previewShows(page, `${engine} nike-pdp`);
        const frame = frameOf(page);
        assert.equal(await frame.locator('#upstream-page').textContent(), `${engine} nike-pdp`);
        assert.equal(await frame.evaluate(() => document.baseURI), `${origin}/showcase/airbnb/${engine}/`);
      }
      // The highlight sits under the active engine button.
      await page.waitForFunction(() => {
        const slider = document.querySelector('.engine-slider').getBoundingClientRect();
        const button = document.querySelector('.engine-btn.active').getBoundingClientRect();
        return Math.abs(slider.left - button.left) < 1 && Math.abs(slider.width - button.width) < 1;
      });
    });
  });

  test('links in the preview move the playground, other links stay in the frame', async () => {
    await withPlayground('/playground/airbnb/listing', async ({ page, renders }) => {
      await statsShown(page);
      // An in-process page's link to the rental home page.
      let frame = frameOf(page);
      // (dispatched: without its outside style sheet the page's hidden gallery lies over it)
      const home = await renderedBy(page, () =>
        frame.locator('a[href="/showcase/airbnb/qovi"]').first().dispatchEvent('click'));
      assert.equal(home.request().postDataJSON().page, 'home');
      await page.waitForURL(`${origin}/playground/airbnb/home`);
      assert.equal(await text(page, '#editor-label'), 'home');

      // Through the Node engine to a product page of the other showcase: its default page is
      // rendered first, then the product page, and the engine stays.
      await renderedBy(page, () => page.locator('.engine-btn[data-engine="node"]').click());
      frame = frameOf(page);
      await frame.waitForSelector('#upstream-page');
      const before = renders.length;
      const gridAnswered = page.waitForResponse((r) => r.request().postDataJSON()?.page === 'nike-catalog');
      const product = renderedBy(page, () => frame.locator('#to-product').click());
      await page.waitForURL(`${origin}/playground/nike/nike-pdp`);
      await product;
      // The grid's answer, which comes after the product page's, leaves the product page shown.
      await (await gridAnswered).finished();
      await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));
      await previewShows(page, 'node nike-pdp');
      await page.waitForFunction(() => document.getElementById('stat-render').textContent === '999.9 µs');
      assert.deepEqual(renders.slice(before).map((r) => [new URL(r.url()).pathname, r.postDataJSON().page]),
        [['/api/render-node', 'nike-catalog'], ['/api/render-node', 'nike-pdp']]);
      assert.equal(await page.locator('#showcase-select').inputValue(), 'nike');
      assert.equal(await page.locator('.engine-btn.active').getAttribute('data-engine'), 'node');

      // A link outside the route map loads inside the frame; the playground stays.
      frame = frameOf(page);
      const count = renders.length;
      await Promise.all([frame.waitForNavigation(), frame.locator('#to-index').click()]);
      assert.equal(frame.url(), `${origin}/showcase/airbnb/node/showcase`);
      assert.equal(page.url(), `${origin}/playground/nike/nike-pdp`);
      assert.equal(renders.length, count);
    });
  });

  test('props and Copy curl: null props, apostrophes, invalid JSON', async () => {
    await withPlayground('/playground/airbnb/search', async ({ page, renders }) => {
      await statsShown(page);
      const curl = () => page.evaluate(() => curlCommand());

      // "null" is sent as props null; the command leaves props out.
      await page.locator('#editor').fill('null');
      const nullRender = await renderedBy(page, () => page.locator('#editor').press('Control+Enter'));
      assert.equal(nullRender.request().postData(), '{"page":"search","props":null}');
      assert.equal(nullRender.status(), 200);  // the server's default props stand in
      assert.equal(await curl(), `curl -s -X POST ${origin}/api/render \\\n` +
        "  -H 'Content-Type: application/json' \\\n" + `  -d '{"page":"search"}'`);

      // An apostrophe keeps the body one shell word: the shell gives back the JSON text.
      await page.locator('#editor').fill(`{"title": "it's 'quoted'"}`);
      const command = await curl();
      const dataLine = command.split('\n')[2];
      assert.equal(dataLine, `  -d '{"page":"search","props":{"title":"it'\\''s '\\''quoted'\\''"}}'`);
      const word = execFileSync('/bin/sh', ['-c', `printf %s ${dataLine.slice('  -d '.length)}`]).toString();
      assert.equal(word, `{"page":"search","props":{"title":"it's 'quoted'"}}`);

      // The button writes the command to the clipboard and says so.
      await page.locator('#copy-curl-btn').click();
      await page.waitForFunction(() => document.getElementById('copy-curl-btn').textContent === 'Copied!');
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), command);

      // Text that is not JSON: no request, and the command has no props.
      const count = renders.length;
      await page.locator('#editor').fill('{"title": ');
      await page.locator('#render-btn').click();
      assert.equal(await text(page, '#stat-render'), 'JSON error');
      assert.equal(renders.length, count);
      assert.match(await curl(), /-d '\{"page":"search"\}'$/);
    });
  });

  test('markup typed into the props never runs in the page or the preview', async () => {
    await withPlayground('/playground/airbnb/listing', async ({ page }) => {
      await statsShown(page);
      // Rendered as text of the page.
      const props = { ...defaultProps.listing, title: XSS };
      await page.locator('#editor').fill(JSON.stringify(props, null, 2));
      await renderedBy(page, () => page.locator('#editor').press('Control+Enter'));
      const frame = frameOf(page);
      await frame.waitForSelector('h1');
      assert.equal(await frame.locator('h1').first().textContent(), XSS);
      await brokenImageSettled(frame);
      assert.equal(await frame.locator('img[src="x"]').count(), 0);

      // Quoted back in the in-process error, and as the raw body of an outside server's error.
      const cases = [
        ['qovi', { ...defaultProps.listing, review_count: XSS }],
        ['node', { fail: XSS }],
      ];
      for (const [engine, bad] of cases) {
        await renderedBy(page, () => page.locator(`.engine-btn[data-engine="${engine}"]`).click());
        await page.locator('#editor').fill(JSON.stringify(bad));
        const response = await renderedBy(page, () => page.locator('#render-btn').click());
        assert.ok(!response.ok(), engine);
        const body = await response.text();
        assert.ok(body.includes(XSS), `${engine} answers the markup back: ${body}`);
        await page.waitForFunction((want) => document.getElementById('stat-render').textContent === want, body);
        assert.equal(await page.locator('#stat-render *').count(), 0, engine);
        await brokenImageSettled(page.mainFrame());
      }
      assert.equal(await page.locator('img[src="x"]').count(), 0);
      assert.deepEqual(dialogs, []);
    });
  });

  test('a small load test shows its results over the page', async () => {
    await withPlayground('/playground/airbnb/listing', async ({ page }) => {
      await page.setViewportSize({ width: 1440, height: 900 });
      await statsShown(page);
      assert.equal(await page.locator('#loadtest-preset').inputValue(), 'medium');
      await page.locator('#loadtest-preset').selectOption('light');
      const answer = page.waitForResponse((r) => new URL(r.url()).pathname === '/api/loadtest');
      await page.locator('#loadtest-btn').click();
      const button = page.locator('#loadtest-btn');
      assert.ok(await button.isDisabled());
      assert.equal(await button.textContent(), 'Running (500 × 10)...');
      // The plan and the time so far stand beside the controls while the test runs.
      assert.match(await page.locator('#loadtest-status').textContent(),
        /^Load test listing: 500 × 10 on Qovi \(in-process, HTTP\), Node, Bun · \d+\.\d s$/);
      const response = await answer;
      assert.deepEqual(response.request().postDataJSON(), { page: 'listing', iterations: 500, concurrency: 10 });
      const result = await response.json();

      const overlay = page.locator('#loadtest-overlay');
      await overlay.waitFor();
      assert.ok(await page.locator('#loadtest-status').isHidden());
      assert.equal(await button.textContent(), 'Load Test');
      assert.ok(await button.isEnabled());
      assert.equal(await overlay.locator('h2').textContent(), 'Load Test Results');
      const lines = await overlay.locator('.lt-line').allTextContents();
      assert.match(lines[0], new RegExp('^500 iterations · listing page · HTTP throughput: Qovi [\\d.]+K? req/s ' +
        'vs Node [\\d.]+K? req/s(\\(Qovi [\\d.]+x\\))? vs Bun [\\d.]+K? req/s(\\(Qovi [\\d.]+x\\))?$'));
      assert.match(lines[1], /^Qovi in-process \(no HTTP\): [\d.]+K? renders\/s$/);
      // What runs on how many threads, as it is.
      assert.equal(await overlay.locator('.lt-note').textContent(), 'Qovi serves on one thread per processor (at least two) ' +
        'and renders long pages on a thread pool; Node and Bun each run the app on one JavaScript thread. Qovi SSR ' +
        'measured in-process (no HTTP), on one thread. React SSR measured via renderToString on the Hono server. ' +
        'Roundtrips end with the last byte of each answer.');
      assert.equal(result.qovi.failed, 0);
      assert.ok(result.qovi.http_rps > 0, `Qovi's HTTP rate: ${result.qovi.http_rps}`);
      assert.ok(result.qovi.client_us > 0 && result.qovi.server_us > 0,
        `the client's and the server's time per request: ${result.qovi.client_us}, ${result.qovi.server_us}`);
      assert.deepEqual(await overlay.locator('h3').allTextContents(),
        ['SSR Render Time', 'HTTP Roundtrip', 'SSR Render Time', 'HTTP Roundtrip']);
      // The stand-ins report 999.94 and 0.04 µs for every render.
      const ssrTable = overlay.locator('table').first();
      assert.deepEqual(await ssrTable.locator('th').allTextContents(), ['Metric', 'Qovi (C++)', 'Hono (Node)', 'Hono (Bun)']);
      const rows = await ssrTable.locator('tbody tr').evaluateAll((trs) =>
        trs.map((tr) => [...tr.cells].map((td) => td.textContent)));
      assert.deepEqual(rows.map((r) => [r[0], r[2], r[3]]),
        ['Avg', 'P50', 'P99', 'Min', 'Max'].map((label) => [label, '999.9 µs', '0.0 µs']));
      for (const r of rows) assert.match(r[1], /^(\d+\.\d µs|\d+\.\d\d ms)$/);
      assert.equal(rows[0][1].endsWith(' ms') ? result.qovi.ssr_us.avg >= 1000 : result.qovi.ssr_us.avg < 1000, true);
      const bars = await overlay.locator('.lt-bar-head').allTextContents();
      assert.equal(bars.length, 6);
      assert.match(bars[1], /^Hono \(Node\)999\.9 µs\d+x (slower|faster)$/);
      assert.match(await overlay.locator('.lt-totals').textContent(),
        /^Total time[\d.]+ ms Qovi[\d.]+ ms Node[\d.]+ ms Bun$/);

      const png = await page.screenshot({ fullPage: false });
      writeFileSync(SHOT, png);
      assert.ok(png.length > 20000, `the screenshot holds the results (${png.length} bytes)`);

      await overlay.locator('.lt-close').click();
      assert.equal(await overlay.count(), 0);

      // Bun down and a Qovi render time of 0: Bun shows "not running" with its error and no
      // figures, and no ratio that is not a finite number is shown.
      const stats = (avg) => ({ avg, p50: avg, p99: avg, min: avg, max: avg });
      const engine = (extra) => ({ total_requests: 500, duration_ms: 100, rps: 5000, ssr_us: stats(10),
        roundtrip_us: stats(200), failed: 0, first_error: null, ...extra });
      const fake = {
        qovi: engine({ ssr_us: stats(0), http_rps: 4000, http_duration_ms: 125, client_us: 45, server_us: 60 }),
        react: engine({ rps: 400, failed: 3, first_error: 'HTTP 500', client_us: 40, server_us: 2500 }),
        bun: engine({ rps: 0, ssr_us: stats(0), roundtrip_us: stats(0), failed: 500,
          first_error: 'Connection refused' }),
      };
      await page.route('**/api/loadtest', (route) => route.fulfill({ status: 200, contentType: 'application/json',
        body: JSON.stringify(fake) }));
      await button.click();
      await overlay.waitFor();
      const text = await overlay.textContent();
      assert.ok(!/Infinity|NaN/.test(text), text);
      const fakeLines = await overlay.locator('.lt-line').allTextContents();
      assert.equal(fakeLines[0], '500 iterations · listing page · HTTP throughput: Qovi 4.0K req/s ' +
        'vs Node 400 req/s(Qovi 10.0x) vs Bun not running: Connection refused');
      assert.equal(await overlay.locator('.lt-failures').textContent(), 'Node: 3 of 500 requests failed (HTTP 500)');
      // The client's own time near Qovi's server's is said; far below Node's, and unknown for Bun, it is not.
      assert.deepEqual(await overlay.locator('.lt-client').allTextContents(), ['Qovi: the load client spent 45.0 µs ' +
        'per request, the server 60.0 µs, so this rate may be the client\'s limit rather than the server\'s.']);
      const fakeBars = await overlay.locator('.lt-bar-head').allTextContents();
      assert.deepEqual(fakeBars.slice(0, 3), ['Qovi (C++)0.0 µs', 'Hono (Node)10.0 µs',
        'Hono (Bun)not running: Connection refused']);
      assert.equal(fakeBars[4], 'Hono (Node)200.0 µs1x slower');
      const bunCells = await overlay.locator('table').first().locator('tbody tr td:nth-child(4)').allTextContents();
      assert.deepEqual(bunCells, ['—', '—', '—', '—', '—']);
      await overlay.locator('.lt-close').click();
      await page.unroute('**/api/loadtest');

      // An answer that is not a result: the alert says so and the button comes back.
      await page.route('**/api/loadtest', (route) => route.fulfill({ status: 200, body: '<h1>not JSON</h1>' }));
      const alerted = page.waitForEvent('dialog');
      await button.click();
      assert.match((await alerted).message(), /^Load test failed: .*JSON/);
      await page.waitForFunction(() => !document.getElementById('loadtest-btn').disabled);
      assert.equal(await button.textContent(), 'Load Test');
      assert.equal(await overlay.count(), 0);
      assert.match(dialogs.pop(), /^Load test failed: /);
    });
  });
});
