// Runs the runtime's own tests (this folder) and every component's browser tests
// (src/components/<name>/*.test.mjs) in one process, so that jsdom is loaded once.
// (`node --test` would start one process per file.)
import { readdirSync } from "node:fs";

const here = new URL(".", import.meta.url);
const components = new URL("../../src/components/", import.meta.url);
const tests = (dir) =>
  readdirSync(dir)
    .filter((f) => f.endsWith(".test.mjs"))
    .sort()
    .map((f) => new URL(f, dir));
const files = [...tests(here)];
for (const entry of readdirSync(components, { withFileTypes: true }).filter((e) => e.isDirectory())) {
  files.push(...tests(new URL(`${entry.name}/`, components)));
}
files.sort((a, b) => (a.href < b.href ? -1 : a.href > b.href ? 1 : 0));
for (const file of files) await import(file);
