// The static icon record: an icon's inner SVG markup and the presentation attributes it
// may carry. Records are read-only data shared for the whole run; an `Icon` refers to one.
#pragma once

#include <optional>
#include <string_view>

namespace qovi_ui::icon {

struct IconData {
  std::string_view inner{};  // the child elements, written unchanged
  std::optional<std::string_view> view_box{};
  std::optional<std::string_view> fill{};
  std::optional<std::string_view> stroke{};
  std::optional<std::string_view> stroke_width{};
  std::optional<std::string_view> stroke_linecap{};
  std::optional<std::string_view> stroke_linejoin{};
  std::optional<std::string_view> width{};  // never written: the size comes from IconSize
  std::optional<std::string_view> height{};
};

// No shapes, the usual view box, every other field absent.
inline constexpr IconData EMPTY_ICON{.view_box = "0 0 24 24"};

}  // namespace qovi_ui::icon
