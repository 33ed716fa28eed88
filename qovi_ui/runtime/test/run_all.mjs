// Runs every *.test.mjs of this folder in one process, so that jsdom is loaded once.
// (`node --test` would start one process per file.)
import { readdirSync } from "node:fs";

const here = new URL(".", import.meta.url);
for (const file of readdirSync(here).filter((f) => f.endsWith(".test.mjs")).sort()) {
  await import(new URL(file, here));
}
