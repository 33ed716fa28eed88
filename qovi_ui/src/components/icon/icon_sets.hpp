// The two icon sets carried as data: the Lucide icons and the brand logos, generated at
// build time from their npm packages (qovi_ui/icons) into static, sorted tables.
//
//   Icon{.icon = lucide::find("ChevronDown"), .size = IconSize::Sm}
//   Icon{.icon = brands::find("github")}
//
// `find` gives nullptr for a name the set does not have: check it before drawing a name
// that is not fixed in the program.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "qovi_ui/src/components/icon/icon_data.hpp"

namespace qovi_ui::icon {

struct NamedIcon {
  std::string_view name;  // the file name in its package, without ".svg"
  icon::IconData icon;
};

namespace lucide {

// Every Lucide icon, sorted by name.
std::span<const NamedIcon> all() noexcept;

// The icon of that name, or nullptr. Names are exact and case-sensitive, either as the
// package's file names ("chevron-down", "grid-2x2") or as Lucide's PascalCase component
// names ("ChevronDown", "Grid2x2").
const icon::IconData* find(std::string_view name) noexcept;

namespace detail {
struct PascalName {
  std::string_view name;
  std::uint16_t index;  // into all()
};
std::span<const PascalName> pascal_names() noexcept;  // sorted by name
}  // namespace detail
using detail::PascalName;

}  // namespace lucide

namespace brands {

// Every brand logo, sorted by its slug.
std::span<const NamedIcon> all() noexcept;

// The logo of that slug ("github", "google"), or nullptr. Exact and case-sensitive.
const icon::IconData* find(std::string_view slug) noexcept;

}  // namespace brands

}  // namespace qovi_ui::icon
