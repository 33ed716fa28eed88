// What the browser tests of the playground share: a free port and the program started on it.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

export const BIN = process.env.QOVI_PLAYGROUND_BIN;

// A port that is free when asked.
export function freePort() {
  return new Promise((resolve) => {
    const s = createServer().listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

// Starts the playground without a browser, and without its children unless `demoDir` names
// a demo folder (with `env` added to the environment, a PATH to fake servers for one).
// `banner` resolves with the served port once the banner is written; `console()` is what
// the program wrote to standard error so far.
export function startPlayground(port, extraArgs = [], { demoDir = '/nonexistent/qovi_demo', env = {} } = {}) {
  const args = ['--no-browser', '--ports', `${port}-${port}`, '--demo-dir', demoDir, ...extraArgs];
  const child = spawn(BIN, args, { stdio: ['ignore', 'ignore', 'pipe'], env: { ...process.env, ...env } });
  let text = '';
  const banner = new Promise((resolve, reject) => {
    child.stderr.on('data', (chunk) => {
      text += chunk;
      const m = text.match(/Qovi Playground running at http:\/\/localhost:(\d+)/);
      if (m) resolve(Number(m[1]));
    });
    child.on('exit', (code) => reject(new Error(`playground exited with ${code}: ${text}`)));
  });
  return { child, banner, console: () => text };
}
