// The skeleton: an empty, pulsing placeholder block; its size and shape come from the
// caller's class.
//
// Example:
//   return Skeleton{.class_ = "h-4 w-[250px]"}.render(cx);
#pragma once

#include <optional>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/class_list.hpp"
#include "qovi_core/src/shared/static_join.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_ui::skeleton {

inline constexpr std::string_view kBaseClass = "animate-pulse rounded-md bg-muted";

struct Skeleton {
  std::optional<std::string_view> class_{};
  std::optional<std::string_view> id{};  // written when present, even empty

  template <class W>
  qovi_core::RenderResult render(qovi_core::web::WebContext<W>& cx) const {
    cx.chunk(qovi_core::shared::joined<R"(<div data-slot="skeleton" class=")", qovi_core::shared::piece<kBaseClass>>);
    cx.user_class(class_);
    cx.chunk(R"(")");
    cx.attr_if("id", id);
    cx.chunk("></div>");
    return {};
  }
};

}  // namespace qovi_ui::skeleton
