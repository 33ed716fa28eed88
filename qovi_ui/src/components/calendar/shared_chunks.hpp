// Markup pieces that the root, the grid and both headers write alike.
#pragma once

#include <string_view>

#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_ui/src/components/calendar/class_texts.hpp"

namespace qovi_ui::components::calendar::calendar::shared_chunks {

// Closes a quoted attribute value and the tag.
inline constexpr std::string_view kTagEnd = "\">";

// The header row's opening tag up to the end of its class text; either header goes on
// with `">` and its controls.
inline constexpr std::string_view kHeaderRowOpenStart = "<div data-calendar-header=\"\" class=\"";
inline constexpr std::string_view kHeaderRowOpen =
    qovi_core::shared::static_join<kHeaderRowOpenStart, classes::kHeaderRowClass>;

}  // namespace qovi_ui::components::calendar::calendar::shared_chunks
