// The Icon page body, in document order. The ten Lucide records it shows are looked up
// once, by the names the page labels them with.
#include "qovi_catalog/src/pages/icon.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/icon/icon.hpp"
#include "qovi_ui/src/components/icon/icon_sets.hpp"

namespace qovi_catalog::pages::icon {

namespace {

using live_example::show;
using qovi_ui::icon::IconSize;

// The values are used as indexes into kGlyphNames, so both lists must keep the same order:
// Settings has value 2 and selects the third name. A new glyph needs an entry at the same position
// in the names and a larger array size.
enum class Glyph : std::uint8_t { User, Mail, Settings, Search, Plus, X, Check, ChevronDown, ChevronRight, Loader };

// The Lucide names, in the order of `Glyph`.
constexpr std::array<std::string_view, 10> kGlyphNames{
    "User", "Mail", "Settings", "Search", "Plus", "X", "Check", "ChevronDown", "ChevronRight", "Loader",
};

// The glyph's record. Every name is in the Lucide set (the page's tests check it); a
// missing one would draw an empty icon rather than fail.
const qovi_ui::icon::IconData* record(Glyph glyph) {
  // A function-local static is initialised on the first call, and the language makes that safe
  // when several threads arrive at once. Later calls skip the lookups and only read the array.
  static const std::array<const qovi_ui::icon::IconData*, kGlyphNames.size()> records = [] {
    std::array<const qovi_ui::icon::IconData*, kGlyphNames.size()> found{};
    for (std::size_t i = 0; i < found.size(); ++i) {
      const qovi_ui::icon::IconData* data = qovi_ui::icon::lucide::find(kGlyphNames[i]);
      // The fallback is applied while the table is filled, so no slot holds null and callers can
      // use the result without a test.
      found[i] = data != nullptr ? data : &qovi_ui::icon::EMPTY_ICON;
    }
    return found;
  }();
  // A scoped enum does not convert to an index by itself, hence the cast. The index is not
  // range-checked, so the argument must be one of the declared glyphs.
  return records[static_cast<std::size_t>(glyph)];
}

// Ties the glyph table to the Icon component, so that content names a glyph, a size and its
// classes and never handles a record pointer.
template <class W>
void draw(qovi_core::web::WebContext<W>& cx, Glyph glyph, IconSize size, std::string_view class_) {
  show(cx, qovi_ui::icon::Icon{.icon = record(glyph), .size = size, .class_ = class_});
}

// The default text colour, used for the icons of the first two sections apart from the spinning
// Loader.
constexpr std::string_view kPlain = "text-foreground";

}  // namespace

// Each section is a row of centred cells, an icon above its caption. The literal between two draw
// calls does double duty: it writes the caption, closes the current cell and opens the next. The
// first cell is opened by a chunk of its own, and the last caption opens nothing. To add or remove
// a cell, keep that chain intact, or the divs will no longer balance.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Icon", "The Icon component renders inline SVG icons from static icon data records.");
  demo_frame::section(cx, "Sizes", "Icons come in five sizes.", "flex items-center gap-8");
  cx.chunk(R"(<div class="text-center">)");
  // The same glyph is drawn at every size so that size is the only difference. The pixel values in
  // the captions are plain text and do not follow from IconSize, so they must be updated by hand
  // if the sizes change.
  draw(cx, Glyph::User, IconSize::Xs, kPlain);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Extra Small (12px)</p></div><div class="text-center">)");
  draw(cx, Glyph::User, IconSize::Sm, kPlain);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Small (16px)</p></div><div class="text-center">)");
  draw(cx, Glyph::User, IconSize::Md, kPlain);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Medium (20px)</p></div><div class="text-center">)");
  draw(cx, Glyph::User, IconSize::Lg, kPlain);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Large (24px)</p></div><div class="text-center">)");
  draw(cx, Glyph::User, IconSize::Xl, kPlain);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Extra Large (32px)</p></div>)");
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Lucide Icons", "Various Lucide icons rendered with the Icon component.",
                      "flex flex-wrap items-center gap-6");
  cx.chunk(R"(<div class="text-center">)");
  draw(cx, Glyph::User, IconSize::Lg, kPlain);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">User</p></div><div class="text-center">)");
  draw(cx, Glyph::Mail, IconSize::Lg, kPlain);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Mail</p></div><div class="text-center">)");
  draw(cx, Glyph::Settings, IconSize::Lg, kPlain);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Settings</p></div><div class="text-center">)");
  draw(cx, Glyph::Search, IconSize::Lg, kPlain);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Search</p></div><div class="text-center">)");
  draw(cx, Glyph::Plus, IconSize::Lg, kPlain);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Plus</p></div><div class="text-center">)");
  draw(cx, Glyph::X, IconSize::Lg, kPlain);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">X</p></div><div class="text-center">)");
  draw(cx, Glyph::Check, IconSize::Lg, kPlain);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Check</p></div><div class="text-center">)");
  draw(cx, Glyph::ChevronDown, IconSize::Lg, kPlain);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">ChevronDown</p></div><div class="text-center">)");
  draw(cx, Glyph::ChevronRight, IconSize::Lg, kPlain);
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">ChevronRight</p></div><div class="text-center">)");
  // The one icon here with an animation class; the colour is repeated because this string replaces
  // kPlain instead of adding to it.
  draw(cx, Glyph::Loader, IconSize::Lg, "text-foreground animate-spin");
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Loader</p></div>)");
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Custom Colors", "Apply color classes to icons using the class prop.",
                      "flex items-center gap-6");
  cx.chunk(R"(<div class="text-center">)");
  // The colour comes from the class alone; the glyph and size are passed as in the section above.
  draw(cx, Glyph::Check, IconSize::Lg, "text-green-500");
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Success</p></div><div class="text-center">)");
  draw(cx, Glyph::X, IconSize::Lg, "text-destructive");
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Error</p></div><div class="text-center">)");
  draw(cx, Glyph::Mail, IconSize::Lg, "text-primary");
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Primary</p></div><div class="text-center">)");
  draw(cx, Glyph::Settings, IconSize::Lg, "text-muted-foreground");
  // This literal closes more than its cell: after the caption come the ends of the cell, the row,
  // the panel, the section and the page. That is why no layout_section_end or page_end call
  // follows. A section added after this one would have to take the last four closing tags out of
  // the literal and use those calls instead.
  cx.chunk(R"(<p class="text-xs text-muted-foreground mt-2">Muted</p></div></div></div></section></div>)");
}

// The icon table is filled during the first render that reaches a draw call, not at program start.
qovi_core::shared::ByteBuf render() {
  return render_page({"Icon", "icon", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Both writers share the one record table, since record is not a template.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::icon
