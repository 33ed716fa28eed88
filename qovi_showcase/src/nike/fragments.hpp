// Markup pieces that several sportswear renders share.
#pragma once

#include <string_view>

namespace qovi_showcase::nike {

// The star of the rating summary and of the review cards: filled, and outlined.
inline constexpr std::string_view kStarFilled =
    R"(<svg viewBox="0 0 24 24" width="16" height="16" fill="#111"><path d="M12 1.5l2.5 7.1 7.5.2-6 4.5 2.2 7.2-6.2-4.3-6.2 4.3 2.2-7.2-6-4.5 7.5-.2z"/></svg>)";
inline constexpr std::string_view kStarOutline =
    R"(<svg viewBox="0 0 24 24" width="16" height="16" fill="none" stroke="#111" stroke-width="1.5"><path d="M12 1.5l2.5 7.1 7.5.2-6 4.5 2.2 7.2-6.2-4.3-6.2 4.3 2.2-7.2-6-4.5 7.5-.2z"/></svg>)";

}  // namespace qovi_showcase::nike
