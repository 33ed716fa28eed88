// What the resizable page writes inside its four demo panel groups: the panels, their
// labels and the handles between them. The page opens and closes each outer group and
// runs one of these as the group's children.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/resizable/resizable.hpp"

namespace qovi_catalog::pages::resizable {

namespace detail {

// A panel holding a centred bold label.
template <class W>
void labelled_panel(qovi_core::web::WebContext<W>& cx, std::uint32_t size, std::string_view label,
                    std::optional<std::uint32_t> min_size = std::nullopt) {
  qovi_ui::resizable::ResizablePanel<>{.size = size, .min_size = min_size}.open_tag(cx);
  cx.chunk(R"(<div class="flex h-full items-center justify-center p-6"><span class="font-semibold">)");
  cx.chunk(label);
  cx.chunk("</span></div>");
  qovi_ui::resizable::ResizablePanel<>::close_tag(cx);
}

// Two labelled panels with a handle between them.
template <class W>
void two_panels(qovi_core::web::WebContext<W>& cx, std::uint32_t first_size, std::string_view first, bool grip,
                std::string_view second) {
  labelled_panel(cx, first_size, first);
  (void)qovi_ui::resizable::ResizableHandle{.with_handle = grip}.render(cx);
  labelled_panel(cx, 100 - first_size, second);
}

}  // namespace detail

// "One" and "Two", half each, with a plain handle.
template <class W>
qovi_core::RenderResult default_demo_panels(qovi_core::web::WebContext<W>& cx) {
  detail::two_panels(cx, 50, "One", false, "Two");
  return {};
}

// "Top" (40) over "Bottom" (60), with a plain handle.
template <class W>
qovi_core::RenderResult vertical_demo_panels(qovi_core::web::WebContext<W>& cx) {
  detail::two_panels(cx, 40, "Top", false, "Bottom");
  return {};
}

// "Sidebar" (30) and "Content" (70), with a grip on the handle.
template <class W>
qovi_core::RenderResult handle_demo_panels(qovi_core::web::WebContext<W>& cx) {
  detail::two_panels(cx, 30, "Sidebar", true, "Content");
  return {};
}

// "Main" (60) over "Terminal" (40), with a grip: the inner group's panels.
template <class W>
qovi_core::RenderResult nested_demo_inner_panels(qovi_core::web::WebContext<W>& cx) {
  detail::two_panels(cx, 60, "Main", true, "Terminal");
  return {};
}

// The vertical group inside the nested demo's second panel.
template <class W>
qovi_core::RenderResult nested_demo_inner_group(qovi_core::web::WebContext<W>& cx) {
  using qovi_ui::resizable::ResizablePanelGroup;
  ResizablePanelGroup<>{.orientation = qovi_ui::resizable::ResizableOrientation::Vertical}.open_tag(cx);
  (void)nested_demo_inner_panels(cx);
  ResizablePanelGroup<>::close_tag(cx);
  return {};
}

// "Sidebar" (30, at least 15), a grip handle, and a 70 panel holding the inner group.
template <class W>
qovi_core::RenderResult nested_demo_panels(qovi_core::web::WebContext<W>& cx) {
  detail::labelled_panel(cx, 30, "Sidebar", 15u);
  (void)qovi_ui::resizable::ResizableHandle{.with_handle = true}.render(cx);
  qovi_ui::resizable::ResizablePanel<>{.size = 70}.open_tag(cx);
  (void)nested_demo_inner_group(cx);
  qovi_ui::resizable::ResizablePanel<>::close_tag(cx);
  return {};
}

}  // namespace qovi_catalog::pages::resizable
