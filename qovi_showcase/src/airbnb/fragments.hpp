// Markup that several rental pages and cards write alike, named once: the brand's logo
// mark, the language globe, the card photo, the badge, the heart button and the star.
#pragma once

#include <string_view>

#include "qovi_showcase/src/airbnb/image.hpp"
#include "qovi_core/src/shared/static_join.hpp"

namespace qovi_showcase::airbnb {

// The brand's logo mark (32 px), in the top bar and the home page's header.
inline constexpr std::string_view kAirLogoMarkSvg =
    R"html(<svg viewBox="0 0 64 64" width="32" height="32" xmlns="http://www.w3.org/2000/svg" aria-hidden="true"><path d="M32 4c-3.6 0-6.2 2.2-8.4 6.6L8.9 41.3C7.6 44 7 46 7 48c0 6.6 5.2 12 11.8 12 4.6 0 8.8-2.7 13.2-7.5C36.4 57.3 40.6 60 45.2 60 51.8 60 57 54.6 57 48c0-2-.6-4-1.9-6.7L40.4 10.6C38.2 6.2 35.6 4 32 4zm0 44.5c-3.3-4-5.5-7.9-5.5-11.1 0-3.3 2.4-5.6 5.5-5.6s5.5 2.3 5.5 5.6c0 3.2-2.2 7.1-5.5 11.1z" fill="#FF385C" fill-rule="evenodd"/></svg>)html";

// The language button's globe icon, in the top bar and the home page's header.
inline constexpr std::string_view kAirGlobeIconSvg =
    R"html(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16" aria-hidden="true" role="presentation" focusable="false" style="display:block;height:16px;width:16px;fill:currentcolor;"><path d="M8 .5a7.5 7.5 0 1 1 0 15 7.5 7.5 0 0 1 0-15zm0 1.5a6 6 0 1 0 0 12 6 6 0 0 0 0-12zM2.5 7.25h11v1.5h-11zM8 1.6c-1.9 1.7-2.9 3.9-2.9 6.4s1 4.7 2.9 6.4c1.9-1.7 2.9-3.9 2.9-6.4S9.9 3.3 8 1.6zm0 2.2c1 1.2 1.4 2.6 1.4 4.2S9 11 8 12.2C7 11 6.6 9.6 6.6 8S7 5 8 3.8z"/></svg>)html";

// The save button over a card's photo.
inline constexpr std::string_view kHeartButton =
    R"html(<button class="heart-btn absolute right-3 top-3" aria-label="Save to favorites"><svg xmlns="http://www.w3.org/2000/svg" width="22" height="22" viewBox="0 0 24 24" fill="none" stroke="white" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" style="filter:drop-shadow(0 1px 2px rgba(0,0,0,.4))"><path d="M20.84 4.61a5.5 5.5 0 0 0-7.78 0L12 5.67l-1.06-1.06a5.5 5.5 0 0 0-7.78 7.78l1.06 1.06L12 21.23l7.78-7.78 1.06-1.06a5.5 5.5 0 0 0 0-7.78z"/></svg></button>)html";

// The badge in the corner of a card's photo: its class, and its opening tag.
inline constexpr std::string_view kBadgeClass =
    "absolute left-3 top-3 rounded-full bg-white/95 px-3 py-1 text-xs font-semibold text-[#222] shadow-sm";
inline constexpr std::string_view kBadgeOpen =
    R"html(<span class="absolute left-3 top-3 rounded-full bg-white/95 px-3 py-1 text-xs font-semibold text-[#222] shadow-sm">)html";

namespace detail {
inline constexpr std::string_view kStarPath =
    R"html(<path d="M12 2l3.09 6.26L22 9.27l-5 4.87 1.18 6.88L12 17.77l-6.18 3.25L7 14.14 2 9.27l6.91-1.01L12 2z"/>)html";
}  // namespace detail

// The filled star of a card's rating: 12 px on the rail cards, 14 px on search results.
inline constexpr std::string_view kStarIcon12 = qovi_core::shared::joined<
    R"html(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12" viewBox="0 0 24 24" fill="#FF385C">)html",
    qovi_core::shared::piece<detail::kStarPath>, "</svg>">;
inline constexpr std::string_view kStarIcon14 = qovi_core::shared::joined<
    R"html(<svg xmlns="http://www.w3.org/2000/svg" width="14" height="14" viewBox="0 0 24 24" fill="#FF385C">)html",
    qovi_core::shared::piece<detail::kStarPath>, "</svg>">;

// The photo of a rail card or a search result, as an `AirImage`: no id, lazy, low
// priority, the placeholder as fallback.
inline constexpr std::string_view kCardImageClass = "h-full w-full object-cover";
inline AirImage card_air_image(std::string_view src, std::string_view alt) noexcept {
  return AirImage{.src = src, .alt = alt, .class_name = kCardImageClass};
}

// The card photo is written around its two values, so that cards can join its fixed
// pieces with their own markup: kCardImageOpen, the source and kCardImageAlt (both
// attribute-escaped), then kCardImageTail: the same bytes as `card_air_image(...).render`.
inline constexpr std::string_view kCardImageOpen = image::detail::kImgOpen;
inline constexpr std::string_view kCardImageAlt = image::detail::kAltOpen;
inline constexpr std::string_view kCardImageTail =
    qovi_core::shared::static_join<image::detail::kClassOpen, kCardImageClass, image::detail::kLoadingOpen,
                                   image::detail::kLazy, image::detail::kFetchPriorityOpen, image::detail::kLow,
                                   image::detail::kFallbackOpen, AIR_IMAGE_PLACEHOLDER, image::detail::kImgClose>;

}  // namespace qovi_showcase::airbnb
