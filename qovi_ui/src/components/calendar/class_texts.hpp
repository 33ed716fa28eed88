// The fixed class texts of the calendar's markup.
#pragma once

#include <string_view>

#include "qovi_core/src/shared/escape.hpp"

namespace qovi_ui::components::calendar::calendar::classes {

using qovi_core::shared::escapes_to_itself;

inline constexpr std::string_view kRootClass = "w-fit p-3";
inline constexpr std::string_view kWeekdayRowClass = "grid grid-cols-7 text-muted-foreground text-xs text-center mb-1";
inline constexpr std::string_view kWeekdayLabelClass = "py-1";
// Uses the same seven columns as the weekday row, which keeps each label above its days.
inline constexpr std::string_view kGridClass = "grid grid-cols-7";
// Base of every day button, outside cells included; state classes are appended after it.
inline constexpr std::string_view kDayCellClass = "size-9 rounded-md text-sm inline-flex items-center justify-center cursor-pointer hover:bg-accent hover:text-accent-foreground transition-colors focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring";
inline constexpr std::string_view kOutsideClass = "text-muted-foreground opacity-50";
// A day that is both range start and range end counts as selected and gets this text, so neither
// side loses its rounding.
inline constexpr std::string_view kSelectedClass = "bg-primary text-primary-foreground hover:bg-primary/90";
inline constexpr std::string_view kRangeStartClass = "bg-primary text-primary-foreground rounded-r-none";
inline constexpr std::string_view kRangeEndClass = "bg-primary text-primary-foreground rounded-l-none";
// Applies strictly between the ends: a range of 18 to 25 gives it to 19 through 24.
inline constexpr std::string_view kInRangeClass = "bg-accent text-accent-foreground rounded-none";
// Lowest in precedence: a selected or in-range today shows that state's class instead.
inline constexpr std::string_view kTodayClass = "bg-accent text-accent-foreground font-semibold";
// Added after the state class, not in place of it, so a disabled today carries both.
inline constexpr std::string_view kDisabledClass = "text-muted-foreground opacity-50 cursor-not-allowed hover:bg-transparent";
inline constexpr std::string_view kHeaderRowClass = "flex items-center justify-between mb-2";
inline constexpr std::string_view kSelectClass = "text-sm font-medium bg-transparent border border-input rounded-md px-2 py-0.5 cursor-pointer hover:bg-accent focus-visible:outline-none focus-visible:ring-2 focus-visible:ring-ring";
inline constexpr std::string_view kNavButtonClass = "size-7 inline-flex items-center justify-center border border-input rounded-md hover:bg-accent hover:text-accent-foreground transition-colors";
inline constexpr std::string_view kHeadingClass = "text-sm font-medium";

// Class texts pass through attribute escaping unchanged, so chunks may hold them as they stand.
static_assert(escapes_to_itself(kRootClass) && escapes_to_itself(kWeekdayRowClass) &&
              escapes_to_itself(kWeekdayLabelClass) && escapes_to_itself(kGridClass) &&
              escapes_to_itself(kDayCellClass) && escapes_to_itself(kOutsideClass) &&
              escapes_to_itself(kSelectedClass) && escapes_to_itself(kRangeStartClass) &&
              escapes_to_itself(kRangeEndClass) && escapes_to_itself(kInRangeClass) &&
              escapes_to_itself(kTodayClass) && escapes_to_itself(kDisabledClass) &&
              escapes_to_itself(kHeaderRowClass) && escapes_to_itself(kSelectClass) &&
              escapes_to_itself(kNavButtonClass) && escapes_to_itself(kHeadingClass));

}  // namespace qovi_ui::components::calendar::calendar::classes
