// The inline icons of the components' samples and the catalog's pages: fixed svg markup
// copied as it stands. They are drawn after the usual glyphs but not all the same: the bold icon
// has two bowls and the centre-align icon a full-width bottom stroke, on purpose.
#pragma once

#include <string_view>

#include "qovi_core/src/shared/static_join.hpp"

namespace qovi_ui::samples::icons {

namespace detail {

using qovi_core::shared::joined;
using qovi_core::shared::Piece;

// One icon at `Size` by `Size` pixels; only the width and height change with the size.
template <Piece Size, Piece Shapes>
inline constexpr std::string_view svg =
    joined<R"(<svg xmlns="http://www.w3.org/2000/svg" width=")", Size, R"(" height=")", Size,
           R"(" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)",
           Shapes, "</svg>">;

inline constexpr Piece kBoldShapes =
    R"(<path d="M6 4h8a4 4 0 0 1 4 4 4 4 0 0 1-4 4H6z"/><path d="M6 12h9a4 4 0 0 1 4 4 4 4 0 0 1-4 4H6z"/>)";

}  // namespace detail

inline constexpr std::string_view kBold = detail::svg<"16", detail::kBoldShapes>;
inline constexpr std::string_view kBold14 = detail::svg<"14", detail::kBoldShapes>;
inline constexpr std::string_view kBold18 = detail::svg<"18", detail::kBoldShapes>;
inline constexpr std::string_view kItalic = detail::svg<
    "16", R"(<line x1="19" x2="10" y1="4" y2="4"/><line x1="14" x2="5" y1="20" y2="20"/><line x1="15" x2="9" y1="4" y2="20"/>)">;
inline constexpr std::string_view kUnderline =
    detail::svg<"16", R"(<path d="M6 4v6a6 6 0 0 0 12 0V4"/><line x1="4" x2="20" y1="20" y2="20"/>)">;
inline constexpr std::string_view kAlignLeft = detail::svg<
    "16", R"(<line x1="21" x2="3" y1="6" y2="6"/><line x1="15" x2="3" y1="12" y2="12"/><line x1="17" x2="3" y1="18" y2="18"/>)">;
inline constexpr std::string_view kAlignCentre = detail::svg<
    "16", R"(<line x1="21" x2="3" y1="6" y2="6"/><line x1="18" x2="6" y1="12" y2="12"/><line x1="21" x2="3" y1="18" y2="18"/>)">;
inline constexpr std::string_view kAlignRight = detail::svg<
    "16", R"(<line x1="21" x2="3" y1="6" y2="6"/><line x1="21" x2="9" y1="12" y2="12"/><line x1="21" x2="7" y1="18" y2="18"/>)">;
inline constexpr std::string_view kChevronDown = detail::svg<"16", R"(<path d="m6 9 6 6 6-6"/>)">;
inline constexpr std::string_view kSearch =
    detail::svg<"16", R"(<circle cx="11" cy="11" r="8"/><path d="m21 21-4.3-4.3"/>)">;

}  // namespace qovi_ui::samples::icons
