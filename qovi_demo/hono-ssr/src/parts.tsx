// Pieces every page uses: icons from the shared set, images with their fallback, and the
// document frame.
import type { ReactNode } from "react";
import { ICONS, IMAGE_FALLBACK, type IconName } from "./assets.ts";

// SVG attribute names as React spells them.
const REACT_NAMES: Record<string, string> = {
  class: "className",
  "stroke-width": "strokeWidth",
  "stroke-linecap": "strokeLinecap",
  "stroke-linejoin": "strokeLinejoin",
  "stroke-miterlimit": "strokeMiterlimit",
  "fill-rule": "fillRule",
  "clip-rule": "clipRule",
  "fill-opacity": "fillOpacity",
  "stroke-opacity": "strokeOpacity",
  "xmlns:xlink": "xmlnsXlink",
};

type ParsedSvg = { attrs: Record<string, unknown>; inner: string };

// "display:block;height:32px" as a React style object.
export function styleObject(text: string): Record<string, string> {
  const out: Record<string, string> = {};
  for (const declaration of text.split(";")) {
    const colon = declaration.indexOf(":");
    if (colon < 0) continue;
    const name = declaration.slice(0, colon).trim().replace(/-([a-z])/g, (_, c: string) => c.toUpperCase());
    out[name] = declaration.slice(colon + 1).trim();
  }
  return out;
}
const parsed = new Map<IconName, ParsedSvg>();

function parse(name: IconName): ParsedSvg {
  let p = parsed.get(name);
  if (p) return p;
  const svg: string = ICONS[name];
  const open = svg.indexOf(">");
  const attrs: Record<string, unknown> = {};
  for (const m of svg.slice(4, open).matchAll(/([^\s=]+)="([^"]*)"/g))
    attrs[REACT_NAMES[m[1]] ?? m[1]] = m[1] === "style" ? styleObject(m[2]) : m[2];
  p = { attrs, inner: svg.slice(open + 1, svg.length - "</svg>".length) };
  parsed.set(name, p);
  return p;
}

export function Icon({ name }: { name: IconName }) {
  const { attrs, inner } = parse(name);
  return <svg {...attrs} dangerouslySetInnerHTML={{ __html: inner }} />;
}

// React writes every apostrophe of an attribute value as the six-byte "&#x27;", and the
// fallback image's address holds 68 of them, once per image. Its attributes are always
// double-quoted, where an apostrophe needs no reference, so the finished document carries
// the address as written, as Qovi writes it (`withPlainFallback`).
const FALLBACK_ATTR = 'data-fallback-src="';
const FALLBACK_ESCAPED = IMAGE_FALLBACK.replaceAll("'", "&#x27;");

// `html` with every fallback address that React escaped written plainly again. The swap
// is part of the page's render and is timed with it.
export function withPlainFallback(html: string): string {
  let out = "";
  let from = 0;
  for (let at = html.indexOf(FALLBACK_ATTR); at >= 0; at = html.indexOf(FALLBACK_ATTR, at)) {
    at += FALLBACK_ATTR.length;
    if (!html.startsWith(FALLBACK_ESCAPED, at)) continue;
    out += html.slice(from, at) + IMAGE_FALLBACK;
    from = at + FALLBACK_ESCAPED.length;
  }
  return from === 0 ? html : out + html.slice(from);
}

// A showcase image: the page script swaps in the fallback when the file cannot load.
// Fetched at low priority unless the page says otherwise (the listing's first photo).
export function AirImage(props: {
  src: string;
  alt: string;
  className: string;
  eager?: boolean;
  id?: string;
  fetchPriority?: "high" | "auto" | "low";
}) {
  return (
    <img
      id={props.id}
      data-air-image=""
      src={props.src}
      alt={props.alt}
      className={props.className}
      loading={props.eager ? "eager" : "lazy"}
      decoding="async"
      fetchPriority={props.fetchPriority ?? "low"}
      data-fallback-src={IMAGE_FALLBACK}
    />
  );
}

export function Document(props: { head: ReactNode; bodyClass: string; children: ReactNode }) {
  return (
    <html lang="en">
      <head>{props.head}</head>
      <body className={props.bodyClass}>{props.children}</body>
    </html>
  );
}

export function InlineStyle({ css }: { css: string }) {
  return <style dangerouslySetInnerHTML={{ __html: css }} />;
}
