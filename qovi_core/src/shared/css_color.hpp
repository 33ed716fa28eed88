// Whether a caller's text is a CSS colour and nothing else, so that it can be written into
// a style attribute without adding a declaration: a hex colour, rgb()/rgba()/hsl()/hsla()
// over numbers, a named colour, `transparent`, `currentColor` or `var(--name)`.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace qovi_core::shared {

namespace css_color_detail {

constexpr char lower(char c) noexcept { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
constexpr bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }
constexpr bool is_hex(char c) noexcept { return is_digit(c) || (lower(c) >= 'a' && lower(c) <= 'f'); }
constexpr bool is_space(char c) noexcept { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

constexpr bool equals_icase(std::string_view s, std::string_view lower_word) noexcept {
  if (s.size() != lower_word.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (lower(s[i]) != lower_word[i]) return false;
  return true;
}

// The named colours, in alphabetical order (looked up by binary search).
// clang-format off
inline constexpr std::array<std::string_view, 150> kNamedColors{
    "aliceblue",     "antiquewhite",     "aqua",           "aquamarine",        "azure",
    "beige",         "bisque",           "black",          "blanchedalmond",    "blue",
    "blueviolet",    "brown",            "burlywood",      "cadetblue",         "chartreuse",
    "chocolate",     "coral",            "cornflowerblue", "cornsilk",          "crimson",
    "currentcolor",  "cyan",             "darkblue",       "darkcyan",          "darkgoldenrod",
    "darkgray",      "darkgreen",        "darkgrey",       "darkkhaki",         "darkmagenta",
    "darkolivegreen", "darkorange",      "darkorchid",     "darkred",           "darksalmon",
    "darkseagreen",  "darkslateblue",    "darkslategray",  "darkslategrey",     "darkturquoise",
    "darkviolet",    "deeppink",         "deepskyblue",    "dimgray",           "dimgrey",
    "dodgerblue",    "firebrick",        "floralwhite",    "forestgreen",       "fuchsia",
    "gainsboro",     "ghostwhite",       "gold",           "goldenrod",         "gray",
    "green",         "greenyellow",      "grey",           "honeydew",          "hotpink",
    "indianred",     "indigo",           "ivory",          "khaki",             "lavender",
    "lavenderblush", "lawngreen",        "lemonchiffon",   "lightblue",         "lightcoral",
    "lightcyan",     "lightgoldenrodyellow", "lightgray",  "lightgreen",        "lightgrey",
    "lightpink",     "lightsalmon",      "lightseagreen",  "lightskyblue",      "lightslategray",
    "lightslategrey", "lightsteelblue",  "lightyellow",    "lime",              "limegreen",
    "linen",         "magenta",          "maroon",         "mediumaquamarine",  "mediumblue",
    "mediumorchid",  "mediumpurple",     "mediumseagreen", "mediumslateblue",   "mediumspringgreen",
    "mediumturquoise", "mediumvioletred", "midnightblue",  "mintcream",         "mistyrose",
    "moccasin",      "navajowhite",      "navy",           "oldlace",           "olive",
    "olivedrab",     "orange",           "orangered",      "orchid",            "palegoldenrod",
    "palegreen",     "paleturquoise",    "palevioletred",  "papayawhip",        "peachpuff",
    "peru",          "pink",             "plum",           "powderblue",        "purple",
    "rebeccapurple", "red",              "rosybrown",      "royalblue",         "saddlebrown",
    "salmon",        "sandybrown",       "seagreen",       "seashell",          "sienna",
    "silver",        "skyblue",          "slateblue",      "slategray",         "slategrey",
    "snow",          "springgreen",      "steelblue",      "tan",               "teal",
    "thistle",       "tomato",           "transparent",    "turquoise",         "violet",
    "wheat",         "white",            "whitesmoke",     "yellow",            "yellowgreen",
};
// clang-format on
static_assert(std::is_sorted(kNamedColors.begin(), kNamedColors.end()));

constexpr bool is_named(std::string_view s) noexcept {
  if (s.empty() || s.size() > 20) return false;
  std::array<char, 20> buf{};
  for (std::size_t i = 0; i < s.size(); ++i) buf[i] = lower(s[i]);
  const std::string_view key(buf.data(), s.size());
  return std::binary_search(kNamedColors.begin(), kNamedColors.end(), key);
}

// `#` and 3, 4, 6 or 8 hex digits.
constexpr bool is_hex_color(std::string_view s) noexcept {
  if (s.empty() || s[0] != '#') return false;
  const std::size_t n = s.size() - 1;
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  return std::all_of(s.begin() + 1, s.end(), is_hex);
}

// One number at `i`: an optional sign, digits with an optional fraction, then an optional
// `%` or angle unit. Advances `i`; false when there is none.
constexpr bool take_number(std::string_view s, std::size_t& i) noexcept {
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && s[i] == '%') {
    ++i;
    return true;
  }
  for (std::string_view unit : {"deg", "grad", "rad", "turn"}) {
    if (s.size() - i >= unit.size() && equals_icase(s.substr(i, unit.size()), unit)) {
      i += unit.size();
      return true;
    }
  }
  return true;
}

// rgb(), rgba(), hsl() or hsla() over three or four numbers, separated by commas, blanks
// or one slash.
constexpr bool is_color_function(std::string_view s) noexcept {
  const std::size_t open = s.find('(');
  if (open == std::string_view::npos || s.back() != ')') return false;
  const std::string_view name = s.substr(0, open);
  if (!equals_icase(name, "rgb") && !equals_icase(name, "rgba") && !equals_icase(name, "hsl") &&
      !equals_icase(name, "hsla"))
    return false;
  const std::string_view args = s.substr(open + 1, s.size() - open - 2);
  std::size_t i = 0, numbers = 0;
  for (;;) {
    while (i < args.size() && is_space(args[i])) ++i;
    if (!take_number(args, i)) return false;
    ++numbers;
    while (i < args.size() && is_space(args[i])) ++i;
    if (i == args.size()) break;
    if (args[i] == ',' || args[i] == '/') ++i;
  }
  return numbers == 3 || numbers == 4;
}

// `var(--name)`, the name of letters, digits, `-` and `_`.
constexpr bool is_variable(std::string_view s) noexcept {
  if (s.size() < 8 || !s.starts_with("var(--") || s.back() != ')') return false;
  const std::string_view name = s.substr(6, s.size() - 7);
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return is_digit(c) || (lower(c) >= 'a' && lower(c) <= 'z') || c == '-' || c == '_'; });
}

}  // namespace css_color_detail

// True when `s` is a CSS colour of the accepted forms, with no other text around it.
constexpr bool is_css_color(std::string_view s) noexcept {
  using namespace css_color_detail;
  return is_hex_color(s) || is_named(s) || is_color_function(s) || is_variable(s);
}

}  // namespace qovi_core::shared
