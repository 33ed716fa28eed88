// The image's sample.
#pragma once

#include "qovi_ui/src/components/image/image.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::image {

using namespace qovi_ui::image;

// An image with every prop set to a hostile text (a blurred placeholder with a query),
// then one whose placeholder is hostile.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  QOVI_TRY((Image{.src = kHostileMarkup,
                  .alt = kHostileMarkup,
                  .width = 4,
                  .height = 3,
                  .srcset = kHostileMarkup,
                  .sizes = kHostileMarkup,
                  .placeholder = "/blur.jpg?a=1&b=2",
                  .rounded = true}
                .render(cx)));
  return Image{.src = "/a.jpg", .alt = "", .placeholder = kHostileMarkup}.render(cx);
}

QOVI_UI_SAMPLES(hostile);

}  // namespace qovi_ui::samples::image
