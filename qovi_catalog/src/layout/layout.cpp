/*
 * Writes the HTML that surrounds a page's content, from the doctype to the closing html tag. The
 * opening half alternates fixed literals with the title, the section label and the sidebar
 * entries, and stops inside the main column; the closing half shuts what was left open.
 * Layout::render calls one, then the content, then the other, on one context, so output order is
 * call order. The template bodies live here and are compiled for two writer types at the end.
 */
#include "qovi_catalog/src/layout/layout.hpp"

#include "qovi_core/src/shared/cdn.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_ui/src/runtime/page_head.hpp"

namespace qovi_catalog::layout {

namespace detail {

using qovi_core::shared::joined;
using qovi_core::shared::piece;
using qovi_core::shared::cdn::kNpmHost;

// Doctype, meta tags, and the title element's opening.
inline constexpr std::string_view kHeadOpen =
    R"(<!DOCTYPE html><html lang="en" class="h-full"><head><meta charset="UTF-8"><meta name="viewport" content="width=device-width, initial-scale=1.0"><meta name="turbo-refresh-method" content="morph"><meta name="turbo-refresh-scroll" content="preserve"><title>)";

// After the title: the dark-mode boot script (runs before the body is parsed, so a dark
// page never flashes light), the Turbo module, the CSS framework's browser script and its
// theme (the library's page head), the component stylesheet and runtime at the server's
// routes, the page's own style rules, and the body tag.
inline constexpr std::string_view kHeadRest =
    joined<R"( - Qovi UI</title><script>(function(){var s=localStorage.getItem('darkMode');if(s==='true'||(s===null&&window.matchMedia('(prefers-color-scheme:dark)').matches)){document.documentElement.classList.add('dark')}})()</script><script type="module" src=")",
           piece<kNpmHost>, R"(/npm/@hotwired/turbo@8.0.23/dist/turbo.es2017-esm.js"></script>)",
           piece<qovi_ui::page_head::kFrameworkScript>, piece<qovi_ui::page_head::kThemeStyle>,
           R"(<link rel="stylesheet" href="/qovi.css"><script src="/qovi.js" defer=""></script><style>
        .prose pre {
            background: #1e293b;
            padding: 1rem;
            border-radius: 0.5rem;
            overflow-x: auto;
        }
        .prose code {
            font-size: 0.875rem;
        }
        /* Focus outline visibility */
        .show-focus *:focus {
            outline: 3px solid #3b82f6 !important;
            outline-offset: 2px !important;
        }
        /* Reduced motion */
        .reduce-motion * {
            animation: none !important;
            transition: none !important;
        }
    </style></head><body class="h-full bg-background text-foreground">)">;

// The site header: menu toggle for narrow screens, logo, section links, search placeholder,
// theme toggle and the testing-tools menu; then the sidebar's opening up to its heading.
inline constexpr std::string_view kHeaderAndSidebarOpen =
    R"html(<header class="sticky top-0 z-50 w-full border-b border-border bg-background/95 backdrop-blur supports-[backdrop-filter]:bg-background/60" style="--header-height: 3rem; height: var(--header-height);">
  <div class="flex h-full items-center px-4 gap-2 lg:gap-4">
    <!-- Mobile menu toggle -->
    <button onclick="document.querySelector('aside').classList.toggle('hidden')" class="inline-flex items-center justify-center rounded-md text-sm font-medium h-8 w-8 hover:bg-accent hover:text-accent-foreground lg:hidden">
      <svg width="15" height="15" viewBox="0 0 15 15" fill="none" xmlns="http://www.w3.org/2000/svg"><path d="M1.5 3h12a.5.5 0 0 1 0 1h-12a.5.5 0 0 1 0-1zm0 4h12a.5.5 0 0 1 0 1h-12a.5.5 0 0 1 0-1zm0 4h12a.5.5 0 0 1 0 1h-12a.5.5 0 0 1 0-1z" fill="currentColor" fill-rule="evenodd" clip-rule="evenodd"></path></svg>
    </button>
    <!-- Logo -->
    <a href="/" class="flex items-center gap-2 text-foreground font-semibold text-sm">
      <svg width="20" height="20" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><path d="M12 2L2 7l10 5 10-5-10-5z"></path><path d="M2 17l10 5 10-5"></path><path d="M2 12l10 5 10-5"></path></svg>
      <span>Qovi UI</span>
    </a>
    <!-- Nav links (desktop) -->
    <nav class="hidden lg:flex items-center gap-1 ml-4 text-sm">
      <a href="/" class="px-3 py-1.5 rounded-md text-muted-foreground hover:text-foreground hover:bg-accent transition-colors">Docs</a>
      <a href="/components" class="px-3 py-1.5 rounded-md text-muted-foreground hover:text-foreground hover:bg-accent transition-colors">Components</a>
      <a href="/blocks" class="px-3 py-1.5 rounded-md text-muted-foreground hover:text-foreground hover:bg-accent transition-colors">Blocks</a>
      <a href="/showcase" class="px-3 py-1.5 rounded-md text-muted-foreground hover:text-foreground hover:bg-accent transition-colors">Showcase</a>
      <a href="/blog" class="px-3 py-1.5 rounded-md text-muted-foreground hover:text-foreground hover:bg-accent transition-colors">Blog</a>
    </nav>
    <!-- Spacer -->
    <div class="flex-1"></div>
    <!-- Right side -->
    <div class="flex items-center gap-1">
      <!-- Search (placeholder) -->
      <button title="Search" class="inline-flex items-center justify-center rounded-md h-8 w-8 text-muted-foreground hover:bg-accent hover:text-accent-foreground transition-colors">
        <svg width="15" height="15" viewBox="0 0 15 15" fill="none" xmlns="http://www.w3.org/2000/svg"><path d="M10 6.5a3.5 3.5 0 1 1-7 0 3.5 3.5 0 0 1 7 0zm-.8 3.4a4.5 4.5 0 1 1 .7-.7l3.45 3.45a.5.5 0 0 1-.7.7L9.2 9.9z" fill="currentColor" fill-rule="evenodd" clip-rule="evenodd"></path></svg>
      </button>
      <!-- Theme toggle -->
      <button onclick="toggleDarkMode()" title="Toggle theme" class="inline-flex items-center justify-center rounded-md h-8 w-8 text-muted-foreground hover:bg-accent hover:text-accent-foreground transition-colors">
        <svg data-sun-icon class="dark:hidden" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><circle cx="12" cy="12" r="4"></circle><path d="M12 2v2"></path><path d="M12 20v2"></path><path d="m4.93 4.93 1.41 1.41"></path><path d="m17.66 17.66 1.41 1.41"></path><path d="M2 12h2"></path><path d="M20 12h2"></path><path d="m6.34 17.66-1.41 1.41"></path><path d="m19.07 4.93-1.41 1.41"></path></svg>
        <svg data-moon-icon class="hidden dark:block" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><path d="M12 3a6 6 0 0 0 9 9 9 9 0 1 1-9-9Z"></path></svg>
      </button>
      <!-- Separator -->
      <div class="mx-1 h-4 w-px bg-border hidden lg:block" role="separator"></div>
      <!-- Testing tools dropdown -->
      <div class="relative hidden lg:block" data-slot="testing-tools">
        <button onclick="this.parentElement.querySelector('[data-slot=testing-menu]').classList.toggle('hidden')" title="Testing tools" class="inline-flex items-center gap-1 rounded-md h-8 px-3 text-xs text-muted-foreground hover:bg-accent hover:text-accent-foreground transition-colors">
          <svg width="15" height="15" viewBox="0 0 15 15" fill="none" xmlns="http://www.w3.org/2000/svg"><path d="M3 2h9a1 1 0 0 1 1 1v9a1 1 0 0 1-1 1H3a1 1 0 0 1-1-1V3a1 1 0 0 1 1-1zm0 1v9h9V3H3z" fill="currentColor" fill-rule="evenodd" clip-rule="evenodd"></path></svg>
          Tools
        </button>
        <div data-slot="testing-menu" class="hidden absolute right-0 top-full mt-1 w-48 bg-popover border border-border rounded-md shadow-md py-1 z-50">
          <button onclick="toggleFocusOutlines(); this.closest('[data-slot=testing-menu]').classList.add('hidden')" class="w-full text-left px-3 py-1.5 text-sm text-popover-foreground hover:bg-accent">Show Focus Outlines</button>
          <button onclick="toggleReducedMotion(); this.closest('[data-slot=testing-menu]').classList.add('hidden')" class="w-full text-left px-3 py-1.5 text-sm text-popover-foreground hover:bg-accent">Reduce Motion</button>
        </div>
      </div>
    </div>
  </div>
</header><div class="flex" style="height: calc(100% - var(--header-height, 3rem))"><aside class="hidden lg:flex w-64 bg-card border-r border-border flex-col overflow-y-auto"><nav class="flex-1 p-4"><p class="text-xs font-semibold text-muted-foreground uppercase tracking-wider mb-2">)html";

}  // namespace detail

// Leaves five elements open for the content and render_frame_end: html, body, the flex row, main
// and the centred inner div. Nothing checks the balance, so a tag added or dropped here needs its
// match there.
template <class W>
void render_frame_start(std::string_view title, std::string_view section_label, std::span<const NavItem> nav_items,
                        qovi_core::web::WebContext<W>& cx) {
  // Ends right after the opening title tag, so the title has to be the very next write.
  cx.chunk(detail::kHeadOpen);
  // The suffix starts the next literal: a title of "Alert" makes "Alert - Qovi UI", and an empty
  // one leaves " - Qovi UI".
  cx.text(title);
  // Closes the title and the head and opens the body. Its first script adds the class dark when
  // localStorage has darkMode = "true", or has no such key and the system prefers dark; a stored
  // "false" keeps the page light on a dark system. qovi.js is deferred until after parsing, too
  // late for that first decision.
  cx.chunk(detail::kHeadRest);
  // The height 3rem stands in two places: the custom property is set on the header element, and
  // the flex row after it is a sibling that does not inherit it, so its calc uses the fallback
  // 3rem. Change both together, or the row no longer fills the rest of the window. The menu button
  // toggles the first aside in the document, which is this sidebar because it precedes the
  // content.
  cx.chunk(detail::kHeaderAndSidebarOpen);
  // Becomes the text of the p element left open above; an empty label gives an empty heading.
  cx.text(section_label);
  cx.chunk(R"(</p><ul class="space-y-1" data-slot="sidebar-nav">)");
  // Entries keep the order of the span, and each writes one whole li, so an empty span gives an
  // empty but well-formed list.
  for (const NavItem& item : nav_items) (void)item.render(cx);  // writing into the buffer does not fail
  // Closes the aside before main opens, which makes the two side-by-side children of the flex row,
  // each scrolling on its own through overflow-y-auto.
  cx.chunk(
      R"(</ul></nav><div class="p-4 border-t border-border text-xs text-muted-foreground"><p>Built with Qovi</p><p>1μs SSR Performance</p></div></aside><main class="flex-1 overflow-y-auto"><div class="max-w-4xl mx-auto p-8">)");
}

// To be called once, after the content and on the same context; it relies on the content having
// closed its own elements.
template <class W>
void render_frame_end(qovi_core::web::WebContext<W>& cx) {
  // Innermost first: column div, main, flex row, body, html. An extra closing div in the content
  // would end the column early and shift these by one level.
  cx.chunk("</div></main></div></body></html>");
}

// The empty first argument drops the word extern, which turns the macro's declarations in
// layout.hpp into definitions. They stand after the bodies, which must be visible to be compiled.
// A further writer type needs a line here as well as there, or its calls fail to link.
QOVI_CATALOG_LAYOUT_INSTANCES(, qovi_core::shared::ByteBuf)
QOVI_CATALOG_LAYOUT_INSTANCES(, qovi_core::shared::PageWriter)

}  // namespace qovi_catalog::layout
