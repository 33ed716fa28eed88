// Value enumerations that style mobile nodes: alignments, font weight and colour.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "qovi_ui/src/mobile/enum_names.hpp"

namespace qovi_ui::mobile::modifier {

// Has the same enumerators as TextAlignment but is a separate type, so each has its own EnumNames
// entry and is named correctly in error messages.
enum class HorizontalAlignment : std::uint8_t { Leading, Center, Trailing };
enum class TextAlignment : std::uint8_t { Leading, Center, Trailing };
enum class VerticalAlignment : std::uint8_t { Top, Center, Bottom };
// Scoped enumerations let both FontWeight and Color have a `Black`; in JSON the type of the field
// being read decides which one is meant.
enum class FontWeight : std::uint8_t { Ultralight, Thin, Light, Regular, Medium, Semibold, Bold, Heavy, Black };
// `Custom` names a colour the client picks itself; it carries no value.
enum class Color : std::uint8_t {
  Primary,
  Secondary,
  Accent,
  Red,
  Green,
  Blue,
  Yellow,
  Orange,
  Purple,
  Pink,
  Gray,
  Black,
  White,
  Clear,
  Custom
};
// Modifiers a client may apply to a node; no node carries them yet.
enum class Modifier : std::uint8_t { Padding, Frame, Background, Foreground, CornerRadius, Opacity };

}  // namespace qovi_ui::mobile::modifier

namespace qovi_ui::mobile {

template <>
struct EnumNames<modifier::HorizontalAlignment> {
  // Listed in the order of the enumerators: "Trailing" is at index 2, the value of
  // `HorizontalAlignment::Trailing`. The strings are what JSON carries, so changing one changes
  // the format.
  static constexpr std::array<std::string_view, 3> names{"Leading", "Center", "Trailing"};
  static constexpr std::string_view expected = "enum HorizontalAlignment";
};
template <>
struct EnumNames<modifier::TextAlignment> {
  static constexpr std::array<std::string_view, 3> names{"Leading", "Center", "Trailing"};
  static constexpr std::string_view expected = "enum TextAlignment";
};
template <>
struct EnumNames<modifier::VerticalAlignment> {
  static constexpr std::array<std::string_view, 3> names{"Top", "Center", "Bottom"};
  static constexpr std::string_view expected = "enum VerticalAlignment";
};
template <>
struct EnumNames<modifier::FontWeight> {
  // The array size needs care when a weight is added: too many strings do not compile, but too few
  // leave empty names at the end without an error.
  static constexpr std::array<std::string_view, 9> names{"Ultralight", "Thin", "Light", "Regular", "Medium",
                                                         "Semibold",   "Bold", "Heavy", "Black"};
  static constexpr std::string_view expected = "enum FontWeight";
};
template <>
struct EnumNames<modifier::Color> {
  // A new colour needs its string at the same position as its enumerator, and the size raised from
  // 15.
  static constexpr std::array<std::string_view, 15> names{"Primary", "Secondary", "Accent", "Red",    "Green",
                                                          "Blue",    "Yellow",    "Orange", "Purple", "Pink",
                                                          "Gray",    "Black",     "White",  "Clear",  "Custom"};
  static constexpr std::string_view expected = "enum Color";
};
template <>
struct EnumNames<modifier::Modifier> {
  static constexpr std::array<std::string_view, 6> names{"Padding",    "Frame",        "Background",
                                                         "Foreground", "CornerRadius", "Opacity"};
  // The reader quotes this text when the JSON value is neither a string nor a number, as in
  // "invalid type: null, expected enum Modifier".
  static constexpr std::string_view expected = "enum Modifier";
};

}  // namespace qovi_ui::mobile
