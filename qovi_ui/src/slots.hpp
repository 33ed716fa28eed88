// A multi-part (slot) recipe assembled as data: each slot has a base class and its own
// variant axes. The builder starts with one slot; `slot` finishes the current one and
// starts the next; `build` finishes the last and returns them all.
//
//   SlotBuilder("root", "flex").variant("size", {{"sm", "gap-1"}}).slot("label", "text-sm").build();
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "qovi_ui/src/index_map.hpp"
#include "qovi_ui/src/recipe.hpp"

namespace qovi_ui::slots {

struct SlotDefinition {
  std::string_view base;
  recipe::VariantMap variants;
};

using SlotMap = index_map::IndexMap<SlotDefinition, 8>;  // slot name -> definition

class SlotBuilder {
 public:
  SlotBuilder(std::string_view name, std::string_view base) : current_name_(name), current_{base, {}} {}

  // Adds an axis to the slot under construction, as RecipeBuilder::variant does.
  SlotBuilder variant(std::string_view axis, std::span<const recipe::TextPair> options) && {
    current_.variants.insert(axis, recipe::option_map(options));
    return std::move(*this);
  }
  SlotBuilder variant(std::string_view axis, std::initializer_list<recipe::TextPair> options) && {
    return std::move(*this).variant(axis, std::span<const recipe::TextPair>(options.begin(), options.size()));
  }

  // Files the slot under construction (replacing one of the same name) and starts a new one.
  SlotBuilder slot(std::string_view name, std::string_view base) && {
    slots_.insert(current_name_, std::move(current_));
    current_name_ = name;
    current_ = SlotDefinition{base, {}};
    return std::move(*this);
  }

  SlotMap build() && {
    slots_.insert(current_name_, std::move(current_));
    return std::move(slots_);
  }

 private:
  SlotMap slots_;
  std::string_view current_name_;
  SlotDefinition current_;
};

}  // namespace qovi_ui::slots
