// Shared by the rental page tests: the footer every page ends with, and the expected
// markup every card repeats (photo, badge, heart button, star), written out here once as
// the page must show it.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "qovi_showcase/src/airbnb/image.hpp"
#include "qovi_showcase/src/airbnb/shell.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_core/tests/support/html.hpp"

namespace airbnb_markup {

using qovi_test::html;

// The disclaimer band and footer every page ends with, before "</body></html>".
inline std::string footer_band() {
  return html([](auto& cx) { qovi_showcase::airbnb::render_footer(cx); });
}

// An image element with the placeholder as its fallback.
inline std::string air_image(std::string_view src, std::string_view alt, std::string_view class_name,
                             std::string_view loading) {
  return std::string(R"qv(<img data-air-image="" src=")qv") + std::string(src) + R"qv(" alt=")qv" + std::string(alt) +
         R"qv(" class=")qv" + std::string(class_name) + R"qv(" loading=")qv" + std::string(loading) +
         R"qv(" decoding="async" fetchpriority="low" data-fallback-src=")qv" +
         std::string(qovi_showcase::airbnb::AIR_IMAGE_PLACEHOLDER) + R"qv(">)qv";
}

// The photo of a rail card or a search result.
inline std::string card_image(std::string_view src, std::string_view alt) {
  return air_image(src, alt, "h-full w-full object-cover", "lazy");
}

// A header's mode tab icon.
inline std::string mode_icon(std::string_view src) { return air_image(src, "", "home-mode-media", "eager"); }

inline constexpr std::string_view kBadgeOpen =
    R"qv(<span class="absolute left-3 top-3 rounded-full bg-white/95 px-3 py-1 text-xs font-semibold text-[#222] shadow-sm">)qv";

inline constexpr std::string_view kHeartButton =
    R"qv(<button class="heart-btn absolute right-3 top-3" aria-label="Save to favorites">)qv"
    R"qv(<svg xmlns="http://www.w3.org/2000/svg" width="22" height="22" viewBox="0 0 24 24" fill="none" stroke="white" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" style="filter:drop-shadow(0 1px 2px rgba(0,0,0,.4))">)qv"
    R"qv(<path d="M20.84 4.61a5.5 5.5 0 0 0-7.78 0L12 5.67l-1.06-1.06a5.5 5.5 0 0 0-7.78 7.78l1.06 1.06L12 21.23l7.78-7.78 1.06-1.06a5.5 5.5 0 0 0 0-7.78z"/>)qv"
    R"qv(</svg></button>)qv";

inline constexpr std::string_view kStarPath =
    R"qv(<path d="M12 2l3.09 6.26L22 9.27l-5 4.87 1.18 6.88L12 17.77l-6.18 3.25L7 14.14 2 9.27l6.91-1.01L12 2z"/>)qv";

}  // namespace airbnb_markup
