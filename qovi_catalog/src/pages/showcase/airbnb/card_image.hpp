// The photo of a rail card or a search result: an `AirImage` whose class, loading hints
// and fallback never change. Its fixed pieces are joined with the card markup around
// them, so that everything from the end of the alt text to the card's next dynamic value
// is one append; the bytes are those of `AirImage::render` with the same values.
#pragma once

#include <string_view>

#include "qovi_catalog/src/pages/showcase/airbnb/image.hpp"
#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/shared/static_join.hpp"

namespace qovi_catalog::pages::showcase::airbnb {

// The values `CardImage` writes, as an `AirImage`.
inline constexpr std::string_view kCardImageClass = "h-full w-full object-cover";
inline AirImage card_air_image(std::string_view src, std::string_view alt) noexcept {
  return AirImage{.id = {},
                  .src = src,
                  .alt = alt,
                  .class_name = kCardImageClass,
                  .loading = AirLoading::Lazy,
                  .fetch_priority = AirFetchPriority::Low,
                  .fallback_src = {}};
}

namespace card_image_detail {

namespace d = image::image_detail;
using qovi_core::shared::static_join;

// From the end of the alt text to the end of the tag: class, loading hints and fallback.
inline constexpr std::string_view kFixedAttrs =
    static_join<d::kClassOpen, kCardImageClass, d::kLoadingOpen, d::kLazy, d::kFetchPriorityOpen, d::kLow,
                d::kFallbackOpen, AIR_IMAGE_PLACEHOLDER, d::kImgClose>;

}  // namespace card_image_detail

// `Before` is the card markup right before the image, `After` the markup right after it.
template <const std::string_view& Before, const std::string_view& After>
struct CardImage {
  static constexpr std::string_view open = card_image_detail::static_join<Before, card_image_detail::d::kImgOpen>;
  static constexpr std::string_view close = card_image_detail::static_join<card_image_detail::kFixedAttrs, After>;

  // Writes `Before`, the image with `src` and `alt` attribute-escaped, and `After`.
  template <class W>
  static void write(std::string_view src, std::string_view alt, W& w) {
    w.extend_static(open);
    qovi_core::shared::escape_attr_value(src, w);
    w.extend_static(card_image_detail::d::kAltOpen);
    qovi_core::shared::escape_attr_value(alt, w);
    w.extend_static(close);
  }
};

}  // namespace qovi_catalog::pages::showcase::airbnb
