// The avatar's samples: a picture with initials to fall back on, a picture alone,
// initials alone, and hostile texts in every value.
#pragma once

#include "qovi_ui/src/components/avatar/avatar.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::avatar {

using namespace qovi_ui::avatar;

// A picture, and the initials shown until it loads or when it fails.
template <class W>
RenderResult image(WebContext<W>& cx) {
  return Avatar<>{.image = AvatarImage{.src = "/a.png", .alt = "Ada"}, .fallback = AvatarFallback{.children = "AB"}}.render(
      cx);
}

// A picture with nothing to fall back on.
template <class W>
RenderResult image_only(WebContext<W>& cx) {
  return Avatar<>{.image = AvatarImage{.src = "/d.png", .alt = "Dan"}}.render(cx);
}

// Initials only, in a large square.
template <class W>
RenderResult fallback(WebContext<W>& cx) {
  return Avatar<NoImage>{.fallback = AvatarFallback{.children = "CD"}, .size = AvatarSize::Lg, .shape = AvatarShape::Square}
      .render(cx);
}

// Hostile texts as picture address, alternative text and initials; then an avatar with
// an empty fallback.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  QOVI_TRY((Avatar<>{.image = AvatarImage{.src = kHostileMarkup, .alt = kHostileMarkup},
                     .fallback = AvatarFallback{.children = kHostileMarkup},
                     .shape = AvatarShape::Square}
                .render(cx)));
  return Avatar<NoImage>{.fallback = AvatarFallback{}}.render(cx);
}

QOVI_UI_SAMPLES(image, image_only, fallback, hostile);

}  // namespace qovi_ui::samples::avatar
