// The five pages by name, rendered to a whole document with React's server renderer.
import { readFileSync } from "node:fs";
import type { ReactElement } from "react";
import { renderToString } from "react-dom/server";
import { HomePage } from "./airbnb-home.tsx";
import { ListingPage } from "./airbnb-listing.tsx";
import { SearchPage } from "./airbnb-search.tsx";
import { withPlainFallback } from "./parts.tsx";
import { CatalogPage } from "./nike-catalog.tsx";
import { ProductPage } from "./nike-product.tsx";
import type { ListingData, PageName } from "./types.ts";

const readData = (name: string) => readFileSync(new URL(`../data/${name}`, import.meta.url), "utf8");
const readJson = (name: string) => JSON.parse(readData(name));

// The same page input as the playground's own renderer: its default props document.
export const DEFAULT_PROPS: Record<PageName, unknown> = readJson("default-props.json");
// The data the in-process page routes show (written by qovi_demo's builtin_pages_json).
export const BUILTIN_DATA: Record<PageName, unknown> = readJson("builtin-pages.json");
// The built-in listing's island bootstrap module (written by qovi_demo's listing_bootstrap_js).
const LISTING_BOOTSTRAP = readData("listing-bootstrap.js");

// eslint-disable-next-line @typescript-eslint/no-explicit-any
const PAGES: Record<PageName, (props: any) => ReactElement> = {
  home: (data) => <HomePage data={data} />,
  search: (data) => <SearchPage data={data} />,
  listing: (data) => <ListingPage data={data} />,
  "nike-catalog": (data) => <CatalogPage data={data} />,
  "nike-pdp": (data) => <ProductPage data={data} />,
};

export function isPageName(name: unknown): name is PageName {
  return typeof name === "string" && Object.hasOwn(PAGES, name);
}

export function renderPage(page: PageName, props: unknown): string {
  return "<!DOCTYPE html>" + withPlainFallback(renderToString(PAGES[page](props ?? DEFAULT_PROPS[page])));
}

// A page from the built-in data, as the in-process page routes show it: the listing with
// its dates and booking card as island placeholders and the module that mounts them.
export function renderBuiltinPage(page: PageName): string {
  const data = BUILTIN_DATA[page];
  const element =
    page === "listing" ? <ListingPage data={data as ListingData} islands={{ bootstrap: LISTING_BOOTSTRAP }} /> : PAGES[page](data);
  return "<!DOCTYPE html>" + withPlainFallback(renderToString(element));
}
