// Every action and toggle component with each of its flags set, written one after the
// other: the samples that the ARIA test and the browser-parse check render.
#pragma once

#include <vector>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ir/src/form_handle.hpp"
#include "qovi_ir/src/reactive.hpp"
#include "qovi_ir/src/validate.hpp"
#include "qovi_ui/src/components/badge/badge.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/button_group/button_group.hpp"
#include "qovi_ui/src/components/checkbox/checkbox.hpp"
#include "qovi_ui/src/components/kbd/kbd.hpp"
#include "qovi_ui/src/components/separator/separator.hpp"
#include "qovi_ui/src/components/skeleton/skeleton.hpp"
#include "qovi_ui/src/components/spinner/spinner.hpp"
#include "qovi_ui/src/components/switch/switch.hpp"
#include "qovi_ui/src/components/toggle/toggle.hpp"

namespace action_samples {

namespace badge = qovi_ui::badge;
namespace button = qovi_ui::button;
namespace group = qovi_ui::button_group;
namespace checkbox = qovi_ui::checkbox;
namespace kbd = qovi_ui::kbd;
namespace separator = qovi_ui::separator;
namespace skeleton = qovi_ui::skeleton;
namespace spinner = qovi_ui::spinner;
namespace switch_ = qovi_ui::switch_;
namespace toggle = qovi_ui::toggle;
using qovi_ir::reactive::Binding;
using qovi_ir::reactive::ReactiveAttr;

template <class W>
qovi_core::RenderResult write_all(qovi_core::web::WebContext<W>& cx) {
  QOVI_TRY((badge::Badge{.variant = badge::BadgeVariant::Destructive, .class_ = "ml-1", .children = "3 & more"}.render(cx)));
  QOVI_TRY((spinner::Spinner{.size = spinner::SpinnerSize::Xl, .class_ = "text-primary", .id = "spinner-1"}.render(cx)));
  QOVI_TRY((separator::Separator{.orientation = separator::SeparatorOrientation::Vertical, .decorative = false}.render(cx)));
  QOVI_TRY((skeleton::Skeleton{.class_ = "h-4 w-[250px]", .id = "skeleton-1"}.render(cx)));
  QOVI_TRY((kbd::KbdGroup{.children = [](auto& c) -> qovi_core::RenderResult {
              QOVI_TRY((kbd::Kbd{.children = "Ctrl"}.render(c)));
              c.text("+");
              return kbd::Kbd{.class_ = "px-2", .children = "<"}.render(c);
            }}.render(cx)));
  QOVI_TRY((button::Button{.size = button::ButtonSize::Lg,
                           .color = button::ButtonColor::Destructive,
                           .variant = button::ButtonVariant::Outline,
                           .radius = button::ButtonRadius::Full,
                           .button_type = button::ButtonType::Submit,
                           .class_ = "w-full",
                           .id = "button-1",
                           .disabled = ReactiveAttr<bool>::bound(Binding::field("email", "invalid"), true),
                           .loading = ReactiveAttr<bool>::bound(
                               Binding::And{Binding::form_state("isSubmitting"), Binding::form_state("isValid")}, true),
                           .on_click = R"(save("draft"))",
                           .on_blur = "blur()",
                           .on_focus = "focus()",
                           .children = "Save & <close>"}
                .render(cx)));
  QOVI_TRY((group::ButtonGroup{.orientation = group::ButtonGroupOrientation::Vertical,
                               .class_ = "mt-2",
                               .id = "group-1",
                               .children = [](auto& c) -> qovi_core::RenderResult {
                                 QOVI_TRY((group::ButtonGroupText{.class_ = "w-20", .id = "text-1", .children = "https://"}.render(c)));
                                 QOVI_TRY((group::ButtonGroupSeparator{.orientation = group::ButtonGroupOrientation::Horizontal,
                                                                       .id = "sep-1"}
                                               .render(c)));
                                 return button::Button{.size = button::ButtonSize::IconSm, .children = "+"}.render(c);
                               }}
                .render(cx)));
  QOVI_TRY((toggle::Toggle{.pressed = true,
                           .disabled = true,
                           .variant = toggle::ToggleVariant::Outline,
                           .size = toggle::ToggleSize::Lg,
                           .aria_label = "Toggle bold",
                           .class_ = "ml-1",
                           .children = "B"}
                .render(cx)));
  QOVI_TRY((switch_::Switch{.checked = true,
                            .disabled = true,
                            .size = switch_::SwitchSize::Sm,
                            .id = "switch-1",
                            .name = "notify",
                            .aria_label = "Notifications",
                            .class_ = "ml-1"}
                .render(cx)));
  std::vector<qovi_ir::validate::ValidationRule> rules;
  rules.push_back(qovi_ir::validate::ValidationRule::Required{"Please accept the \"terms\""});
  return checkbox::Checkbox{
      .state = checkbox::CheckboxState::Checked,
      .disabled = ReactiveAttr<bool>::bound(Binding::field("plan", "empty"), true),
      .aria_invalid = ReactiveAttr<bool>::bound(Binding::Not{Binding::field("terms", "valid")}, true),
      .required = true,
      .size = checkbox::CheckboxSize::Lg,
      .color = checkbox::CheckboxColor::Success,
      .icon = checkbox::CheckboxIcon::Dot,
      .id = "terms",
      .value = "yes",
      .aria_label = "Accept the terms",
      .aria_describedby = "terms-help",
      .class_ = "ml-1",
      .registration = qovi_ir::form_handle::FieldRegistration{std::move(rules), "terms", "terms",
                                                              qovi_ir::form_handle::ValidateOn::Change}}
      .render(cx);
}

}  // namespace action_samples
