/*
 * Produces the showcase landing page: a heading, a lead and one card that links to the rental
 * showcase. render passes content to render_page as a callback, and content appends its markup to
 * the context it is given, so the frame around the body is left to render_page. The body takes no
 * data and is the same on each call.
 */
#include "qovi_catalog/src/pages/showcase_index.hpp"

#include "qovi_catalog/src/pages/page.hpp"

namespace qovi_catalog::pages::showcase_index {

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  // Adjacent literals join into one string at compile time, so the body goes out as a single
  // chunk. Elements stay open across the pieces: the outer column opened in the first piece is
  // closed by the last div of the final one.
  cx.chunk(
      R"(<div class="flex flex-col gap-8"><div class="flex flex-col gap-2"><h1 class="text-3xl font-semibold tracking-tight text-foreground">Showcase</h1><p class="text-muted-foreground text-base">Standalone product recreations and design demos built on top of Qovi UI.</p></div>)"
      R"(<div class="grid gap-4"><a href="/showcase/airbnb" class="group block rounded-xl border border-border bg-card p-6 transition-colors hover:border-foreground/30">)"
      R"(<div class="flex flex-col gap-3 md:flex-row md:items-start md:justify-between"><div class="flex flex-col gap-2">)"
      R"(<div class="flex items-center gap-2"><span class="text-xl font-semibold text-foreground">Airbnb</span><span class="rounded-full bg-accent px-2 py-0.5 text-xs font-medium text-accent-foreground">Live</span></div>)"
      R"(<p class="max-w-2xl text-sm text-muted-foreground">A multi-page Airbnb recreation with home, search, and listing flows, tuned for Turbo-powered navigation.</p>)"
      R"(<div class="flex flex-wrap gap-3 pt-1 text-sm text-muted-foreground"><span>Home</span><span>Search</span><span>Listing</span></div></div>)"
      R"(<span class="inline-flex items-center gap-2 text-sm font-medium text-foreground underline-offset-4 group-hover:underline">Open showcase)"
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" aria-hidden="true"><path d="M5 12h14"></path><path d="m12 5 7 7-7 7"></path></svg>)"
      R"(</span></div></a></div></div>)");
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Showcase", "showcase_index", SectionKind::Showcase}, [](auto& cx) { content(cx); });
}

// The template's body is in this source file, so other sources can link against these two writer
// types; a further type needs its own line here.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::showcase_index
