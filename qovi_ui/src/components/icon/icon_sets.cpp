// Lookups in the generated icon tables: binary searches over names sorted at build time.
#include "qovi_ui/src/components/icon/icon_sets.hpp"

#include <algorithm>

namespace qovi_ui::icon {

namespace {

// Reads nothing but `name`, so it serves both row types. The rows must be in ascending order of
// name.
template <class Row>
const Row* find_sorted(std::span<const Row> rows, std::string_view name) noexcept {
  const auto it =
      std::lower_bound(rows.begin(), rows.end(), name, [](const Row& row, std::string_view n) { return row.name < n; });
  // The search stops at the first name not less than the wanted one, which may be the end or a
  // different name, so both are checked, the end first.
  return it != rows.end() && it->name == name ? &*it : nullptr;
}

}  // namespace

const icon::IconData* lucide::find(std::string_view name) noexcept {
  if (const NamedIcon* hit = find_sorted(all(), name)) return &hit->icon;
  // A PascalCase hit holds a position in `all()`, so both spellings give the same record.
  if (const PascalName* hit = find_sorted(detail::pascal_names(), name)) return &all()[hit->index].icon;
  return nullptr;
}

const icon::IconData* brands::find(std::string_view slug) noexcept {
  const NamedIcon* hit = find_sorted(all(), slug);
  return hit ? &hit->icon : nullptr;
}

}  // namespace qovi_ui::icon
