// The toggle's samples: off, pressed, and disabled with every prop set; the catalog page's
// rows of icon and text toggles.
#pragma once

#include "qovi_ui/src/components/sample_icons.hpp"
#include "qovi_ui/src/components/samples.hpp"
#include "qovi_ui/src/components/toggle/toggle.hpp"

namespace qovi_ui::samples::toggle {

using namespace qovi_ui::toggle;

// Off at load.
template <class W>
RenderResult off(WebContext<W>& cx) {
  return Toggle<>{.aria_label = "Toggle bold", .children = "B"}.render(cx);
}

// Pressed at load.
template <class W>
RenderResult pressed(WebContext<W>& cx) {
  return Toggle<>{.pressed = true, .aria_label = "Toggle italic", .children = "I"}.render(cx);
}

// Pressed and disabled, outlined and large, with a class of the caller's.
template <class W>
RenderResult disabled(WebContext<W>& cx) {
  return Toggle<>{.pressed = true,
                  .disabled = true,
                  .variant = ToggleVariant::Outline,
                  .size = ToggleSize::Lg,
                  .aria_label = "Toggle bold",
                  .class_ = "ml-1",
                  .children = "B"}
      .render(cx);
}

namespace detail {

using IconToggle = Toggle<Markup>;
using WordToggle = Toggle<std::string_view>;

}  // namespace detail

// Bold, italic and underline toggles with their icons.
template <class W>
RenderResult formatting(WebContext<W>& cx) {
  QOVI_TRY((detail::IconToggle{.aria_label = "Toggle bold", .children = {icons::kBold}}.render(cx)));
  QOVI_TRY((detail::IconToggle{.aria_label = "Toggle italic", .children = {icons::kItalic}}.render(cx)));
  return detail::IconToggle{.aria_label = "Toggle underline", .children = {icons::kUnderline}}.render(cx);
}

// A bold icon toggle pressed at load.
template <class W>
RenderResult pressed_icon(WebContext<W>& cx) {
  return detail::IconToggle{.pressed = true, .aria_label = "Toggle bold", .children = {icons::kBold}}.render(cx);
}

// Outlined icon toggles, off and pressed.
template <class W>
RenderResult outline(WebContext<W>& cx) {
  QOVI_TRY((detail::IconToggle{.variant = ToggleVariant::Outline, .aria_label = "Toggle bold", .children = {icons::kBold}}
                .render(cx)));
  return detail::IconToggle{.pressed = true,
                            .variant = ToggleVariant::Outline,
                            .aria_label = "Toggle italic",
                            .children = {icons::kItalic}}
      .render(cx);
}

// The three sizes; the bold icon grows with the toggle: 14, 16 and 18 pixels.
template <class W>
RenderResult sizes(WebContext<W>& cx) {
  QOVI_TRY((
      detail::IconToggle{.size = ToggleSize::Sm, .aria_label = "Small toggle", .children = {icons::kBold14}}.render(cx)));
  QOVI_TRY(
      (detail::IconToggle{.size = ToggleSize::Default, .aria_label = "Default toggle", .children = {icons::kBold}}.render(
          cx)));
  return detail::IconToggle{.size = ToggleSize::Lg, .aria_label = "Large toggle", .children = {icons::kBold18}}.render(cx);
}

// Toggles with a word: plain and outlined.
template <class W>
RenderResult words(WebContext<W>& cx) {
  QOVI_TRY((detail::WordToggle{.aria_label = "Toggle bold", .children = "Bold"}.render(cx)));
  return detail::WordToggle{.variant = ToggleVariant::Outline, .aria_label = "Toggle italic", .children = "Italic"}.render(
      cx);
}

// Disabled icon toggles, off and pressed.
template <class W>
RenderResult disabled_icons(WebContext<W>& cx) {
  QOVI_TRY((detail::IconToggle{.disabled = true, .aria_label = "Disabled toggle", .children = {icons::kBold}}.render(cx)));
  return detail::IconToggle{.pressed = true,
                            .disabled = true,
                            .aria_label = "Disabled pressed toggle",
                            .children = {icons::kBold}}
      .render(cx);
}

QOVI_UI_SAMPLES(off, pressed, disabled, formatting, pressed_icon, outline, sizes, words, disabled_icons);

}  // namespace qovi_ui::samples::toggle
