// The resizable panels' samples: two halves in either orientation, halves with a
// smallest size, and a group nested in a panel; the catalog page's groups of labelled
// panels (side by side, stacked, with a grip, and a workspace with a nested group).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_ui/src/components/resizable/resizable.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::resizable {

using namespace qovi_ui::resizable;

namespace detail {

// Two panels of 50 around a handle; `first_min` and `second_min` are their smallest sizes.
template <class W>
RenderResult halves(WebContext<W>& cx, ResizableOrientation orientation, std::optional<std::uint32_t> first_min,
                    std::optional<std::uint32_t> second_min) {
  auto panels = [&](WebContext<W>& c) -> RenderResult {
    QOVI_TRY((ResizablePanel<>{.size = 50, .min_size = first_min, .children = "One"}.render(c)));
    QOVI_TRY((ResizableHandle{.id = "h1", .with_handle = true}.render(c)));
    return ResizablePanel<>{.size = 50, .min_size = second_min, .children = "Two"}.render(c);
  };
  return ResizablePanelGroup<decltype(panels)>{.orientation = orientation, .children = panels}.render(cx);
}

}  // namespace detail

template <class W>
RenderResult horizontal(WebContext<W>& cx) {
  return detail::halves(cx, ResizableOrientation::Horizontal, std::nullopt, std::nullopt);
}

template <class W>
RenderResult vertical(WebContext<W>& cx) {
  return detail::halves(cx, ResizableOrientation::Vertical, std::nullopt, std::nullopt);
}

// Halves whose first panel keeps at least 10 and second at least 20.
template <class W>
RenderResult min_sizes(WebContext<W>& cx) {
  return detail::halves(cx, ResizableOrientation::Horizontal, 10, 20);
}

// A horizontal group of 30 (minimum 15) and 70 whose second panel holds a vertical group
// of 60 and 40.
template <class W>
RenderResult nested(WebContext<W>& cx) {
  auto inner = [](WebContext<W>& c) -> RenderResult {
    QOVI_TRY((ResizablePanel<>{.size = 60, .children = "Top"}.render(c)));
    QOVI_TRY((ResizableHandle{.id = "h2"}.render(c)));
    return ResizablePanel<>{.size = 40, .children = "Bottom"}.render(c);
  };
  auto panels = [&](WebContext<W>& c) -> RenderResult {
    QOVI_TRY((ResizablePanel<>{.size = 30, .min_size = 15, .children = "One"}.render(c)));
    QOVI_TRY((ResizableHandle{.id = "h1", .with_handle = true}.render(c)));
    auto group = [&](WebContext<W>& x) {
      return ResizablePanelGroup<decltype(inner)>{.orientation = ResizableOrientation::Vertical, .children = inner}.render(
          x);
    };
    return ResizablePanel<decltype(group)>{.size = 70, .children = group}.render(c);
  };
  return ResizablePanelGroup<decltype(panels)>{.children = panels}.render(cx);
}

namespace detail {

// A panel holding a centred bold label (a literal of the sample's own).
template <class W>
RenderResult labelled_panel(WebContext<W>& cx, std::uint32_t size, std::string_view label,
                            std::optional<std::uint32_t> min_size = std::nullopt) {
  auto centred = [label](WebContext<W>& c) -> RenderResult {
    c.chunk(R"(<div class="flex h-full items-center justify-center p-6"><span class="font-semibold">)");
    c.chunk(label);
    c.chunk("</span></div>");
    return {};
  };
  return ResizablePanel<decltype(centred)>{.size = size, .min_size = min_size, .children = centred}.render(cx);
}

// Two labelled panels, the first of `first_size` and the second of the rest, with a handle
// between them (with a grip when `grip`).
template <class W>
RenderResult two_panels(WebContext<W>& cx, std::uint32_t first_size, std::string_view first, bool grip,
                        std::string_view second) {
  QOVI_TRY(labelled_panel(cx, first_size, first));
  QOVI_TRY(ResizableHandle{.with_handle = grip}.render(cx));
  return labelled_panel(cx, 100 - first_size, second);
}

// A group of `orientation` around what `panels` writes.
template <class W, class Panels>
RenderResult group(WebContext<W>& cx, ResizableOrientation orientation, Panels panels) {
  return ResizablePanelGroup<Panels>{.orientation = orientation, .children = panels}.render(cx);
}

}  // namespace detail

// "One" and "Two", half each, with a plain handle.
template <class W>
RenderResult labelled(WebContext<W>& cx) {
  return detail::group(cx, ResizableOrientation::Horizontal,
                       [](WebContext<W>& c) { return detail::two_panels(c, 50, "One", false, "Two"); });
}

// "Top" (40) over "Bottom" (60), with a plain handle.
template <class W>
RenderResult stacked(WebContext<W>& cx) {
  return detail::group(cx, ResizableOrientation::Vertical,
                       [](WebContext<W>& c) { return detail::two_panels(c, 40, "Top", false, "Bottom"); });
}

// "Sidebar" (30) and "Content" (70), with a grip on the handle.
template <class W>
RenderResult gripped(WebContext<W>& cx) {
  return detail::group(cx, ResizableOrientation::Horizontal,
                       [](WebContext<W>& c) { return detail::two_panels(c, 30, "Sidebar", true, "Content"); });
}

// "Sidebar" (30, at least 15), a grip, and a 70 panel holding "Main" (60) over "Terminal"
// (40) with a grip.
template <class W>
RenderResult workspace(WebContext<W>& cx) {
  return detail::group(cx, ResizableOrientation::Horizontal, [](WebContext<W>& c) -> RenderResult {
    QOVI_TRY(detail::labelled_panel(c, 30, "Sidebar", 15));
    QOVI_TRY(ResizableHandle{.with_handle = true}.render(c));
    auto inner = [](WebContext<W>& in_panel) {
      return detail::group(in_panel, ResizableOrientation::Vertical, [](WebContext<W>& in_group) {
        return detail::two_panels(in_group, 60, "Main", true, "Terminal");
      });
    };
    return ResizablePanel<decltype(inner)>{.size = 70, .children = inner}.render(c);
  });
}

QOVI_UI_SAMPLES(horizontal, vertical, min_sizes, nested, labelled, stacked, gripped, workspace);

}  // namespace qovi_ui::samples::resizable
