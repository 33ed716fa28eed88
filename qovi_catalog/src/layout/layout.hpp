// The frame of every catalog page: the document head (dark-mode boot script, CDN scripts,
// the component stylesheet and runtime), the site header with the theme toggle and the
// "Tools" menu, the section's sidebar navigation and footer lines, the main column and the
// closing tags. The page's own content is a render passed in and called once, in the main
// column. The fixed frame compiles once (layout.cpp); only the content call is per page.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "qovi_catalog/src/layout/nav.hpp"
#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::layout {

// The site section a page belongs to. Carried in the record; the frame does not depend on it.
enum class SectionKind : std::uint8_t { Components = 0, Blocks = 1, Showcase = 2 };

// Everything up to and including the main column's opening: head, header, sidebar with the
// section heading and the nav items, footer lines. The title and the section label are
// escaped as the context's escape setting says.
template <class W>
void render_frame_start(std::string_view title, std::string_view section_label, std::span<const NavItem> nav_items,
                        qovi_core::web::WebContext<W>& cx);

// Closes the main column and the document: "</div></main></div></body></html>".
template <class W>
void render_frame_end(qovi_core::web::WebContext<W>& cx);

template <class Content>
struct Layout {
  std::string_view title{};         // before " - Qovi UI" in the title element
  std::string_view current_slug{};  // the slug the nav list was built for; not read by the render
  SectionKind section = SectionKind::Components;
  std::vector<NavItem> nav_items{};
  std::string_view section_label{};  // sidebar heading
  Content content;                   // writes the page body into the same context

  // The whole document. The content gets the very context the layout got; the frame's
  // closing part follows it whatever the content reports. A content that can render only
  // once (an `OptimizedHtml`) is rendered from an rvalue layout.
  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) & {
    return render_around(cx, content);
  }
  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) && {
    return render_around(cx, std::move(content));
  }

 private:
  template <class W, class C>
  qovi_core::RenderResult render_around(qovi_core::web::WebContext<W>& cx, C&& body) const {
    render_frame_start(title, section_label, nav_items, cx);
    const qovi_core::RenderResult status = qovi_core::render::render_child(cx, std::forward<C>(body));
    render_frame_end(cx);
    return status;
  }
};

#define QOVI_CATALOG_LAYOUT_INSTANCES(EXTERN, W) \
  EXTERN template void render_frame_start<W>(std::string_view, std::string_view, std::span<const NavItem>, \
                                             qovi_core::web::WebContext<W>&); \
  EXTERN template void render_frame_end<W>(qovi_core::web::WebContext<W>&);
QOVI_CATALOG_LAYOUT_INSTANCES(extern, qovi_core::shared::ByteBuf)
QOVI_CATALOG_LAYOUT_INSTANCES(extern, qovi_core::shared::PageWriter)

}  // namespace qovi_catalog::layout
