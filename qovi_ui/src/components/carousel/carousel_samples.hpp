// The carousel's samples: two looping slides, and five or three slides in either
// orientation; the catalog page's carousels of numbered cards.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "qovi_ui/src/components/carousel/carousel.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::carousel {

using namespace qovi_ui::carousel;

namespace detail {

inline constexpr std::string_view kSlideNames[] = {"1", "2", "3", "4", "5"};

// A carousel's settings: its orientation and options, and the classes of its root, its
// track and each slide.
struct Setup {
  CarouselOrientation orientation = CarouselOrientation::Horizontal;
  std::optional<std::string_view> opts{};
  std::optional<std::string_view> root_class{};
  std::optional<std::string_view> content_class{};
  std::optional<std::string_view> item_class{};
};

// `count` slides, the i-th holding `slide(i)`, then both buttons.
template <class W, class Slide>
RenderResult write(WebContext<W>& cx, const Setup& setup, std::size_t count, Slide slide) {
  auto slides = [&](WebContext<W>& c) -> RenderResult {
    for (std::size_t i = 0; i < count; ++i)
      QOVI_TRY((CarouselItem<decltype(slide(i))>{.orientation = setup.orientation,
                                                 .class_ = setup.item_class,
                                                 .children = slide(i)}
                    .render(c)));
    return {};
  };
  auto parts = [&](WebContext<W>& c) -> RenderResult {
    QOVI_TRY((CarouselContent<decltype(slides)>{.orientation = setup.orientation,
                                                .class_ = setup.content_class,
                                                .children = slides}
                  .render(c)));
    QOVI_TRY((CarouselPrevious{.orientation = setup.orientation}.render(c)));
    return CarouselNext{.orientation = setup.orientation}.render(c);
  };
  return Carousel<decltype(parts)>{.orientation = setup.orientation,
                                   .opts = setup.opts,
                                   .class_ = setup.root_class,
                                   .children = parts}
      .render(cx);
}

// `count` slides numbered from 1, then both buttons.
template <class W>
RenderResult write(WebContext<W>& cx, std::size_t count, CarouselOrientation orientation,
                   std::optional<std::string_view> opts = std::nullopt) {
  return write(cx, Setup{.orientation = orientation, .opts = opts}, count, [](std::size_t i) { return kSlideNames[i]; });
}

// A numbered slide's face: a padded card holding the number in large type.
struct Face {
  std::string_view card_class;
  std::string_view number_class;
  std::string_view number;

  template <class W>
  RenderResult render(WebContext<W>& cx) const {
    cx.chunk(R"(<div class="p-1"><div class=")");
    cx.chunk(card_class);
    cx.chunk(R"("><span class=")");
    cx.chunk(number_class);
    cx.chunk(R"(">)");
    cx.chunk(number);
    cx.chunk("</span></div></div>");
    return {};
  }
};

inline constexpr std::string_view kSquareCard =
    "flex aspect-square items-center justify-center rounded-lg border border-border bg-card p-6";
inline constexpr std::string_view kLargeNumber = "text-4xl font-semibold";

// Five slides with faces of the given card and number classes.
template <class W>
RenderResult faces(WebContext<W>& cx, const Setup& setup, std::string_view card_class, std::string_view number_class) {
  return write(cx, setup, 5, [&](std::size_t i) { return Face{card_class, number_class, kSlideNames[i]}; });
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

// Five square numbered cards, one at a time.
template <class W>
RenderResult cards(WebContext<W>& cx) {
  return detail::faces(cx, {.root_class = "w-full"}, detail::kSquareCard, detail::kLargeNumber);
}

// Five square numbered cards, three at a time.
template <class W>
RenderResult thirds(WebContext<W>& cx) {
  return detail::faces(cx, {.root_class = "w-full", .item_class = "basis-1/3"}, detail::kSquareCard,
                       "text-2xl font-semibold");
}

// Five numbered cards in a vertical carousel of a fixed height.
template <class W>
RenderResult vertical_cards(WebContext<W>& cx) {
  return detail::faces(cx,
                       {.orientation = CarouselOrientation::Vertical,
                        .root_class = "w-full max-w-xs",
                        .content_class = "h-[200px]"},
                       "flex items-center justify-center rounded-lg border border-border bg-card p-6",
                       detail::kLargeNumber);
}

QOVI_UI_SAMPLES(looping, five, three, vertical, cards, thirds, vertical_cards);

}  // namespace qovi_ui::samples::carousel
