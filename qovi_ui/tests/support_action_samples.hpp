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

using qovi_ir::reactive::Binding;
using qovi_ir::reactive::ReactiveAttr;

template <class W>
qovi_core::RenderResult write_all(qovi_core::web::WebContext<W>& cx) {
  QOVI_TRY((qovi_ui::badge::Badge{.variant = qovi_ui::badge::BadgeVariant::Destructive, .class_ = "ml-1", .children = "3 & more"}.render(cx)));
  QOVI_TRY((qovi_ui::spinner::Spinner{.size = qovi_ui::spinner::SpinnerSize::Xl, .class_ = "text-primary", .id = "spinner-1"}.render(cx)));
  QOVI_TRY((qovi_ui::separator::Separator{.orientation = qovi_ui::separator::SeparatorOrientation::Vertical, .decorative = false}.render(cx)));
  QOVI_TRY((qovi_ui::skeleton::Skeleton{.class_ = "h-4 w-[250px]", .id = "skeleton-1"}.render(cx)));
  QOVI_TRY((qovi_ui::kbd::KbdGroup{.children = [](auto& c) -> qovi_core::RenderResult {
              QOVI_TRY((qovi_ui::kbd::Kbd{.children = "Ctrl"}.render(c)));
              c.text("+");
              return qovi_ui::kbd::Kbd{.class_ = "px-2", .children = "<"}.render(c);
            }}.render(cx)));
  QOVI_TRY((qovi_ui::button::Button{.size = qovi_ui::button::ButtonSize::Lg,
                           .color = qovi_ui::button::ButtonColor::Destructive,
                           .variant = qovi_ui::button::ButtonVariant::Outline,
                           .radius = qovi_ui::button::ButtonRadius::Full,
                           .button_type = qovi_ui::button::ButtonType::Submit,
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
  QOVI_TRY((qovi_ui::button_group::ButtonGroup{.orientation = qovi_ui::button_group::ButtonGroupOrientation::Vertical,
                               .class_ = "mt-2",
                               .id = "group-1",
                               .children = [](auto& c) -> qovi_core::RenderResult {
                                 QOVI_TRY((qovi_ui::button_group::ButtonGroupText{.class_ = "w-20", .id = "text-1", .children = "https://"}.render(c)));
                                 QOVI_TRY((qovi_ui::button_group::ButtonGroupSeparator{.orientation = qovi_ui::button_group::ButtonGroupOrientation::Horizontal,
                                                                       .id = "sep-1"}
                                               .render(c)));
                                 return qovi_ui::button::Button{.size = qovi_ui::button::ButtonSize::IconSm, .children = "+"}.render(c);
                               }}
                .render(cx)));
  QOVI_TRY((qovi_ui::toggle::Toggle{.pressed = true,
                           .disabled = true,
                           .variant = qovi_ui::toggle::ToggleVariant::Outline,
                           .size = qovi_ui::toggle::ToggleSize::Lg,
                           .aria_label = "Toggle bold",
                           .class_ = "ml-1",
                           .children = "B"}
                .render(cx)));
  QOVI_TRY((qovi_ui::switch_::Switch{.checked = true,
                            .disabled = true,
                            .size = qovi_ui::switch_::SwitchSize::Sm,
                            .id = "switch-1",
                            .name = "notify",
                            .aria_label = "Notifications",
                            .class_ = "ml-1"}
                .render(cx)));
  std::vector<qovi_ir::validate::ValidationRule> rules;
  rules.push_back(qovi_ir::validate::ValidationRule::Required{"Please accept the \"terms\""});
  return qovi_ui::checkbox::Checkbox{
      .state = qovi_ui::checkbox::CheckboxState::Checked,
      .disabled = ReactiveAttr<bool>::bound(Binding::field("plan", "empty"), true),
      .aria_invalid = ReactiveAttr<bool>::bound(Binding::Not{Binding::field("terms", "valid")}, true),
      .required = true,
      .size = qovi_ui::checkbox::CheckboxSize::Lg,
      .color = qovi_ui::checkbox::CheckboxColor::Success,
      .icon = qovi_ui::checkbox::CheckboxIcon::Dot,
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
