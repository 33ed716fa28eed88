// The sportswear product detail page: breadcrumbs, the main image beside the information
// panel, then the description, benefits, what's new, details, reviews and recommendations,
// inside the sportswear shell.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_showcase::nike::product {

struct NikeBenefit {
  std::string_view title = {};
  std::string_view description = {};
};

struct NikeSize {
  std::string_view label = {};
  bool available = false;  // unavailable sizes are greyed out
};

struct NikeColorway {
  std::string_view image = {};  // the chip's picture
  bool selected = false;
};

struct NikeReview {
  std::string_view author = {};
  std::string_view date = {};  // as displayed, "March 2, 2026"
  std::string_view title = {};
  std::string_view body = {};
  std::uint8_t rating = 0;  // filled stars out of five; more than five shows five
};

struct NikeRecommended {
  std::string_view title = {};
  std::string_view subtitle = {};
  std::string_view price = {};
  std::string_view image = {};
};

// What the page shows. Prices, ratings and counts are display texts, written as they are;
// an empty original price or discount leaves its label out.
struct NikePdpData {
  std::string_view title = {};
  std::string_view subtitle = {};
  std::string_view current_price = {};
  std::string_view original_price = {};
  std::string_view discount_pct = {};
  std::string_view color_name = {};
  std::string_view style_code = {};
  std::string_view description = {};
  std::string_view reason_to_buy = {};
  std::string_view weight = {};
  std::string_view drop = {};
  std::span<const NikeBenefit> benefits = {};
  std::span<const std::string_view> whats_new = {};
  std::span<const NikeSize> sizes = {};
  std::span<const NikeColorway> colorways = {};
  std::span<const NikeReview> reviews = {};
  std::string_view avg_rating = {};
  std::string_view review_count = {};
  std::span<const NikeRecommended> recommended = {};
};

// The built-in lists of the demo product.
extern const std::span<const NikeBenefit> DEFAULT_BENEFITS;
extern const std::span<const std::string_view> DEFAULT_WHATS_NEW;
extern const std::span<const NikeSize> DEFAULT_SIZES;
extern const std::span<const NikeColorway> DEFAULT_COLORWAYS;
extern const std::span<const NikeReview> DEFAULT_REVIEWS;
extern const std::span<const NikeRecommended> DEFAULT_RECOMMENDED;

// The built-in demo product, a marathon racing shoe.
NikePdpData builtin_pdp();

// The built-in page as one buffer (the first block of a page writer, handed over).
qovi_core::shared::ByteBuf render();

// The whole document for any record, appended to what the writer holds. The document
// title and description are the demo product's whatever the record holds.
template <class W>
void render_into(W& writer, const NikePdpData& data);

// The page's main element alone, in the context's escape setting.
template <class W>
void render_content(const NikePdpData& data, qovi_core::web::WebContext<W>& cx);

extern template void render_into(qovi_core::shared::ByteBuf&, const NikePdpData&);
extern template void render_into(qovi_core::shared::PageWriter&, const NikePdpData&);
extern template void render_content(const NikePdpData&, qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
extern template void render_content(const NikePdpData&, qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_showcase::nike::product
