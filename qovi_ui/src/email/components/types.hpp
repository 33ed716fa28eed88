// Value types shared by the e-mail components.
#pragma once

#include <cstdint>
#include <string>

namespace qovi_ui::email::components::types {

// Padding in pixels, written as one CSS declaration.
struct EmailPadding {
  std::uint16_t top = 0;
  std::uint16_t right = 0;
  std::uint16_t bottom = 0;
  std::uint16_t left = 0;

  // "padding: 10px 20px 10px 20px;"
  std::string to_style() const {
    std::string out = "padding: ";
    for (std::uint16_t side : {top, right, bottom, left}) {
      out += std::to_string(side);
      out += "px ";
    }
    out.back() = ';';  // the last side ends the declaration instead of a space
    return out;
  }
};

}  // namespace qovi_ui::email::components::types
