/*
 * Writes the catalog's landing page as one block of fixed markup: an introduction, a grid of
 * feature cards and a grid of links to component pages. The body reads no data and calls no
 * components, so the text, the links and the card styling are all edited in the literal itself.
 * render passes that body to render_page, which puts the page around it. The Markdown form of the
 * same page keeps its own copy of these texts, so a change to the wording has to be made in both.
 */
#include "qovi_catalog/src/pages/home.hpp"

#include "qovi_catalog/src/pages/page.hpp"

namespace qovi_catalog::pages::home {

// The last three component cards are dimmed and read "Coming soon", as the site has always
// shown them, although those pages exist.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  // The adjacent raw strings are joined at compile time, so the body is a single chunk call with
  // no work between the pieces. The pieces do not each balance their tags: the outer div opened in
  // the first one is closed in the last, and the feature grid is closed by the piece that starts
  // the Components heading. Moving or removing a piece therefore needs a check of the divs around
  // it. The dimmed cards differ from the others by the opacity-50 class and their text; they are
  // still working links.
  cx.chunk(
      R"(<div><h1 class="text-3xl font-bold text-foreground mb-4">Qovi UI Components</h1>)"
      R"(<p class="text-lg text-muted-foreground mb-8">A type-safe UI component library for C++20, rendering on the server in 1μs.</p>)"
      R"(<div class="grid grid-cols-1 md:grid-cols-2 gap-4 mb-8">)"
      R"(<div class="bg-card border border-border rounded-lg p-6"><h3 class="font-semibold text-foreground mb-2">Type-Safe</h3><p class="text-muted-foreground text-sm">Mistakes are caught at compile time by the C++ type system.</p></div>)"
      R"(<div class="bg-card border border-border rounded-lg p-6"><h3 class="font-semibold text-foreground mb-2">Blazing Fast</h3><p class="text-muted-foreground text-sm">1 microsecond SSR. Compile-time optimization.</p></div>)"
      R"(<div class="bg-card border border-border rounded-lg p-6"><h3 class="font-semibold text-foreground mb-2">Accessible</h3><p class="text-muted-foreground text-sm">WAI-ARIA compliant. Keyboard navigation.</p></div>)"
      R"(<div class="bg-card border border-border rounded-lg p-6"><h3 class="font-semibold text-foreground mb-2">Composable</h3><p class="text-muted-foreground text-sm">Components are plain C++ templates that nest inside any render function a page is written in.</p></div>)"
      R"(</div><h2 class="text-xl font-semibold text-foreground mb-4">Components</h2><div class="grid grid-cols-2 md:grid-cols-3 gap-3">)"
      R"(<a href="/components/accordion" class="block bg-card border border-border rounded-lg p-4 hover:border-foreground/30 transition-colors"><span class="font-medium text-foreground">Accordion</span><p class="text-xs text-muted-foreground mt-1">Collapsible content</p></a>)"
      R"(<a href="/components/button" class="block bg-card border border-border rounded-lg p-4 hover:border-foreground/30 transition-colors"><span class="font-medium text-foreground">Button</span><p class="text-xs text-muted-foreground mt-1">Interactive buttons</p></a>)"
      R"(<a href="/components/spinner" class="block bg-card border border-border rounded-lg p-4 hover:border-foreground/30 transition-colors"><span class="font-medium text-foreground">Spinner</span><p class="text-xs text-muted-foreground mt-1">Loading indicators</p></a>)"
      R"(<a href="/components/dialog" class="block bg-card border border-border rounded-lg p-4 hover:border-foreground/30 transition-colors opacity-50"><span class="font-medium text-foreground">Dialog</span><p class="text-xs text-muted-foreground mt-1">Coming soon</p></a>)"
      R"(<a href="/components/tooltip" class="block bg-card border border-border rounded-lg p-4 hover:border-foreground/30 transition-colors opacity-50"><span class="font-medium text-foreground">Tooltip</span><p class="text-xs text-muted-foreground mt-1">Coming soon</p></a>)"
      R"(<a href="/components/popover" class="block bg-card border border-border rounded-lg p-4 hover:border-foreground/30 transition-colors opacity-50"><span class="font-medium text-foreground">Popover</span><p class="text-xs text-muted-foreground mt-1">Coming soon</p></a>)"
      R"(</div></div>)");
}

// The second field is "/" here, where the component pages pass a short name such as "icon". The
// title given to render_page is "Overview", which differs from the heading in the body.
qovi_core::shared::ByteBuf render() {
  return render_page({"Overview", "/", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Matches the extern template declarations in the header, which tell including files not to
// instantiate content themselves; the definitions they link to come from these lines.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::home
