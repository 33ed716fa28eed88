// The carousel: a region with a clipping viewport, a track of slides and two round arrow
// buttons outside the viewport. The server writes the resting state only (track in place,
// both buttons enabled); the client runtime moves the track by the data-carousel* hooks.
// The caller gives every part of one carousel the same orientation.
//
// Example:
//   auto slides = qovi_ui::Seq{CarouselItem{.children = "1"}, CarouselItem{.children = "2"}};
//   return Carousel{.class_ = "w-full max-w-xs",
//                   .children = qovi_ui::Seq{CarouselContent{.children = slides}, CarouselPrevious{}, CarouselNext{}}}
//       .render(cx);
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/part_markup.hpp"

namespace qovi_ui::carousel {

using qovi_core::shared::joined;
using qovi_core::shared::piece;

enum class CarouselOrientation : std::uint8_t { Horizontal, Vertical };

inline constexpr std::array<std::string_view, 2> kOrientationWords{"horizontal", "vertical"};
inline constexpr std::array<std::string_view, 2> kTrackClasses{"flex -ml-4", "flex -mt-4 flex-col"};
inline constexpr std::array<std::string_view, 2> kItemClasses{"min-w-0 shrink-0 grow-0 basis-full pl-4",
                                                              "min-w-0 shrink-0 grow-0 basis-full pt-4"};
inline constexpr std::array<std::string_view, 2> kPreviousClasses{"top-1/2 -left-12 -translate-y-1/2",
                                                                  "-top-12 left-1/2 -translate-x-1/2 rotate-90"};
inline constexpr std::array<std::string_view, 2> kNextClasses{"top-1/2 -right-12 -translate-y-1/2",
                                                              "-bottom-12 left-1/2 -translate-x-1/2 rotate-90"};
inline constexpr std::string_view kButtonClass =
    "absolute size-8 rounded-full inline-flex items-center justify-center border border-input bg-background shadow-sm hover:bg-accent hover:text-accent-foreground disabled:opacity-50";

namespace detail {
inline constexpr std::string_view kChevronLeftTail =
    R"~(" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><path d="m15 18-6-6 6-6"/></svg>)~";
inline constexpr std::string_view kChevronLeft = joined<piece<part_markup::kSvgOpen>, piece<kChevronLeftTail>>;

// One arrow button: its opening chunk, its class (base, position, the caller's), its icon
// and hidden label.
template <class W>
void arrow_button(qovi_core::web::WebContext<W>& cx, std::string_view open, std::string_view position,
                  std::optional<std::string_view> user, std::string_view close) {
  cx.chunk(open);
  qovi_core::shared::ClassParts<3> parts;
  parts.add(kButtonClass).add(position).add_user(user);
  cx.classes(parts);
  cx.chunk(close);
}
}  // namespace detail

// The region that holds the viewport and the buttons.
template <class Children = std::string_view>
struct Carousel {
  CarouselOrientation orientation = CarouselOrientation::Horizontal;
  std::optional<std::string_view> opts{};  // an opaque options text, written as data-opts
  std::optional<std::string_view> class_{};
  Children children{};  // the content, then the previous and next buttons

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-carousel="" data-orientation=")");
    cx.attr(kOrientationWords[static_cast<std::size_t>(orientation)]);
    cx.chunk(R"(")");
    cx.attr_if("data-opts", opts);
    cx.chunk(R"( role="region" aria-roledescription="carousel")");
    part_markup::class_attr(cx, "relative", class_);
    cx.chunk(">");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</div>")
};

// The clipping viewport and the track inside it; the caller's class is the viewport's.
template <class Children = std::string_view>
struct CarouselContent {
  CarouselOrientation orientation = CarouselOrientation::Horizontal;
  std::optional<std::string_view> class_{};
  Children children{};  // the slides

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-carousel-content="")");
    part_markup::class_attr(cx, "overflow-hidden", class_);
    cx.chunk(R"(><div class=")");
    cx.attr(kTrackClasses[static_cast<std::size_t>(orientation)]);
    cx.chunk(R"(">)");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</div></div>")
};

// One slide: a direct child of the track.
template <class Children = std::string_view>
struct CarouselItem {
  CarouselOrientation orientation = CarouselOrientation::Horizontal;
  std::optional<std::string_view> class_{};  // the slide's width, such as "basis-1/3"
  Children children{};

  template <class W>
  void open_tag(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(R"(<div data-carousel-item="" role="group" aria-roledescription="slide")");
    part_markup::class_attr(cx, kItemClasses[static_cast<std::size_t>(orientation)], class_);
    cx.chunk(">");
  }
  QOVI_UI_CONTAINER_CLOSED_BY("</div>")
};

// The button that moves back; never written disabled (the runtime disables it at the start).
struct CarouselPrevious {
  CarouselOrientation orientation = CarouselOrientation::Horizontal;
  std::optional<std::string_view> class_{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    detail::arrow_button(cx, R"(<button type="button" data-carousel-previous="" aria-label="Previous slide")",
                         kPreviousClasses[static_cast<std::size_t>(orientation)], class_,
                         joined<">", piece<detail::kChevronLeft>, R"(<span class="sr-only">Previous slide</span></button>)">);
    return {};
  }
};

// The button that moves forward; never written disabled (the runtime disables it at the end).
struct CarouselNext {
  CarouselOrientation orientation = CarouselOrientation::Horizontal;
  std::optional<std::string_view> class_{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    detail::arrow_button(
        cx, R"(<button type="button" data-carousel-next="" aria-label="Next slide")",
        kNextClasses[static_cast<std::size_t>(orientation)], class_,
        joined<">", piece<part_markup::kChevronRight>, R"(<span class="sr-only">Next slide</span></button>)">);
    return {};
  }
};

}  // namespace qovi_ui::carousel
