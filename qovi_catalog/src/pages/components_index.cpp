/*
 * Writes the components index: a heading and a grid of links, one per navigation item. render
 * builds the item list from the component navigation table and hands it to content through the
 * callback that render_page runs. content takes the list as a parameter and drops the entry that
 * points to the index itself.
 */
#include "qovi_catalog/src/pages/components_index.hpp"

#include <vector>

#include "qovi_catalog/src/pages/page.hpp"

namespace qovi_catalog::pages::components_index {

template <class W>
void content(std::span<const layout::NavItem> items, qovi_core::web::WebContext<W>& cx) {
  cx.chunk(R"(<div class="flex flex-col gap-6"><div class="flex flex-col gap-2"><h1 class="text-3xl font-semibold tracking-tight text-foreground">Components</h1><p class="text-muted-foreground text-base">Here you can find all the components available in the library.</p></div>)"
           R"(<div class="grid grid-cols-2 gap-4 md:grid-cols-3 md:gap-x-8 lg:gap-x-16 lg:gap-y-6">)");
  for (const layout::NavItem& item : items) {
    // Compares the whole href, so the index entry is skipped at any position and a longer path
    // that merely begins with "/components" keeps its link.
    if (item.href == "/components") continue;  // the index itself
    cx.chunk(R"(<a href=")");
    // Item values are data, not page literals, so they go through the escaping calls: attr inside
    // the quoted href, text for the label.
    cx.attr(item.href);
    cx.chunk(
        R"(" class="inline-flex items-center gap-2 text-lg font-medium underline-offset-4 hover:underline md:text-base">)");
    cx.text(item.label);
    cx.chunk("</a>");
  }
  cx.chunk("</div></div>");
}

qovi_core::shared::ByteBuf render() {
  // The links come from a list of their own, beside the one the sidebar gets.
  const std::vector<layout::NavItem> links = layout::component_nav_items("components_index");
  // The lambda holds links by reference and the span points into the vector, so the body has to
  // run before render returns.
  return render_page({"Components", "components_index", SectionKind::Components},
                     [&links](auto& cx) { content(std::span<const layout::NavItem>(links), cx); });
}

template void content(std::span<const layout::NavItem>, qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(std::span<const layout::NavItem>, qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::components_index
