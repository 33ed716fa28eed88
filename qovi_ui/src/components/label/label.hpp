// The label: the caption of a form control, tied to it by `for` naming the control's id.
// Its base class dims it inside a disabled styling group and after a disabled peer.
//
// Example:
//   return Label{.text = "Email", .html_for = "email"}.render(cx);
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_ui::label {

inline constexpr std::string_view kBaseClass =
    R"(flex items-center gap-2 text-sm leading-none font-medium text-foreground select-none group-data-[disabled=true]:pointer-events-none group-data-[disabled=true]:opacity-50 peer-disabled:cursor-not-allowed peer-disabled:opacity-50)";

struct Label {
  std::string_view text{};                     // text-escaped in the context's escape mode
  std::optional<std::string_view> html_for{};  // written as `for`
  std::optional<std::string_view> id{};
  std::optional<std::string_view> class_{};

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    qovi_core::shared::ClassParts<2> classes;
    classes.add(kBaseClass).add_user(class_);
    cx.chunk("<label");
    cx.classes(classes);
    cx.attr_if("for", html_for);
    cx.attr_if("id", id);
    cx.chunk(R"( data-slot="label">)");
    cx.text(text);
    cx.chunk("</label>");
    return {};
  }
};

}  // namespace qovi_ui::label
