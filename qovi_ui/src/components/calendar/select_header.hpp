// The header row with a month select and a year select.
#pragma once

#include <cstdint>
#include <string_view>

#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/calendar/class_texts.hpp"
#include "qovi_ui/src/components/calendar/month_model.hpp"
#include "qovi_ui/src/components/calendar/shared_chunks.hpp"

namespace qovi_ui::components::calendar::calendar::render {

namespace select_chunks {
using qovi_core::shared::static_join;
using shared_chunks::kHeaderRowOpen;
using shared_chunks::kTagEnd;

inline constexpr std::string_view kMonthSelectOpen = "\"><select data-calendar-month-select=\"\" class=\"";
inline constexpr std::string_view kYearSelectOpen = "</select><select data-calendar-year-select=\"\" class=\"";

inline constexpr std::string_view kBeforeMonths =
    static_join<kHeaderRowOpen, kMonthSelectOpen, classes::kSelectClass, kTagEnd>;
inline constexpr std::string_view kBeforeYears = static_join<kYearSelectOpen, classes::kSelectClass, kTagEnd>;
inline constexpr std::string_view kOptionOpen = "<option value=\"";
inline constexpr std::string_view kValueEndSelected = "\" selected>";
inline constexpr std::string_view kOptionClose = "</option>";
inline constexpr std::string_view kClose = "</select></div>";
}  // namespace select_chunks

template <class W>
void write_option(std::string_view value, bool selected, std::string_view label, W& w) {
  w.extend_static(select_chunks::kOptionOpen);
  w.extend(value);
  w.extend_static(selected ? select_chunks::kValueEndSelected : select_chunks::kTagEnd);
  w.extend(label);
  w.extend_static(select_chunks::kOptionClose);
}

// `month` must already be clamped to 1..12. Years run from `year_range_start` up to and
// including `year_range_end`; an inverted range lists no year. Option values and labels
// are table texts and digits, which no escaping changes.
template <class W>
void select_header(std::uint8_t month, std::uint16_t year_range_start, std::uint16_t year_range_end,
                   std::uint16_t year, qovi_core::web::WebContext<W>& cx) {
  W& w = cx.writer;
  w.extend_static(select_chunks::kBeforeMonths);
  for (std::uint8_t n = 1; n <= 12; ++n) write_option(kNumberTexts[n], n == month, kMonthNames[n - 1], w);
  w.extend_static(select_chunks::kBeforeYears);
  // Counted in 32 bits so that a range ending at 65535 stops there instead of wrapping.
  for (std::uint32_t y = year_range_start; y <= year_range_end; ++y) {
    const YearText text(static_cast<std::uint16_t>(y));
    write_option(text.view(), y == year, text.view(), w);
  }
  w.extend_static(select_chunks::kClose);
}

}  // namespace qovi_ui::components::calendar::calendar::render
