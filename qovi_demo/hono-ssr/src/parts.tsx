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

// The fallback image's address with its apostrophes percent-encoded: the same address, which
// React would otherwise write with an entity of six bytes for each apostrophe.
const FALLBACK_ATTR = IMAGE_FALLBACK.replaceAll("'", "%27");

// A showcase image: the page script swaps in the fallback when the file cannot load.
export function AirImage(props: { src: string; alt: string; className: string; eager?: boolean }) {
  return (
    <img
      data-air-image=""
      src={props.src}
      alt={props.alt}
      className={props.className}
      loading={props.eager ? "eager" : "lazy"}
      decoding="async"
      fetchPriority="low"
      data-fallback-src={FALLBACK_ATTR}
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
