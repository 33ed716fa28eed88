// One product of the grid: image, optional badge line, title, subtitle, optional swatches
// with their colour count, and the price. Every card links to the one product page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_core/src/web/cursor.hpp"

namespace qovi_showcase::nike::catalog {

using qovi_core::web::WebContext;

// The texts of a product known to escape to themselves, a bit each (see `CleanMarks`).
enum CleanText : std::uint8_t {
  kCleanTitle = 1,
  kCleanSubtitle = 2,
  kCleanPrice = 4,
  kCleanMessaging = 8,
  kCleanImage = 16,
  kCleanColors = 32,  // every colour
  kCleanColorCount = 64,
};

struct NikeProduct;
consteval NikeProduct with_clean_marks(NikeProduct product);

// The texts of a product checked, where its table is compiled, to escape to themselves
// where the card writes them. A mark keeps the very text it was checked (its address and
// length, in constant storage), so a field given another text afterwards no longer
// matches and is escaped again. Only `with_clean_marks` makes marks.
class CleanMarks {
 public:
  constexpr CleanMarks() = default;

 private:
  friend struct NikeProduct;
  friend consteval NikeProduct with_clean_marks(NikeProduct product);
  std::string_view title_, subtitle_, price_, messaging_, image_, color_count_;
  std::span<const std::string_view> colors_;
  std::uint8_t clean_ = 0;  // `CleanText` bits of the texts above that escape to themselves
};

// Display-ready texts: the card writes them as they are (escaped), computing nothing.
struct NikeProduct {
  std::string_view title = {};
  std::string_view subtitle = {};
  std::string_view price = {};      // with its currency sign; empty: no price line
  std::string_view messaging = {};  // badge such as "Best Seller"; empty: no badge line
  std::string_view image = {};
  std::span<const std::string_view> colors = {};  // one inline CSS declaration per swatch
  std::string_view color_count = {};              // caption of the swatch row
  // Set by `with_clean_marks` alone; a product made at run time (read from JSON) has
  // none, and its texts are escaped.
  CleanMarks clean = {};

  // `CleanText` bits of the texts marked clean that are still the texts checked.
  constexpr unsigned clean_texts() const noexcept {
    const CleanMarks& m = clean;
    auto same = [](std::string_view a, std::string_view b) { return a.data() == b.data() && a.size() == b.size(); };
    auto bit = [](bool on, CleanText b) { return on ? static_cast<unsigned>(b) : 0u; };
    const unsigned unchanged =
        bit(same(m.title_, title), kCleanTitle) | bit(same(m.subtitle_, subtitle), kCleanSubtitle) |
        bit(same(m.price_, price), kCleanPrice) | bit(same(m.messaging_, messaging), kCleanMessaging) |
        bit(same(m.image_, image), kCleanImage) |
        bit(m.colors_.data() == colors.data() && m.colors_.size() == colors.size(), kCleanColors) |
        bit(same(m.color_count_, color_count), kCleanColorCount);
    return m.clean_ & unchanged;
  }
};

// `product` with the marks of its texts that escape to themselves where the card writes
// them (the title both as an attribute value and as text), checked when the table that
// holds it is compiled.
consteval NikeProduct with_clean_marks(NikeProduct product) {
  using qovi_core::shared::escapes_to_itself;  // as an attribute value, and so as text
  using qovi_core::shared::escapes_to_itself_as_text;
  bool colors = true;
  for (std::string_view color : product.colors) colors = colors && escapes_to_itself(color);
  CleanMarks& m = product.clean;
  m.title_ = product.title;
  m.subtitle_ = product.subtitle;
  m.price_ = product.price;
  m.messaging_ = product.messaging;
  m.image_ = product.image;
  m.colors_ = product.colors;
  m.color_count_ = product.color_count;
  m.clean_ =
      static_cast<std::uint8_t>((escapes_to_itself(product.title) ? kCleanTitle : 0) |
                                (escapes_to_itself_as_text(product.subtitle) ? kCleanSubtitle : 0) |
                                (escapes_to_itself_as_text(product.price) ? kCleanPrice : 0) |
                                (escapes_to_itself_as_text(product.messaging) ? kCleanMessaging : 0) |
                                (escapes_to_itself(product.image) ? kCleanImage : 0) | (colors ? kCleanColors : 0) |
                                (escapes_to_itself_as_text(product.color_count) ? kCleanColorCount : 0));
  return product;
}

namespace detail {

// A text of the card (an attribute value with `Attr`): as it stands when it is marked
// clean, else escaped.
template <bool Attr, class Cursor>
[[gnu::always_inline]] inline void card_value(std::string_view s, bool clean, Cursor& cx) {
  if (clean)
    cx.verbatim(s);
  else if constexpr (Attr)
    cx.attr(s);
  else
    cx.text(s);
}

}  // namespace detail

// `eager` is set for the first six positions; position 0 also gets high fetch priority.
template <class W>
void render_product_card(const NikeProduct& product, std::size_t index, bool eager, WebContext<W>& page) {
  using detail::card_value;
  qovi_core::web::Cursor cx(page);  // a card is some twenty small appends in a row
  const unsigned clean = product.clean_texts();
  cx.chunk(R"(<div class="nike-card"><a class="nike-card__link" href="/showcase/nike/qovi/product"><div class="nike-card__img-wrap">)"
           R"(<img class="nike-card__img" src=")");
  card_value<true>(product.image, clean & kCleanImage, cx);
  cx.chunk(R"(" alt=")");
  card_value<true>(product.title, clean & kCleanTitle, cx);
  if (index == 0)
    cx.chunk(R"(" loading="eager" fetchpriority="high" decoding="async" width="592" height="592">)");
  else if (eager)
    cx.chunk(R"(" loading="eager" decoding="async" width="592" height="592">)");
  else
    cx.chunk(R"(" loading="lazy" decoding="async" width="592" height="592">)");
  cx.chunk(R"(</div><div class="nike-card__info">)");
  if (!product.messaging.empty()) {
    cx.chunk(R"(<div class="nike-card__messaging">)");
    card_value<false>(product.messaging, clean & kCleanMessaging, cx);
    cx.chunk(R"(</div>)");
  }
  cx.chunk(R"(<div class="nike-card__title">)");
  card_value<false>(product.title, clean & kCleanTitle, cx);
  cx.chunk(R"(</div><div class="nike-card__subtitle">)");
  card_value<false>(product.subtitle, clean & kCleanSubtitle, cx);
  cx.chunk(R"(</div>)");
  if (!product.colors.empty()) {
    cx.chunk(R"(<div class="nike-card__swatches">)");
    for (std::string_view color : product.colors) {
      cx.chunk(R"(<div class="nike-swatch" style=")");
      card_value<true>(color, clean & kCleanColors, cx);
      cx.chunk(R"("></div>)");
    }
    cx.chunk(R"(</div><div class="nike-card__color-count">)");
    card_value<false>(product.color_count, clean & kCleanColorCount, cx);
    cx.chunk(R"(</div>)");
  }
  if (!product.price.empty()) {
    cx.chunk(R"(<div class="nike-card__price">)");
    card_value<false>(product.price, clean & kCleanPrice, cx);
    cx.chunk(R"(</div>)");
  }
  cx.chunk(R"(</div></a></div>)");
}

}  // namespace qovi_showcase::nike::catalog
