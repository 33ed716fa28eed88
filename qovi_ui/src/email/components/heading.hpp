// A heading of level 1 to 6; other levels are brought into that range.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_ui/src/email/components/attrs.hpp"

namespace qovi_ui::email::components::heading {

// Writes a heading by picking its opening and closing tag from two parallel tables with one shared
// index, so the pair matches. The opening entries stop before the angle bracket, which leaves room
// for the optional style attribute.
inline constexpr std::array<std::string_view, 6> kOpenTags{"<h1", "<h2", "<h3", "<h4", "<h5", "<h6"};
inline constexpr std::array<std::string_view, 6> kCloseTags{"</h1>", "</h2>", "</h3>", "</h4>", "</h5>", "</h6>"};

template <class Child>
struct EmailHeading {
  std::uint8_t level = 1;
  std::optional<std::string_view> style{};
  Child children{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    // Clamping comes before the subtraction, so level 0 gives index 0 and level 9 gives index 5.
    const std::size_t i = std::clamp<std::uint8_t>(level, 1, 6) - 1u;
    cx.chunk(kOpenTags[i]);
    detail::optional_attr(cx, R"( style=")", style);
    cx.chunk(">");
    QOVI_TRY(qovi_core::render::render_child(cx, children));
    cx.chunk(kCloseTags[i]);
    return {};
  }
};

}  // namespace qovi_ui::email::components::heading
