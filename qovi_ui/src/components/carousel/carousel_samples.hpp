// The carousel's samples: two looping slides, and five or three slides in either
// orientation.
#pragma once

#include <cstddef>

#include "qovi_ui/src/components/carousel/carousel.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::carousel {

using namespace qovi_ui::carousel;

namespace detail {

inline constexpr std::string_view kSlideNames[] = {"1", "2", "3", "4", "5"};

// `count` slides numbered from 1, then both buttons.
template <class W>
RenderResult write(WebContext<W>& cx, std::size_t count, CarouselOrientation orientation,
                   std::optional<std::string_view> opts = std::nullopt) {
  auto slides = [&](WebContext<W>& c) -> RenderResult {
    for (std::size_t i = 0; i < count; ++i)
      QOVI_TRY((CarouselItem<>{.orientation = orientation, .children = kSlideNames[i]}.render(c)));
    return {};
  };
  auto parts = [&](WebContext<W>& c) -> RenderResult {
    QOVI_TRY((CarouselContent<decltype(slides)>{.orientation = orientation, .children = slides}.render(c)));
    QOVI_TRY((CarouselPrevious{.orientation = orientation}.render(c)));
    return CarouselNext{.orientation = orientation}.render(c);
  };
  return Carousel<decltype(parts)>{.orientation = orientation, .opts = opts, .children = parts}.render(cx);
}

}  // namespace detail

// Two horizontal slides that loop.
template <class W>
RenderResult looping(WebContext<W>& cx) {
  return detail::write(cx, 2, CarouselOrientation::Horizontal, R"({"loop":true})");
}

template <class W>
RenderResult five(WebContext<W>& cx) {
  return detail::write(cx, 5, CarouselOrientation::Horizontal);
}

template <class W>
RenderResult three(WebContext<W>& cx) {
  return detail::write(cx, 3, CarouselOrientation::Horizontal);
}

template <class W>
RenderResult vertical(WebContext<W>& cx) {
  return detail::write(cx, 5, CarouselOrientation::Vertical);
}

QOVI_UI_SAMPLES(looping, five, three, vertical);

}  // namespace qovi_ui::samples::carousel
