// The select's size axis: `SelectSize`, a separate enumeration over the text input's
// size rows (same labels, values and classes), and `SelectRecipe`, which reports it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "qovi_ui/src/components/input/recipe.hpp"
#include "qovi_ui/src/variant_spec.hpp"

namespace qovi_ui::components::select::recipe {

using qovi_ui::variant_spec::VariantDimension;

enum class SelectSize : std::uint8_t { Sm, Default, Lg };

// The class part of a size; an absent size is `Default`.
constexpr std::string_view size_class(std::optional<SelectSize> size) noexcept {
  return input::recipe::control_size_class(size);
}

struct SelectRecipe {
  std::optional<SelectSize> size{};

  std::vector<VariantDimension> variant_metadata() const {
    return {input::recipe::control_size_dimension("SelectSize", !size.has_value())};
  }
};
static_assert(qovi_ui::variant_spec::ComponentSpec<SelectRecipe>);

}  // namespace qovi_ui::components::select::recipe
