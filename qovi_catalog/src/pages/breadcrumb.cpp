// The Breadcrumb page body, in document order.
#include "qovi_catalog/src/pages/breadcrumb.hpp"

#include <initializer_list>
#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/breadcrumb/breadcrumb.hpp"

namespace qovi_catalog::pages::breadcrumb {

namespace {

using live_example::Markup;
using live_example::show;

// One entry of a trail: a link (with its target), the ellipsis, or the current page
// (the last entry, without a target).
struct Entry {
  // Decides which fields count: a link uses text and href, the current page uses text alone, and
  // the ellipsis uses neither.
  enum class Kind : unsigned char { Link, Ellipsis, Page };
  Kind kind;
  std::string_view text{};
  std::string_view href{};
};

constexpr Entry link(std::string_view text, std::string_view href) { return {Entry::Kind::Link, text, href}; }
// Leaves href at its empty default, which the page branch in trail does not read.
constexpr Entry current(std::string_view text) { return {Entry::Kind::Page, text}; }
constexpr Entry kEllipsis{Entry::Kind::Ellipsis};

// A small filled dot between entries.
constexpr std::string_view kDot =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 24 24" fill="currentColor" stroke="none"><circle cx="12" cy="12" r="2"/></svg>)";

// A whole trail: the entries with `separator` between each two neighbours.
template <class W, class Separator>
void trail(qovi_core::web::WebContext<W>& cx, std::initializer_list<Entry> entries, const Separator& separator) {
  // The two containers are opened here and closed by hand at the end, in reverse order, because
  // the entries between them are written one by one.
  qovi_ui::breadcrumb::Breadcrumb<>{}.open_tag(cx);
  qovi_ui::breadcrumb::BreadcrumbList<>{}.open_tag(cx);
  bool first = true;
  for (const Entry& entry : entries) {
    // Writing the separator before each entry but the first leaves none at the end: three entries
    // get two separators, and an empty list gets none. It goes out before the item opens, so it is
    // a sibling of the items, not part of one.
    if (!first) show(cx, separator);
    first = false;
    qovi_ui::breadcrumb::BreadcrumbItem<>{}.open_tag(cx);
    // There is no default branch, so a new kind would write an empty item until it gets a case
    // here.
    switch (entry.kind) {
      case Entry::Kind::Link:
        show(cx, qovi_ui::breadcrumb::BreadcrumbLink<>{.href = entry.href, .children = entry.text});
        break;
      case Entry::Kind::Ellipsis: show(cx, qovi_ui::breadcrumb::BreadcrumbEllipsis{}); break;
      case Entry::Kind::Page: show(cx, qovi_ui::breadcrumb::BreadcrumbPage<>{.children = entry.text}); break;
    }
    qovi_ui::breadcrumb::BreadcrumbItem<>::close_tag(cx);
  }
  qovi_ui::breadcrumb::BreadcrumbList<>::close_tag(cx);
  qovi_ui::breadcrumb::Breadcrumb<>::close_tag(cx);
}

// The list only refers to its array of entries, but an array made for a namespace-scope list lives
// as long as the list does. Several sections can therefore use this trail, and passing it by value
// copies no entries.
const std::initializer_list<Entry> kComponentsTrail = {link("Home", "/"), link("Components", "/components"),
                                                       current("Breadcrumb")};
const qovi_ui::breadcrumb::BreadcrumbSeparator<> kChevron{};

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  using namespace demo_frame;
  header(cx, "Breadcrumb", "Displays the path to the current resource using a hierarchy of links.");

  // Opened with Card::Centred rather than a class string for a row, and closed with section_end,
  // not layout_section_end. Keep each opening call with its own kind of end.
  section(cx, "Default", "A basic breadcrumb with chevron separators.", Card::Centred);
  trail(cx, kComponentsTrail, kChevron);
  section_end(cx);

  section(cx, "Custom Separator", "Use a custom separator by passing children to BreadcrumbSeparator.", Card::Centred);
  // Opens a column for two examples and the box of the first one; the next run closes that box and
  // opens the second.
  cx.chunk(R"(<div class="space-y-4"><div><p class="text-sm text-muted-foreground mb-2">Slash</p>)");
  trail(cx, kComponentsTrail, qovi_ui::breadcrumb::BreadcrumbSeparator<>{.children = "/"});
  cx.chunk(R"(</div><div><p class="text-sm text-muted-foreground mb-2">Dot</p>)");
  // The dot is an SVG, so it is wrapped in Markup instead of being passed as plain text like the
  // slash. This makes the separator a different type, which is why trail takes it as a template
  // parameter.
  trail(cx, kComponentsTrail, qovi_ui::breadcrumb::BreadcrumbSeparator<Markup>{.children = Markup{kDot}});
  // Ends the second example's box and then the column, before the section itself is closed.
  cx.chunk("</div></div>");
  section_end(cx);

  section(cx, "With Ellipsis", "Use BreadcrumbEllipsis to indicate collapsed items in the middle of the path.",
          Card::Centred);
  // The array behind a braced list lives until the call returns, which is long enough because
  // trail writes its entries at once. Four entries give three separators here.
  trail(cx, {link("Home", "/"), kEllipsis, link("Components", "/components"), current("Breadcrumb")}, kChevron);
  section_end(cx);

  section(cx, "Responsive", "A longer breadcrumb chain showing deep navigation paths.", Card::Centred);
  trail(cx,
        {link("Home", "/"), link("Dashboard", "/dashboard"), link("Settings", "/dashboard/settings"),
         link("Profile", "/dashboard/settings/profile"), current("Edit")},
        kChevron);
  section_end(cx);

  page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  return render_page({"Breadcrumb", "breadcrumb", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// The trail helper is local to this unit; other units reach it only through these instantiations
// and render.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::breadcrumb
