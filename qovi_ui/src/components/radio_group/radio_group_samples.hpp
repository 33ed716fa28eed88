// The radio group's sample.
#pragma once

#include <string_view>
#include <utility>

#include "qovi_ui/src/components/label/label.hpp"
#include "qovi_ui/src/components/radio_group/radio_group.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::radio_group {

using namespace qovi_ui::radio_group;
using qovi_ui::label::Label;

// A required, horizontal choice of plan, each item with its label; "pro" checked.
template <class W>
RenderResult plan(WebContext<W>& cx) {
  auto items = [](WebContext<W>& c) -> RenderResult {
    // Each pair deduces to two const char* members, which gives the braced list the single element
    // type it needs.
    for (auto [value, text] : {std::pair{"free", "Free"}, std::pair{"pro", "Pro"}}) {
      // The std::string_view wrapper compares the characters; comparing the bare pointers would
      // compare addresses.
      const std::string_view id = std::string_view(value) == "free" ? "plan-free" : "plan-pro";
      // The group's value checks no item, so this flag has to pick "pro" itself and agree with the
      // value given below.
      QOVI_TRY(
          (RadioGroupItem{.value = value, .name = "plan", .id = id, .checked = std::string_view(value) == "pro"}.render(
              c)));
      // Uses the same id as the radio button, so clicking the text selects that item.
      QOVI_TRY((Label{.text = text, .html_for = id}.render(c)));
    }
    return {};
  };
  return RadioGroup<decltype(items)>{.name = "plan",
                                     .value = "pro",
                                     .orientation = RadioGroupOrientation::Horizontal,
                                     .required = true,
                                     .aria_label = "Plan",
                                     .children = items}
      .render(cx);
}

QOVI_UI_SAMPLES(plan);

}  // namespace qovi_ui::samples::radio_group
