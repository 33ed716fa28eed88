// The five pages by name, rendered to a whole document with React's server renderer.
import { readFileSync } from "node:fs";
import type { ReactElement } from "react";
import { renderToString } from "react-dom/server";
import { HomePage } from "./airbnb-home.tsx";
import { ListingPage } from "./airbnb-listing.tsx";
import { SearchPage } from "./airbnb-search.tsx";
import { CatalogPage } from "./nike-catalog.tsx";
import { ProductPage } from "./nike-product.tsx";
import type { PageName } from "./types.ts";

// The same page input as the playground's own renderer: its default props document.
export const DEFAULT_PROPS: Record<PageName, unknown> = JSON.parse(
  readFileSync(new URL("../data/default-props.json", import.meta.url), "utf8"),
);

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
  return "<!DOCTYPE html>" + renderToString(PAGES[page](props ?? DEFAULT_PROPS[page]));
}
