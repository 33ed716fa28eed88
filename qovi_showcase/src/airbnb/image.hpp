// The image element of the rental showcase pages. Every image carries the hooks the
// rental page script reads (`data-air-image`, `data-fallback-src`) and explicit loading
// hints; without a fallback of its own the script swaps in a grey placeholder.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_showcase::airbnb {

namespace image {

enum class AirLoading : std::uint8_t { Eager, Lazy };

enum class AirFetchPriority : std::uint8_t { High, Auto, Low };

// An SVG data URI ("Image unavailable" on grey hills). Percent-encoded, with attribute
// values in apostrophes, so it stands unescaped inside a double-quoted attribute.
inline constexpr std::string_view AIR_IMAGE_PLACEHOLDER =
    "data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1200 900'%3E%3Cdefs%3E%3ClinearGradient id='g' x1='0' y1='0' x2='1' y2='1'%3E%3Cstop stop-color='%23f6f6f6'/%3E%3Cstop offset='1' stop-color='%23ececec'/%3E%3C/linearGradient%3E%3C/defs%3E%3Crect width='1200' height='900' fill='url(%23g)'/%3E%3Ccircle cx='910' cy='220' r='160' fill='%23ffffff' fill-opacity='.58'/%3E%3Ccircle cx='280' cy='640' r='220' fill='%23ffffff' fill-opacity='.44'/%3E%3Cpath d='M0 700C150 610 300 600 450 650S750 740 900 690S1100 620 1200 650V900H0Z' fill='%23e3e3e3'/%3E%3Cpath d='M0 790C80 720 320 725 480 770S760 840 920 800S1120 745 1200 770L1200 900L0 900Z' fill='%23d8d8d8'/%3E%3Ctext x='50%25' y='50%25' text-anchor='middle' dominant-baseline='middle' fill='%23717171' font-family='system-ui,-apple-system,sans-serif' font-size='42'%3EImage unavailable%3C/text%3E%3C/svg%3E";

// The element's fixed pieces, in the order written. They are named because the fixed
// images and the card photo join them at compile time with their values.
namespace detail {

inline constexpr std::string_view kImgIdOpen = R"(<img id=")";
inline constexpr std::string_view kAfterId = R"(" data-air-image="" src=")";
inline constexpr std::string_view kImgOpen = R"(<img data-air-image="" src=")";
inline constexpr std::string_view kAltOpen = R"(" alt=")";
inline constexpr std::string_view kClassOpen = R"(" class=")";
inline constexpr std::string_view kLoadingOpen = R"(" loading=")";
inline constexpr std::string_view kFetchPriorityOpen = R"(" decoding="async" fetchpriority=")";
inline constexpr std::string_view kFallbackOpen = R"(" data-fallback-src=")";
inline constexpr std::string_view kImgClose = R"(">)";

inline constexpr std::string_view kEager = "eager";
inline constexpr std::string_view kLazy = "lazy";
inline constexpr std::string_view kHigh = "high";
inline constexpr std::string_view kAuto = "auto";
inline constexpr std::string_view kLow = "low";
inline constexpr std::string_view kLoadingWords[] = {kEager, kLazy};
inline constexpr std::string_view kFetchPriorityWords[] = {kHigh, kAuto, kLow};

// An image whose values are all fixed, joined at compile time into the bytes `render`
// writes for it (no id, the placeholder as fallback). The texts must escape to themselves.
template <const std::string_view& Src, const std::string_view& Alt, const std::string_view& ClassName,
          const std::string_view& LoadingWord, const std::string_view& FetchPriorityWord>
struct StaticImage {
  static_assert(qovi_core::shared::escapes_to_itself(Src) && qovi_core::shared::escapes_to_itself(Alt) &&
                    qovi_core::shared::escapes_to_itself(ClassName),
                "a fixed image value would need escaping");
  static constexpr std::string_view markup =
      qovi_core::shared::static_join<kImgOpen, Src, kAltOpen, Alt, kClassOpen, ClassName, kLoadingOpen, LoadingWord,
                                     kFetchPriorityOpen, FetchPriorityWord, kFallbackOpen, AIR_IMAGE_PLACEHOLDER, kImgClose>;
};

}  // namespace detail

// The markup of a fixed image; the words are those of `detail` ("eager", "low", ...).
template <const std::string_view& Src, const std::string_view& Alt, const std::string_view& ClassName,
          const std::string_view& LoadingWord, const std::string_view& FetchPriorityWord>
inline constexpr std::string_view static_air_image =
    detail::StaticImage<Src, Alt, ClassName, LoadingWord, FetchPriorityWord>::markup;

// One <img>, filled in by the caller on its stack just before rendering. All texts are
// borrowed. Every text field is written as an attribute value, whatever the context's
// escape setting, the caller's fallback too (the placeholder is a constant that needs none).
struct AirImage {
  std::optional<std::string_view> id{};
  std::string_view src{};
  std::string_view alt{};
  std::optional<std::string_view> class_name{};  // absent: class=""
  AirLoading loading = AirLoading::Lazy;
  AirFetchPriority fetch_priority = AirFetchPriority::Low;
  std::optional<std::string_view> fallback_src{};  // absent: AIR_IMAGE_PLACEHOLDER

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    if (id) {
      cx.chunk(detail::kImgIdOpen);
      cx.attr(*id);
      cx.chunk(detail::kAfterId);
    } else {
      cx.chunk(detail::kImgOpen);
    }
    cx.attr(src);
    cx.chunk(detail::kAltOpen);
    cx.attr(alt);
    cx.chunk(detail::kClassOpen);
    if (class_name) cx.attr(*class_name);
    cx.chunk(detail::kLoadingOpen);
    cx.chunk(detail::kLoadingWords[static_cast<std::uint8_t>(loading)]);
    cx.chunk(detail::kFetchPriorityOpen);
    cx.chunk(detail::kFetchPriorityWords[static_cast<std::uint8_t>(fetch_priority)]);
    cx.chunk(detail::kFallbackOpen);
    if (fallback_src) {
      cx.attr(*fallback_src);
    } else {
      cx.chunk(AIR_IMAGE_PLACEHOLDER);
    }
    cx.chunk(detail::kImgClose);
    return {};
  }

  // The same element written straight into a writer.
  template <class W>
  qovi_core::RenderResult render_into(W& w) const {
    qovi_core::web::WebContext<W> cx(w);
    return render(cx);
  }
};

}  // namespace image

// The image is also reachable from the pages beside it without qualification.
using image::AIR_IMAGE_PLACEHOLDER;
using image::AirFetchPriority;
using image::AirImage;
using image::AirLoading;
using image::static_air_image;

}  // namespace qovi_showcase::airbnb
