// The React comparison app: the five showcase pages rendered with React's server renderer,
// under Node (port 3100 unless PORT says otherwise) or Bun (PORT=3200 from the playground),
// listening on HOST (127.0.0.1 when unset).
//
//   GET /, /search, /listing, /nike, /nike/product   the pages from the built-in data
//   POST /api/render {"page": name, "props": input or null}
//        the page's HTML with x-deser-us, x-render-us, x-e2e-us (microseconds) and x-html-size
import { Hono } from "hono";
import { isPageName, renderBuiltinPage, renderPage } from "./src/render.tsx";
import type { PageName } from "./src/types.ts";

const app = new Hono();
const encoder = new TextEncoder();

const routes: [string, PageName][] = [
  ["/", "home"],
  ["/search", "search"],
  ["/listing", "listing"],
  ["/nike", "nike-catalog"],
  ["/nike/product", "nike-pdp"],
];
for (const [path, page] of routes) app.get(path, (c) => c.html(renderBuiltinPage(page)));

const us = (ms: number) => (ms * 1000).toFixed(3);

app.post("/api/render", async (c) => {
  const start = performance.now();
  let request: { page?: unknown; props?: unknown };
  try {
    request = JSON.parse(await c.req.text());
  } catch (e) {
    console.error(`invalid JSON body: ${(e as Error).message}`);
    return c.json({ error: "invalid JSON body" }, 400);
  }
  const deserialized = performance.now();
  // Every error answer is a fixed text, as the playground's own route answers: nothing the
  // client sent and nothing of the app's source comes back; the detail goes to the log.
  if (request === null || typeof request !== "object" || !isPageName(request.page))
    return c.json({ error: "unknown page" }, 400);
  let html: string;
  const renderStart = performance.now();
  try {
    html = renderPage(request.page, request.props ?? null);
  } catch (e) {
    console.error(`render of ${request.page} failed: ${(e as Error).message}`);
    return c.json({ error: "render failed" }, 400);
  }
  const rendered = performance.now();
  const bytes = encoder.encode(html).length;
  return c.html(html, 200, {
    "x-deser-us": us(deserialized - start),
    "x-render-us": us(rendered - renderStart),
    "x-e2e-us": us(performance.now() - start),
    "x-html-size": String(bytes),
  });
});

const port = Number(process.env.PORT ?? 3100);
// The playground passes the address it serves on; on its own the app serves loopback only.
const hostname = process.env.HOST || "127.0.0.1";

declare const Bun:
  | { serve(options: { port: number; hostname: string; fetch: typeof app.fetch }): unknown }
  | undefined;
if (typeof Bun !== "undefined") {
  Bun.serve({ port, hostname, fetch: app.fetch });
} else {
  const { serve } = await import("@hono/node-server");
  serve({ fetch: app.fetch, port, hostname });
}
