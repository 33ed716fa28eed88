// The image: one `img` with the loading hints that keep a page fast and stable (lazy
// loading unless told otherwise, asynchronous decoding, width and height that reserve
// layout space, an optional fetch priority and source set), marked with the bare
// `data-image` hook. A placeholder wraps it in a `div` whose background shows the preview
// while the picture loads and which keeps the aspect ratio when both sizes are known.
//
// Example:
//   return Image{.src = "/p/1.jpg", .alt = "Beach", .width = 800, .height = 600, .fit = ImageFit::Cover}.render(cx);
//
// Its own escaper writes every value (through the context's `raw` and `chunk`); the render
// context's escape setting is not read, so the same record always gives the same bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_ui::image {

enum class ImageLoading : std::uint8_t { Lazy, Eager };
enum class FetchPriority : std::uint8_t { Auto, High, Low };
enum class ImageFit : std::uint8_t { None, Cover, Contain, Fill };

// The decimal digits of `v`, written right-aligned into `buf`; a view into `buf`.
constexpr std::string_view format_u32(std::uint32_t v, std::array<char, 10>& buf) noexcept {
  std::size_t at = buf.size();
  do {
    buf[--at] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  return {buf.data() + at, buf.size() - at};
}

namespace detail {

inline constexpr std::array<std::string_view, 4> kFitClasses{"", "object-cover", "object-contain", "object-fill"};
inline constexpr std::array<std::string_view, 2> kLoading{R"( loading="lazy" decoding="async")",
                                                          R"( loading="eager" decoding="async")"};
inline constexpr std::array<std::string_view, 3> kFetchPriority{"", R"( fetchpriority="high")",
                                                                R"( fetchpriority="low")"};

// The image's attribute escaping: "&", "<", ">" and the double quote become entities;
// every other byte, the apostrophe and non-ASCII bytes included, is copied.
template <class Out>
void escape_value(std::string_view s, Out& cx) {
  std::size_t run = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    std::string_view entity;
    switch (s[i]) {
      case '&': entity = "&amp;"; break;
      case '<': entity = "&lt;"; break;
      case '>': entity = "&gt;"; break;
      case '"': entity = "&quot;"; break;
      default: continue;
    }
    cx.raw(s.substr(run, i - run));
    cx.chunk(entity);
    run = i + 1;
  }
  cx.raw(s.substr(run));
}

// Whether `url` can stand as the unquoted argument of a CSS `url(...)`: no byte that ends
// or breaks it (space, control, quote, parenthesis, backslash).
constexpr bool fits_css_url(std::string_view url) noexcept {
  for (char c : url) {
    const auto b = static_cast<unsigned char>(c);
    if (b <= 0x20 || b == 0x7F || c == '"' || c == '\'' || c == '(' || c == ')' || c == '\\') return false;
  }
  return true;
}

}  // namespace detail

struct Image {
  std::string_view src{};
  std::string_view alt{};  // always written, also when empty
  std::optional<std::uint32_t> width{};
  std::optional<std::uint32_t> height{};
  std::optional<std::string_view> srcset{};  // written when present, also when empty
  std::optional<std::string_view> sizes{};
  std::optional<std::string_view> class_{};  // extra classes, attribute-escaped; skipped when empty
  // The preview's URL; its presence selects the wrapper. A URL that would end the CSS
  // `url(...)` it is written into is refused: the picture is then written without wrapper.
  std::optional<std::string_view> placeholder{};
  ImageLoading loading = ImageLoading::Lazy;
  bool rounded = false;
  FetchPriority fetch_priority = FetchPriority::Auto;
  ImageFit fit = ImageFit::None;

  bool has_wrapper() const noexcept { return placeholder && detail::fits_css_url(*placeholder); }

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    const bool wrapped = has_wrapper();
    if (wrapped) {
      cx.chunk(rounded ? R"(<div class="relative overflow-hidden rounded-lg" style="background-image:url()"
                       : R"(<div class="relative overflow-hidden" style="background-image:url()");
      detail::escape_value(*placeholder, cx);
      cx.chunk(");background-size:cover");
      if (width && height) {
        cx.chunk(";aspect-ratio:");
        cx.num(*width);
        cx.chunk("/");
        cx.num(*height);
      }
      cx.chunk(R"(">)");
    }

    cx.chunk(R"(<img data-image src=")");
    detail::escape_value(src, cx);
    cx.chunk(R"(" alt=")");
    detail::escape_value(alt, cx);
    cx.chunk(R"(" class="max-w-full)");
    if (fit != ImageFit::None) {
      cx.chunk(" ");
      cx.chunk(detail::kFitClasses[static_cast<std::size_t>(fit)]);
    }
    if (rounded) cx.chunk(" rounded-lg");
    cx.user_class(class_);
    cx.chunk(R"(")");
    if (width) {
      cx.chunk(R"( width=")");
      cx.num(*width);
      cx.chunk(R"(")");
    }
    if (height) {
      cx.chunk(R"( height=")");
      cx.num(*height);
      cx.chunk(R"(")");
    }
    if (srcset) {
      cx.chunk(R"( srcset=")");
      detail::escape_value(*srcset, cx);
      cx.chunk(R"(")");
    }
    if (sizes) {
      cx.chunk(R"( sizes=")");
      detail::escape_value(*sizes, cx);
      cx.chunk(R"(")");
    }
    cx.chunk(detail::kLoading[static_cast<std::size_t>(loading)]);
    cx.chunk(detail::kFetchPriority[static_cast<std::size_t>(fetch_priority)]);
    cx.chunk(" />");
    if (wrapped) cx.chunk("</div>");
    return {};
  }
};

}  // namespace qovi_ui::image
