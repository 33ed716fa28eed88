/*
 * Writes the index of the blocks section as one fixed run of markup and hands it to the page
 * frame.
 */
#include "qovi_catalog/src/pages/blocks_index.hpp"

#include "qovi_catalog/src/pages/page.hpp"

namespace qovi_catalog::pages::blocks_index {

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  // The links are written by hand, not gathered from the block pages, so a new or renamed block
  // needs its anchor changed here as well.
  cx.chunk(
      R"(<div class="flex flex-col gap-6"><div class="flex flex-col gap-2"><h1 class="text-3xl font-semibold tracking-tight text-foreground">Blocks</h1><p class="text-muted-foreground text-base">Full-page, copy-paste-ready UI compositions built from Qovi UI components.</p></div>)"
      R"(<div class="grid grid-cols-2 gap-4 md:grid-cols-3 md:gap-x-8 lg:gap-x-16 lg:gap-y-6">)"
      R"(<a href="/blocks/login" class="inline-flex items-center gap-2 text-lg font-medium underline-offset-4 hover:underline md:text-base">Login</a>)"
      R"(<a href="/blocks/login_split" class="inline-flex items-center gap-2 text-lg font-medium underline-offset-4 hover:underline md:text-base">Login Split</a>)"
      R"(</div></div>)");
}

qovi_core::shared::ByteBuf render() {
  // The second argument is "blocks_index", not the path "/blocks".
  return render_page({"Blocks", "blocks_index", SectionKind::Blocks}, [](auto& cx) { content(cx); });
}

// Needed by units that see only the extern declarations in the header.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::blocks_index
