// The avatar's samples: a picture with initials to fall back on, a picture alone,
// initials alone, and hostile texts in every value.
#pragma once

#include "qovi_ui/src/components/avatar/avatar.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::avatar::samples {

using namespace qovi_ui::components::avatar::avatar;
using qovi_core::RenderResult;
using qovi_core::web::WebContext;

inline constexpr std::string_view kHostile = R"(x"><script>alert('1')</script><b a='&')";

// A picture, and the initials shown until it loads or when it fails.
template <class W>
RenderResult image(WebContext<W>& cx) {
  return Avatar<>{.image = AvatarImage{.src = "/a.png", .alt = "Ada"}, .fallback = AvatarFallback{.children = "AB"}}
      .render(cx);
}

// A picture with nothing to fall back on.
template <class W>
RenderResult image_only(WebContext<W>& cx) {
  return Avatar<>{.image = AvatarImage{.src = "/d.png", .alt = "Dan"}}.render(cx);
}

// Initials only, in a large square.
template <class W>
RenderResult fallback(WebContext<W>& cx) {
  return Avatar<NoImage>{.fallback = AvatarFallback{.children = "CD"}, .size = AvatarSize::Lg,
                         .shape = AvatarShape::Square}
      .render(cx);
}

// Hostile texts as picture address, alternative text and initials; then an avatar with
// an empty fallback.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  QOVI_TRY((Avatar<>{.image = AvatarImage{.src = kHostile, .alt = kHostile},
                     .fallback = AvatarFallback{.children = kHostile},
                     .shape = AvatarShape::Square}
                .render(cx)));
  return Avatar<NoImage>{.fallback = AvatarFallback{}}.render(cx);
}

using Buf = qovi_core::shared::ByteBuf;
inline constexpr Sample kSamples[] = {
    {"image", image<Buf>},
    {"image-only", image_only<Buf>},
    {"fallback", fallback<Buf>},
    {"hostile", hostile<Buf>},
};

}  // namespace qovi_ui::avatar::samples
