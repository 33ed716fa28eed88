// The rental site's frame: document head with its style sheet, the disclaimer and the footer.
import type { ReactNode } from "react";
import { AIRBNB_CSS } from "./assets.ts";
import { Document, Icon, InlineStyle } from "./parts.tsx";

const IMPORT_MAP =
  '{"imports":{"react":"https://esm.sh/react@19","react/jsx-runtime":"https://esm.sh/react@19/jsx-runtime","react-dom":"https://esm.sh/react-dom@19","react-dom/client":"https://esm.sh/react-dom@19/client"}}';

// `moduleScript`: the text of a module script that ends the body, after the footer.
export function AirbnbDocument(props: { title: string; children: ReactNode; moduleScript?: string }) {
  const head = (
    <>
      <meta charSet="UTF-8" />
      <meta name="viewport" content="width=device-width, initial-scale=1.0" />
      <meta name="turbo-refresh-method" content="morph" />
      <meta name="turbo-refresh-scroll" content="preserve" />
      <script type="importmap" dangerouslySetInnerHTML={{ __html: IMPORT_MAP }} />
      <link rel="stylesheet" href="/qovi.css" />
      <script src="/qovi.js" defer />
      <script type="module" src="/assets/airbnb-showcase.js" />
      <script src="https://cdn.tailwindcss.com" />
      <title>{props.title}</title>
      <InlineStyle css={AIRBNB_CSS} />
    </>
  );
  return (
    <Document head={head} bodyClass="bg-white text-[#222] air-demo-page">
      {props.children}
      <Disclaimer />
      <Footer />
      {props.moduleScript !== undefined && <script type="module" dangerouslySetInnerHTML={{ __html: props.moduleScript }} />}
    </Document>
  );
}

function Disclaimer() {
  return (
    <div className="border-t border-b border-[#e2c56b] bg-[#fef9eb]">
      <div className="air-shell">
        <p className="py-3 text-xs text-[#7a6520] leading-relaxed text-center">
          <strong>Disclaimer:</strong> This is an unofficial technology demo built with{" "}
          <a href="/" className="underline font-medium">Qovi UI</a> to showcase server-rendered UI components. It is{" "}
          <strong>not affiliated with, endorsed by, or connected to Airbnb, Inc.</strong> in any way. All Airbnb
          trademarks, logos, and design elements belong to their respective owners and are used here solely for
          illustrative purposes.
        </p>
      </div>
    </div>
  );
}

const FOOTER_COLUMNS: [string, string, string[]][] = [
  ["Support", "#support", ["Help Center", "AirCover", "Cancellation options"]],
  ["Hosting", "#hosting", ["Airbnb your home", "Hosting resources", "Community forum"]],
  ["Airbnb", "#about", ["Newsroom", "Careers", "Investors"]],
];

function Footer() {
  return (
    <footer className="border-t border-[var(--air-line)] bg-[var(--air-soft)]">
      <div className="air-shell">
        <div className="grid grid-cols-1 gap-8 py-12 text-sm md:grid-cols-3">
          {FOOTER_COLUMNS.map(([heading, href, links]) => (
            <div key={heading}>
              <p className="mb-3 font-semibold">{heading}</p>
              <ul className="space-y-2 text-[var(--air-muted)]">
                {links.map((label) => (
                  <li key={label}>
                    <a href={href} className="hover:underline">{label}</a>
                  </li>
                ))}
              </ul>
            </div>
          ))}
        </div>
        <div className="flex flex-col gap-4 border-t border-[var(--air-line)] py-6 text-sm text-[var(--air-muted)] md:flex-row md:items-center md:justify-between">
          <p>© 2026 Qovi UI. Showcase demo, not affiliated with Airbnb. Airbnb and its logos are trademarks of Airbnb, Inc.</p>
          <p>
            Built with <a href="/" className="underline">Qovi UI</a> (showcase demo)
          </p>
        </div>
      </div>
    </footer>
  );
}

// The compact header of the search and listing pages.
export function CompactHeader() {
  return (
    <header className="air-topbar">
      <div className="air-shell">
        <div className="air-topbar-inner grid grid-cols-[auto_1fr_auto] items-center gap-5">
          <a href="/showcase/airbnb/qovi" className="flex items-center gap-2.5 text-[#FF385C] font-semibold text-[28px] leading-none tracking-[-0.02em]">
            <Icon name="airbnbLogo" />
            <span className="text-[30px] leading-none">airbnb</span>
          </a>
          <div className="flex justify-center">
            <a href="/showcase/airbnb/qovi/search" className="air-search-pill hidden md:flex items-center h-12 rounded-full border border-[var(--air-line)] bg-white px-2">
              <span className="px-4 text-sm font-semibold">Anywhere</span>
              <span className="h-6 w-px bg-[var(--air-line)]" />
              <span className="px-4 text-sm font-semibold">Any week</span>
              <span className="h-6 w-px bg-[var(--air-line)]" />
              <span className="px-4 text-sm text-[var(--air-muted)]">Add guests</span>
              <span className="ml-1 flex h-8 w-8 items-center justify-center rounded-full bg-[#FF385C] text-white"><Icon name="searchSmall" /></span>
            </a>
            <a href="/showcase/airbnb/qovi/search" className="air-search-pill flex md:hidden items-center gap-3 rounded-full border border-[var(--air-line)] bg-white px-4 py-3">
              <span className="flex h-8 w-8 items-center justify-center rounded-full bg-[#FF385C] text-white"><Icon name="searchSmall" /></span>
              <span className="text-sm font-semibold">Start your search</span>
            </a>
          </div>
          <div className="flex items-center justify-end gap-2">
            <a href="/showcase/airbnb/qovi" className="hidden md:block rounded-full px-4 py-3 text-sm font-semibold hover:bg-[var(--air-soft)]">Airbnb your home</a>
            <button className="hidden md:flex h-10 w-10 items-center justify-center rounded-full hover:bg-[var(--air-soft)]" aria-label="Language"><Icon name="globe" /></button>
            <button className="air-search-pill flex items-center gap-3 rounded-full border border-[var(--air-line)] bg-white pl-3 pr-2.5 py-1.5" aria-label="Search">
              <Icon name="menuCompact" />
              <div className="flex h-8 w-8 items-center justify-center rounded-full bg-[#6A6A6A] text-white"><Icon name="userCompact" /></div>
            </button>
          </div>
        </div>
      </div>
    </header>
  );
}
