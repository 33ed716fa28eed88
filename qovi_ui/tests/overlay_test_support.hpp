// Shared pieces of the overlay tests: the corner close button's icon, class attributes and
// hostile texts.
#pragma once

#include <string>
#include <string_view>

namespace overlay_test {

// The screen-reader label and the X icon of every corner close button, then its end.
inline constexpr std::string_view kCloseRest =
    R"(><span class="sr-only">Close</span><svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" )"
    R"(viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" )"
    R"(stroke-linejoin="round"><line x1="18" y1="6" x2="6" y2="18"/><line x1="6" y1="6" x2="18" y2="18"/></svg></button>)";

// ` class="a b c"` from its parts, joined by single spaces; empty parts are left out.
inline std::string cls(std::string_view a, std::string_view b = {}, std::string_view c = {},
                       std::string_view d = {}) {
  std::string out = R"( class=")";
  bool first = true;
  for (std::string_view part : {a, b, c, d}) {
    if (part.empty()) continue;
    if (!first) out += ' ';
    out += part;
    first = false;
  }
  return out + '"';
}

// A text that would break the markup if written unescaped, and its two escaped forms.
inline constexpr std::string_view kHostile = R"(x" onclick='y' <b>&amp;)";
inline constexpr std::string_view kHostileText = R"(x" onclick='y' &lt;b&gt;&amp;amp;)";
inline constexpr std::string_view kHostileAttr = R"(x&quot; onclick=&#39;y&#39; &lt;b&gt;&amp;amp;)";

}  // namespace overlay_test
