// The resizable panels' samples: two halves in either orientation, halves with a
// smallest size, and a group nested in a panel.
#pragma once

#include <cstdint>
#include <optional>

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

template <class W>
inline constexpr Sample<W> kSamples[] = {
    {"horizontal", horizontal<W>},
    {"vertical", vertical<W>},
    {"min-sizes", min_sizes<W>},
    {"nested", nested<W>},
};

}  // namespace qovi_ui::samples::resizable
