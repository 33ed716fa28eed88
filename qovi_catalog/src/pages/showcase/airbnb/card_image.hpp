// The photo of a rail card or a search result: an `AirImage` whose class, loading hints
// and fallback never change. Written here as precomposed chunks, so that everything from
// the end of the alt text to the card's next dynamic value is one append; the bytes are
// those of `AirImage::render` with the same values.
#pragma once

#include <cstddef>
#include <string_view>

#include "qovi_catalog/src/pages/showcase/airbnb/image.hpp"
#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/shared/static_join.hpp"

namespace qovi_catalog::pages::showcase::airbnb {

namespace card_image_detail {

using qovi_core::shared::static_join;

inline constexpr std::string_view kImgOpen = R"(<img data-air-image="" src=")";
inline constexpr std::string_view kAltOpen = R"(" alt=")";
inline constexpr std::string_view kFixedAttrs =
    R"(" class="h-full w-full object-cover" loading="lazy" decoding="async" fetchpriority="low" data-fallback-src=")";
inline constexpr std::string_view kImgClose = R"(">)";

}  // namespace card_image_detail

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

// `Before` is the card markup right before the image, `After` the markup right after it.
template <const std::string_view& Before, const std::string_view& After>
struct CardImage {
  static constexpr std::string_view open = card_image_detail::static_join<Before, card_image_detail::kImgOpen>;
  static constexpr std::string_view close =
      card_image_detail::static_join<card_image_detail::kFixedAttrs, AIR_IMAGE_PLACEHOLDER, card_image_detail::kImgClose,
                                After>;

  // Writes `Before`, the image with `src` and `alt` attribute-escaped, and `After`.
  template <class W>
  static void write(std::string_view src, std::string_view alt, W& w) {
    w.extend_static(open);
    qovi_core::shared::escape_attr_value(src, w);
    w.extend_static(card_image_detail::kAltOpen);
    qovi_core::shared::escape_attr_value(alt, w);
    w.extend_static(close);
  }
};

}  // namespace qovi_catalog::pages::showcase::airbnb
