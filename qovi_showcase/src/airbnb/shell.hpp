// The frame every rental showcase page shares: the document start (head with the import
// map, asset tags, outside scripts, title and the inline rental stylesheet, then the body
// tag), the top bar and the footer band. Only the asset paths and the title pieces vary.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "qovi_showcase/src/airbnb/fragments.hpp"
#include "qovi_showcase/src/airbnb/stylesheet.hpp"
#include "qovi_core/src/shared/cdn.hpp"
#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_showcase::airbnb {

namespace detail {

using qovi_core::shared::static_join;
using qovi_core::shared::cdn::kEsModuleHost;
using qovi_core::shared::cdn::kTailwindPlayHost;

// The head is joined at compile time around the CDN hosts and the stylesheet.

// Doctype, meta tags, the React import map, and the opening of the stylesheet link.
inline constexpr std::string_view kHeadStart = R"html(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="UTF-8"/>
<meta name="viewport" content="width=device-width, initial-scale=1.0"/>
<meta name="turbo-refresh-method" content="morph"/>
<meta name="turbo-refresh-scroll" content="preserve"/>
<script type="importmap">{"imports":{"react":")html";
inline constexpr std::string_view kImportMapJsx = R"html(/react@19","react/jsx-runtime":")html";
inline constexpr std::string_view kImportMapDom = R"html(/react@19/jsx-runtime","react-dom":")html";
inline constexpr std::string_view kImportMapClient = R"html(/react-dom@19","react-dom/client":")html";
inline constexpr std::string_view kImportMapEnd = R"html(/react-dom@19/client"}}</script>
<link rel="stylesheet" href=")html";
inline constexpr std::string_view kHeadOpen =
    static_join<kHeadStart, kEsModuleHost, kImportMapJsx, kEsModuleHost, kImportMapDom, kEsModuleHost, kImportMapClient,
                kEsModuleHost, kImportMapEnd>;

// Between the three asset paths.
inline constexpr std::string_view kAfterStylesheet = R"html("><script src=")html";
inline constexpr std::string_view kAfterScript = R"html(" defer=""></script><script type="module" src=")html";

// After the page script: the Turbo module, the CSS framework script, and "<title>".
inline constexpr std::string_view kAfterAssets = R"html("></script>
<script type="module">import * as Turbo from ")html";
inline constexpr std::string_view kTurboPath = R"html(/@hotwired/turbo@8.0.12";</script>
<script src=")html";
inline constexpr std::string_view kTailwindEnd = R"html("></script>
<title>)html";
inline constexpr std::string_view kScriptsAndTitleOpen =
    static_join<kAfterAssets, kEsModuleHost, kTurboPath, kTailwindPlayHost, kTailwindEnd>;

// After the title: the whole stylesheet and the body tag, one chunk.
inline constexpr std::string_view kTitleEnd = R"html(</title><style>)html";
inline constexpr std::string_view kStyleEnd =
    R"html(</style></head><body class="bg-white text-[#222] air-demo-page">)html";
inline constexpr std::string_view kStyleAndBody = static_join<kTitleEnd, kAirStylesheet, kStyleEnd>;

// The search pill's magnifier, drawn in both the wide and the narrow pill.
inline constexpr std::string_view kTopBarSearchIcon =
    R"html(<svg viewBox="0 0 32 32" xmlns="http://www.w3.org/2000/svg" style="display:block;fill:none;height:12px;width:12px;stroke:currentColor;stroke-width:5.333;overflow:visible" aria-hidden="true" role="presentation" focusable="false"><path d="m13 24c6.0751 0 11-4.9249 11-11 0-6.0751-4.9249-11-11-11-6.0751 0-11 4.9249-11 11 0 6.0751 4.9249 11 11 11zm8-3 10 10"/></svg>)html";

// The top bar: fixed markup, one chunk.
using qovi_core::shared::joined;
using qovi_core::shared::piece;
inline constexpr std::string_view kTopBar = joined<
    R"html(<header class="air-topbar"><div class="air-shell"><div class="air-topbar-inner grid grid-cols-[auto_1fr_auto] items-center gap-5"><a href="/showcase/airbnb/qovi" class="flex items-center gap-2.5 text-[#FF385C] font-semibold text-[28px] leading-none tracking-[-0.02em]">)html",
    piece<kAirLogoMarkSvg>,
    R"html(<span class="text-[30px] leading-none">airbnb</span></a><div class="flex justify-center"><a href="/showcase/airbnb/qovi/search" class="air-search-pill hidden md:flex items-center h-12 rounded-full border border-[var(--air-line)] bg-white px-2"><span class="px-4 text-sm font-semibold">Anywhere</span><span class="h-6 w-px bg-[var(--air-line)]"></span><span class="px-4 text-sm font-semibold">Any week</span><span class="h-6 w-px bg-[var(--air-line)]"></span><span class="px-4 text-sm text-[var(--air-muted)]">Add guests</span><span class="ml-1 flex h-8 w-8 items-center justify-center rounded-full bg-[#FF385C] text-white">)html",
    piece<kTopBarSearchIcon>,
    R"html(</span></a><a href="/showcase/airbnb/qovi/search" class="air-search-pill flex md:hidden items-center gap-3 rounded-full border border-[var(--air-line)] bg-white px-4 py-3"><span class="flex h-8 w-8 items-center justify-center rounded-full bg-[#FF385C] text-white">)html",
    piece<kTopBarSearchIcon>,
    R"html(</span><span class="text-sm font-semibold">Start your search</span></a></div><div class="flex items-center justify-end gap-2"><a href="/showcase/airbnb/qovi" class="hidden md:block rounded-full px-4 py-3 text-sm font-semibold hover:bg-[var(--air-soft)]">Airbnb your home</a><button class="hidden md:flex h-10 w-10 items-center justify-center rounded-full hover:bg-[var(--air-soft)]" aria-label="Language">)html",
    piece<kAirGlobeIconSvg>,
    R"html(</button><button class="air-search-pill flex items-center gap-3 rounded-full border border-[var(--air-line)] bg-white pl-3 pr-2.5 py-1.5" aria-label="Search"><svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2.1" stroke-linecap="round" stroke-linejoin="round" aria-hidden="true"><line x1="4" y1="7" x2="20" y2="7"/><line x1="4" y1="12" x2="20" y2="12"/><line x1="4" y1="17" x2="20" y2="17"/></svg><div class="flex h-8 w-8 items-center justify-center rounded-full bg-[#6A6A6A] text-white"><svg xmlns="http://www.w3.org/2000/svg" width="15" height="15" viewBox="0 0 24 24" fill="currentColor" aria-hidden="true"><path d="M12 12c2.209 0 4-1.791 4-4S14.209 4 12 4s-4 1.791-4 4 1.791 4 4 4zm0 2c-2.673 0-8 1.327-8 3.963V20h16v-2.037C20 15.327 14.673 14 12 14z"/></svg></div></button></div></div></div></header>)html">;

// The showcase's own stylesheet, runtime and rental page script, which the rental pages
// load; they stand unescaped in their attributes.
inline constexpr std::string_view kStylesheetPath = "/qovi.css";
inline constexpr std::string_view kScriptPath = "/qovi.js";
inline constexpr std::string_view kPageScriptPath = "/assets/airbnb-showcase.js";
static_assert(qovi_core::shared::escapes_to_itself(kStylesheetPath) &&
              qovi_core::shared::escapes_to_itself(kScriptPath) && qovi_core::shared::escapes_to_itself(kPageScriptPath));

// The head up to "<title>" with those paths, and everything after the title up to the end
// of the top bar: each one chunk.
inline constexpr std::string_view kHeadToTitle =
    static_join<kHeadOpen, kStylesheetPath, kAfterStylesheet, kScriptPath, kAfterScript, kPageScriptPath, kScriptsAndTitleOpen>;
inline constexpr std::string_view kStyleBodyAndTopBar = static_join<kTitleEnd, kAirStylesheet, kStyleEnd, kTopBar>;

}  // namespace detail

// The module the pages share: document start, top bar and footer band.
namespace shared {

// Writes the doctype, the head and the opening body tag. The three paths are
// attribute-escaped; the title pieces follow one another, escaped as the context's escape
// setting says. The body stays open: the page writes its content and "</body></html>".
template <class W>
void render_document_start_with_assets(qovi_core::web::WebContext<W>& cx, std::string_view stylesheet_path,
                                       std::string_view script_path, std::string_view page_script_path,
                                       std::span<const std::string_view> title) {
  cx.chunk(detail::kHeadOpen);
  cx.attr(stylesheet_path);
  cx.chunk(detail::kAfterStylesheet);
  cx.attr(script_path);
  cx.chunk(detail::kAfterScript);
  cx.attr(page_script_path);
  cx.chunk(detail::kScriptsAndTitleOpen);
  for (std::string_view piece : title) cx.text(piece);
  cx.chunk(detail::kStyleAndBody);
}

template <class W>
void render_document_start_with_assets(qovi_core::web::WebContext<W>& cx, std::string_view stylesheet_path,
                                       std::string_view script_path, std::string_view page_script_path,
                                       std::initializer_list<std::string_view> title) {
  render_document_start_with_assets(cx, stylesheet_path, script_path, page_script_path,
                                    std::span<const std::string_view>(title.begin(), title.size()));
}

// The same document start with the showcase's own assets (/qovi.css, /qovi.js and the
// rental page script), whose markup is fixed: one chunk before the title and one after.
template <class W>
void render_document_start(qovi_core::web::WebContext<W>& cx, std::initializer_list<std::string_view> title) {
  cx.chunk(detail::kHeadToTitle);
  for (std::string_view piece : title) cx.text(piece);
  cx.chunk(detail::kStyleAndBody);
}

// The document start with the showcase's own assets, then the top bar (as
// `render_header` writes it): the bytes after the title are one chunk.
template <class W>
void render_document_start_and_header(qovi_core::web::WebContext<W>& cx, std::initializer_list<std::string_view> title) {
  cx.chunk(detail::kHeadToTitle);
  for (std::string_view piece : title) cx.text(piece);
  cx.chunk(detail::kStyleBodyAndTopBar);
}

// The sticky top bar of the search and listing pages: logo, search pills, host link,
// language and menu buttons. The same bytes for every page.
template <class W>
void render_header(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(detail::kTopBar);
}

// The disclaimer band and the site footer, written after a page's content.
template <class W>
void render_footer(qovi_core::web::WebContext<W>& cx) {
  cx.chunk(
      R"html(<div class="border-t border-b border-[#e2c56b] bg-[#fef9eb]"><div class="air-shell"><p class="py-3 text-xs text-[#7a6520] leading-relaxed text-center"><strong>Disclaimer:</strong> This is an unofficial technology demo built with <a href="/" class="underline font-medium">Qovi UI</a> to showcase server-rendered UI components. It is <strong>not affiliated with, endorsed by, or connected to Airbnb, Inc.</strong> in any way. All Airbnb trademarks, logos, and design elements belong to their respective owners and are used here solely for illustrative purposes.</p></div></div><footer class="border-t border-[var(--air-line)] bg-[var(--air-soft)]"><div class="air-shell"><div class="grid grid-cols-1 gap-8 py-12 text-sm md:grid-cols-3"><div><p class="mb-3 font-semibold">Support</p><ul class="space-y-2 text-[var(--air-muted)]"><li><a href="#support" class="hover:underline">Help Center</a></li><li><a href="#support" class="hover:underline">AirCover</a></li><li><a href="#support" class="hover:underline">Cancellation options</a></li></ul></div><div><p class="mb-3 font-semibold">Hosting</p><ul class="space-y-2 text-[var(--air-muted)]"><li><a href="#hosting" class="hover:underline">Airbnb your home</a></li><li><a href="#hosting" class="hover:underline">Hosting resources</a></li><li><a href="#hosting" class="hover:underline">Community forum</a></li></ul></div><div><p class="mb-3 font-semibold">Airbnb</p><ul class="space-y-2 text-[var(--air-muted)]"><li><a href="#about" class="hover:underline">Newsroom</a></li><li><a href="#about" class="hover:underline">Careers</a></li><li><a href="#about" class="hover:underline">Investors</a></li></ul></div></div><div class="flex flex-col gap-4 border-t border-[var(--air-line)] py-6 text-sm text-[var(--air-muted)] md:flex-row md:items-center md:justify-between"><p>© 2026 Qovi UI. Showcase demo, not affiliated with Airbnb. Airbnb and its logos are trademarks of Airbnb, Inc.</p><p>Built with <a href="/" class="underline">Qovi UI</a> (showcase demo)</p></div></div></footer>)html");
}

}  // namespace shared

// The frame is also reachable from the pages beside it without qualification.
using shared::render_document_start;
using shared::render_document_start_and_header;
using shared::render_document_start_with_assets;
using shared::render_footer;
using shared::render_header;

}  // namespace qovi_showcase::airbnb
