// Test support for recipes: one reported axis checked against its name, type name and
// default in one call.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "qovi_ui/src/variant_spec.hpp"

namespace recipe_test {

struct Axis {
  std::string_view name, type_name, default_label, default_value;
  bool uses_default;
};

inline void expect_axis(const qovi_ui::variant_spec::VariantDimension& d, const Axis& a) {
  EXPECT_EQ(d.name, a.name);
  EXPECT_EQ(d.type_name, a.type_name) << a.name;
  EXPECT_EQ(d.default_label, a.default_label) << a.name;
  EXPECT_EQ(d.default_value, a.default_value) << a.name;
  EXPECT_EQ(d.uses_default, a.uses_default) << a.name;
}

}  // namespace recipe_test
