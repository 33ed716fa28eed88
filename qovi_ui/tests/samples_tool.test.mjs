// The sample tool's interface, which the HTML checks and the runtime's browser tests use:
// its list names every samples header under src/components, each name once and in the
// documented form; a component prints each sample after its separator line; one sample
// prints its HTML alone; --out writes one file per sample; unknown names exit with 2.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const tool = process.env.QOVI_UI_SAMPLES;
const components = new URL('../src/components/', import.meta.url);
const run = (...args) => execFileSync(tool, args, { encoding: 'utf8', maxBuffer: 64 << 20 });
const listed = run('--list').trim().split('\n');

test('every samples header is listed, each sample once, in the documented form', () => {
  assert.equal(new Set(listed).size, listed.length, 'a sample is listed twice');
  for (const entry of listed) assert.match(entry, /^[a-z_]+\/[a-z0-9]+(-[a-z0-9]+)*$/);
  const listedComponents = new Set(listed.map((e) => e.split('/')[0]));
  const headers = readdirSync(components, { withFileTypes: true })
    .filter((d) => d.isDirectory())
    .filter((d) => readdirSync(new URL(`${d.name}/`, components)).includes(`${d.name}_samples.hpp`))
    .map((d) => d.name);
  for (const name of headers) assert.ok(listedComponents.has(name), `${name}_samples.hpp is not in all_samples.hpp`);
  for (const name of listedComponents) assert.ok(headers.includes(name) || name === 'email', `${name} has no samples header`);
});

test('a component prints each of its samples after a separator, as each prints alone', () => {
  for (const component of ['tabs', 'dialog', 'email']) {
    const names = listed.filter((e) => e.startsWith(`${component}/`));
    const expected = names.map((n) => `<!-- sample ${n} -->\n${run(n)}`).join('');
    assert.equal(run(component), expected, component);
    for (const n of names) assert.notEqual(run(n), '', `${n} wrote nothing`);
  }
});

test('--out writes one file per sample of the named components, holding what it prints', () => {
  const dir = mkdtempSync(join(tmpdir(), 'qovi-samples-'));
  try {
    run('--out', dir, 'toggle', 'sonner');
    assert.deepEqual(readdirSync(dir).sort(), ['sonner', 'toggle']);
    for (const component of ['toggle', 'sonner']) {
      const names = listed.filter((e) => e.startsWith(`${component}/`)).map((e) => e.split('/')[1]);
      assert.deepEqual(readdirSync(join(dir, component)).sort(), names.map((n) => `${n}.html`).sort());
      for (const n of names) assert.equal(readFileSync(join(dir, component, `${n}.html`), 'utf8'), run(`${component}/${n}`));
    }
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

test('unknown names and bad arguments exit with 2 and the usage, writing nothing', () => {
  for (const args of [[], ['nosuch'], ['tabs/nosuch'], ['nosuch/basic'], ['--list', 'nosuch'], ['--out'], ['tabs', 'dialog'], ['-x']]) {
    const r = spawnSync(tool, args, { encoding: 'utf8' });
    assert.equal(r.status, 2, args.join(' '));
    assert.equal(r.stdout, '', args.join(' '));
    assert.match(r.stderr, /usage: qovi_ui_samples/, args.join(' '));
  }
});
