// A variant recipe assembled as data: a base class, the classes of each option of each
// axis, compound variants (classes that apply when several axes hold given options) and
// the default option of each axis. Everything is kept in fixed-capacity maps: entries
// beyond a capacity are dropped without notice.
//
//   RecipeBuilder("btn")
//       .variant("size", {{"sm", "h-8"}, {"lg", "h-10"}})
//       .default_("size", "sm")
//       .compound_variant({{"size", "lg"}, {"tone", "ghost"}}, "px-6");
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "qovi_ui/src/index_map.hpp"

namespace qovi_ui::recipe {

using TextPair = std::pair<std::string_view, std::string_view>;
using OptionMap = index_map::IndexMap<std::string_view, 8>;  // option value -> classes
using VariantMap = index_map::IndexMap<OptionMap, 8>;        // axis name -> options

struct CompoundVariant {
  index_map::IndexMap<std::string_view, 4> conditions;  // axis name -> option value
  std::string_view classes;
};

// The options in order; a repeated value replaces the earlier classes.
inline OptionMap option_map(std::span<const TextPair> options) {
  OptionMap map;
  for (const auto& [value, classes] : options) map.insert(value, classes);
  return map;
}

class RecipeBuilder {
 public:
  static constexpr std::size_t kMaxCompoundVariants = 8;

  explicit RecipeBuilder(std::string_view base = {}) : base_(base) {}

  RecipeBuilder variant(std::string_view axis, std::span<const TextPair> options) && {
    variants_.insert(axis, option_map(options));
    return std::move(*this);
  }
  RecipeBuilder variant(std::string_view axis, std::initializer_list<TextPair> options) && {
    return std::move(*this).variant(axis, std::span<const TextPair>(options.begin(), options.size()));
  }

  // `default` is a keyword, hence the underscore.
  RecipeBuilder default_(std::string_view axis, std::string_view value) && {
    defaults_.insert(axis, value);
    return std::move(*this);
  }

  RecipeBuilder compound_variant(std::span<const TextPair> conditions, std::string_view classes) && {
    if (compound_count_ == kMaxCompoundVariants) return std::move(*this);
    CompoundVariant& c = compounds_[compound_count_++];
    for (const auto& [axis, value] : conditions) c.conditions.insert(axis, value);
    c.classes = classes;
    return std::move(*this);
  }
  RecipeBuilder compound_variant(std::initializer_list<TextPair> conditions, std::string_view classes) && {
    return std::move(*this).compound_variant(std::span<const TextPair>(conditions.begin(), conditions.size()), classes);
  }

  std::string_view base() const noexcept { return base_; }
  const VariantMap& variants() const noexcept { return variants_; }
  const index_map::IndexMap<std::string_view, 8>& defaults() const noexcept { return defaults_; }
  std::span<const CompoundVariant> compound_variants() const noexcept { return {compounds_.data(), compound_count_}; }

 private:
  std::string_view base_;
  VariantMap variants_;
  std::array<CompoundVariant, kMaxCompoundVariants> compounds_{};
  std::size_t compound_count_ = 0;
  index_map::IndexMap<std::string_view, 8> defaults_;
};

}  // namespace qovi_ui::recipe
