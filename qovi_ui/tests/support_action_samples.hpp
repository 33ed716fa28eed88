// Every action and toggle component with each of its flags set, written one after the
// other: the components' samples that the ARIA test renders.
#pragma once

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/badge/badge_samples.hpp"
#include "qovi_ui/src/components/button/button_samples.hpp"
#include "qovi_ui/src/components/button_group/button_group_samples.hpp"
#include "qovi_ui/src/components/checkbox/checkbox_samples.hpp"
#include "qovi_ui/src/components/kbd/kbd_samples.hpp"
#include "qovi_ui/src/components/separator/separator_samples.hpp"
#include "qovi_ui/src/components/skeleton/skeleton_samples.hpp"
#include "qovi_ui/src/components/spinner/spinner_samples.hpp"
#include "qovi_ui/src/components/switch/switch_samples.hpp"
#include "qovi_ui/src/components/toggle/toggle_samples.hpp"

namespace action_samples {

template <class W>
qovi_core::RenderResult write_all(qovi_core::web::WebContext<W>& cx) {
  namespace s = qovi_ui::samples;
  QOVI_TRY(s::badge::destructive(cx));
  QOVI_TRY(s::spinner::xl(cx));
  QOVI_TRY(s::separator::vertical(cx));
  QOVI_TRY(s::skeleton::line(cx));
  QOVI_TRY(s::kbd::combination(cx));
  QOVI_TRY(s::button::all_set(cx));
  QOVI_TRY(s::button_group::vertical(cx));
  QOVI_TRY(s::toggle::disabled(cx));
  QOVI_TRY(s::switch_::disabled(cx));
  return s::checkbox::all_set(cx);
}

}  // namespace action_samples
