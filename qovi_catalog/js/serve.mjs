// Starts `catalog_page --serve 0` (QOVI_CATALOG_PAGE_TOOL) and finds the site's pages by its
// own links: the header's and the sidebar navigation of each section.
import { spawn } from 'node:child_process';

export const tool = process.env.QOVI_CATALOG_PAGE_TOOL;

// Resolves to { base, close } once the server has printed its address; rejects when the
// program ends first or prints nothing within 20 s.
export function startServer(args = ['--serve', '0']) {
  const child = spawn(tool, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    const timer = setTimeout(() => {
      child.kill();
      reject(new Error(`no address printed: ${JSON.stringify(out)}`));
    }, 20000);
    child.on('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`catalog_page ended with ${code}: ${JSON.stringify(out)}`));
    });
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const m = /^Qovi UI Catalog running at (http:\/\/localhost:(\d+))\n/.exec(out);
      if (!m) return;
      clearTimeout(timer);
      child.removeAllListeners('exit');
      resolve({
        base: `http://127.0.0.1:${m[2]}`,
        banner: m[0],
        close: () => new Promise((done) => {
          child.once('exit', done);
          child.kill();
        }),
      });
    });
  });
}

const linkRe = /<a href="(\/[^"]*)"/g;

// The paths that the header and the three sections' sidebars link to, sorted.
export async function sitePaths(base) {
  const found = new Set();
  for (const start of ['/', '/components', '/blocks', '/showcase']) {
    const html = await (await fetch(base + start)).text();
    const header = html.slice(html.indexOf('<header '), html.indexOf('</header>'));
    const nav = html.slice(html.indexOf('data-slot="sidebar-nav"'), html.indexOf('</ul></nav>'));
    for (const part of [header, nav]) for (const [, href] of part.matchAll(linkRe)) found.add(href);
  }
  return [...found].sort();
}
