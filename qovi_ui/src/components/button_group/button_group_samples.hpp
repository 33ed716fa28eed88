// The button group's sample.
#pragma once

#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/button_group/button_group.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::button_group {

using namespace qovi_ui::button_group;

// A vertical group of a text, a horizontal separator and a small icon button.
template <class W>
RenderResult vertical(WebContext<W>& cx) {
  return ButtonGroup{
      .orientation = ButtonGroupOrientation::Vertical,
      .class_ = "mt-2",
      .id = "group-1",
      .children = [](auto& c) -> RenderResult {
        QOVI_TRY((ButtonGroupText<>{.class_ = "w-20", .id = "text-1", .children = "https://"}.render(c)));
        QOVI_TRY((ButtonGroupSeparator{.orientation = ButtonGroupOrientation::Horizontal, .id = "sep-1"}.render(c)));
        return qovi_ui::button::Button<>{.size = qovi_ui::button::ButtonSize::IconSm, .children = "+"}.render(c);
      }}
      .render(cx);
}

QOVI_UI_SAMPLES(vertical);

}  // namespace qovi_ui::samples::button_group
