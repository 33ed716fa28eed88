// The page-entry procedure that every catalog page shares: build the section's nav list
// for the page's slug, fill a `Layout` with it and the page's content render, render the
// document into a fresh buffer, append the tools script after "</html>" and hand the bytes
// over. A page module's entry is one call:
//
//   ByteBuf render() { return render_page({"Accordion", "accordion", SectionKind::Components},
//                                         [](auto& cx) { content(cx); }); }
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "qovi_catalog/src/layout/layout.hpp"
#include "qovi_catalog/src/layout/nav.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages {

using layout::SectionKind;

// What a page entry fixes about its page besides the content.
struct PageSpec {
  std::string_view title{};         // before " - Qovi UI"
  std::string_view current_slug{};  // marks the page's own nav item ("accordion", "blocks/login", "/")
  SectionKind section = SectionKind::Components;
};

// The script every catalog page carries after its document: the three functions the
// header's buttons call. No line feed after the last line.
inline constexpr std::string_view kToolsScript = R"(<script>
function toggleDarkMode() {
    document.documentElement.classList.toggle('dark');
    localStorage.setItem('darkMode', document.documentElement.classList.contains('dark'));
}
function toggleFocusOutlines() {
    document.body.classList.toggle('show-focus');
}
function toggleReducedMotion() {
    document.body.classList.toggle('reduce-motion');
}
</script>)";

// The sidebar heading of a section: "Components", "Blocks" or "Showcase".
std::string_view section_label(SectionKind section) noexcept;

// The section's navigation table with the entry of `current_slug` active.
std::vector<layout::NavItem> section_nav_items(SectionKind section, std::string_view current_slug);

// Appends the tools script in one copy and checks that the whole page is UTF-8; a page that
// is not is a broken invariant and ends the process with the offset of the first bad byte.
qovi_core::shared::ByteBuf finish_page(qovi_core::shared::ByteBuf page);

// The whole page: the frame around `content` (anything a render accepts, usually a lambda
// calling the module's `content`), then the tools script.
template <class Content>
qovi_core::shared::ByteBuf render_page(const PageSpec& spec, Content content) {
  qovi_core::shared::ByteBuf out;
  {
    layout::Layout<Content> page{
        .title = spec.title,
        .current_slug = spec.current_slug,
        .section = spec.section,
        .nav_items = section_nav_items(spec.section, spec.current_slug),
        .section_label = section_label(spec.section),
        .content = std::move(content),
    };
    qovi_core::web::WebContext<qovi_core::shared::ByteBuf> cx(out);
    // Writes into the growable buffer do not fail.
    (void)std::move(page).render(cx);
  }
  return finish_page(std::move(out));
}

}  // namespace qovi_catalog::pages
