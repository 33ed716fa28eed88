// Test support for the catalog pages of the modal overlays (alert dialog, dialog, drawer,
// sheet): the page tests build what they expect from the components themselves, so that
// they hold what a page chooses (ids, labels, sizes, bodies, buttons) while the classes
// are held once, by the components' own tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/tests/component_page_markup.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace overlay_page {

// Expected markup handed to a component as its child, copied as it stands.
using qovi_ui::samples::Markup;

// The overlay pages' own buttons as the Button writes them: solid (the default) and outline.
inline std::string solid(std::string_view label) {
  return component_page::button(component_page::kSolidPrimary, label);
}
inline std::string outline(std::string_view label) {
  return component_page::button(component_page::kOutlinePrimary, label);
}

// The corner close button in a component's output: its only button.
inline std::string close_button(std::string_view markup) {
  const std::vector<std::string> buttons = component_page::elements(markup, "<button", "</button>");
  EXPECT_EQ(buttons.size(), 1u);
  return buttons.empty() ? std::string() : buttons.front();
}

// A page body is the same on every render and in every escape mode: none of its texts holds
// a closing script or style tag. `body` renders it in the given mode.
template <class Body>
void expect_same_bytes_in_every_escape_mode(Body body) {
  using qovi_core::web::EscapeContext;
  const std::string text = body(EscapeContext::Text);
  EXPECT_EQ(body(EscapeContext::Script), text);
  EXPECT_EQ(body(EscapeContext::Style), text);
  EXPECT_EQ(body(EscapeContext::Text), text);
}

}  // namespace overlay_page
