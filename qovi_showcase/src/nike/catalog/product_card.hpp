// One product of the grid: image, optional badge line, title, subtitle, optional swatches
// with their colour count, and the price. Every card links to the one product page.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "qovi_core/src/web/context.hpp"
#include "qovi_core/src/web/cursor.hpp"

namespace qovi_showcase::nike::catalog {

using qovi_core::web::WebContext;

// Display-ready texts: the card writes them as they are (escaped), computing nothing.
struct NikeProduct {
  std::string_view title = {};
  std::string_view subtitle = {};
  std::string_view price = {};      // with its currency sign; empty: no price line
  std::string_view messaging = {};  // badge such as "Best Seller"; empty: no badge line
  std::string_view image = {};
  std::span<const std::string_view> colors = {};  // one inline CSS declaration per swatch
  std::string_view color_count = {};               // caption of the swatch row
};

// `eager` is set for the first six positions; position 0 also gets high fetch priority.
template <class W>
void render_product_card(const NikeProduct& product, std::size_t index, bool eager, WebContext<W>& page) {
  qovi_core::web::Cursor cx(page);  // a card is some twenty small appends in a row
  cx.chunk(R"(<div class="nike-card"><a class="nike-card__link" href="/showcase/nike/qovi/product"><div class="nike-card__img-wrap">)"
           R"(<img class="nike-card__img" src=")");
  cx.attr(product.image);
  cx.chunk(R"(" alt=")");
  cx.attr(product.title);
  if (index == 0)
    cx.chunk(R"(" loading="eager" fetchpriority="high" decoding="async" width="592" height="592">)");
  else if (eager)
    cx.chunk(R"(" loading="eager" decoding="async" width="592" height="592">)");
  else
    cx.chunk(R"(" loading="lazy" decoding="async" width="592" height="592">)");
  cx.chunk(R"(</div><div class="nike-card__info">)");
  if (!product.messaging.empty()) {
    cx.chunk(R"(<div class="nike-card__messaging">)");
    cx.text(product.messaging);
    cx.chunk(R"(</div>)");
  }
  cx.chunk(R"(<div class="nike-card__title">)");
  cx.text(product.title);
  cx.chunk(R"(</div><div class="nike-card__subtitle">)");
  cx.text(product.subtitle);
  cx.chunk(R"(</div>)");
  if (!product.colors.empty()) {
    cx.chunk(R"(<div class="nike-card__swatches">)");
    for (std::string_view color : product.colors) {
      cx.chunk(R"(<div class="nike-swatch" style=")");
      cx.attr(color);
      cx.chunk(R"("></div>)");
    }
    cx.chunk(R"(</div><div class="nike-card__color-count">)");
    cx.text(product.color_count);
    cx.chunk(R"(</div>)");
  }
  if (!product.price.empty()) {
    cx.chunk(R"(<div class="nike-card__price">)");
    cx.text(product.price);
    cx.chunk(R"(</div>)");
  }
  cx.chunk(R"(</div></a></div>)");
}

}  // namespace qovi_showcase::nike::catalog
