// Shared pieces of the overlay tests: the dialog's portal, the end of a modal panel's
// opening tag, the corner close button's icon, class attributes and hostile texts.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "qovi_ui/src/variant_spec.hpp"
#include "qovi_ui/tests/overlay_class_texts.hpp"

namespace overlay_test {

// The screen-reader label and the X icon of every corner close button, then its end.
inline constexpr std::string_view kCloseRest =
    R"(><span class="sr-only">Close</span><svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" )"
    R"(viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" )"
    R"(stroke-linejoin="round"><line x1="18" y1="6" x2="6" y2="18"/><line x1="6" y1="6" x2="18" y2="18"/></svg></button>)";

// ` class="a b c"` from its parts, joined by single spaces; empty parts are left out.
inline std::string cls(std::string_view a, std::string_view b = {}, std::string_view c = {}, std::string_view d = {}) {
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

// The dialog's portal, closed and hidden, with its overlay: the dialog's, the alert
// dialog's and the sheet's panels follow it.
inline const std::string kDialogPortal =
    R"(<div data-dialog-portal="" data-state="closed" style="display: none;"><div data-dialog-overlay="")" +
    cls(overlay_class_texts::kDialogOverlay) + R"( aria-hidden="true"></div>)";

// The end of a dialog, sheet or drawer panel's opening tag, after its class.
inline constexpr std::string_view kModalAttrs = R"( role="dialog" aria-modal="true" tabindex="-1">)";

// A text that would break the markup if written unescaped, and its two escaped forms.
inline constexpr std::string_view kHostile = R"(x" onclick='y' <b>&amp;)";
inline constexpr std::string_view kHostileText = R"(x" onclick='y' &lt;b&gt;&amp;amp;)";
inline constexpr std::string_view kHostileAttr = R"(x&quot; onclick=&#39;y&#39; &lt;b&gt;&amp;amp;)";

// A size axis as a recipe reports it: name "size", the given type, the options in order
// (label, value, classes), the default Md, and whether the recipe leaves the size unset.
inline void expect_size_axis(const qovi_ui::variant_spec::VariantDimension& d, std::string_view type_name,
                             const std::array<std::array<std::string_view, 3>, 5>& options, bool uses_default) {
  EXPECT_EQ(d.name, "size");
  EXPECT_EQ(d.type_name, type_name);
  EXPECT_EQ(d.default_label, "Md");
  EXPECT_EQ(d.default_value, "md");
  EXPECT_EQ(d.uses_default, uses_default);
  ASSERT_EQ(d.options.size(), options.size());
  for (std::size_t i = 0; i < options.size(); ++i) {
    EXPECT_EQ(d.options[i].label, options[i][0]) << i;
    EXPECT_EQ(d.options[i].value, options[i][1]) << i;
    EXPECT_EQ(d.options[i].classes, options[i][2]) << i;
  }
}

}  // namespace overlay_test
