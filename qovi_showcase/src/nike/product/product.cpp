// The product detail page, section by section in document order.
#include "qovi_showcase/src/nike/product/product.hpp"

#include <utility>

#include "qovi_showcase/src/nike/fragments.hpp"
#include "qovi_showcase/src/nike/shell.hpp"
#include "qovi_core/src/web/cursor.hpp"

namespace qovi_showcase::nike::product {

using qovi_core::web::Cursor;

// The buying column: name, prices, colourway chips, sizes, the two buttons and the
// shipping notes.
template <class W>
void render_product_info(const NikePdpData& data, WebContext<W>& page) {
  // The call depends on where a value lands: chunk for fixed markup, text for data between tags,
  // attr for data inside a quoted attribute. A new field must follow the same split.
  Cursor cx(page);
  cx.chunk(R"(<h1 class="nike-pdp__title">)");
  cx.text(data.title);
  cx.chunk(R"(</h1><p class="nike-pdp__subtitle">)");
  cx.text(data.subtitle);
  cx.chunk(R"(</p><div class="nike-pdp__price"><span class="nike-pdp__current-price">)");
  cx.text(data.current_price);
  cx.chunk(R"(</span>)");
  // An empty string means the product has no such value, and the whole span is left out rather
  // than written empty. This test and the discount test below are independent, so a discount can
  // appear without an original price.
  if (!data.original_price.empty()) {
    cx.chunk(R"(<span class="nike-pdp__original-price">)");
    cx.text(data.original_price);
    cx.chunk(R"(</span>)");
  }
  if (!data.discount_pct.empty()) {
    cx.chunk(R"(<span class="nike-pdp__discount">)");
    cx.text(data.discount_pct);
    cx.chunk(R"(</span>)");
  }
  cx.chunk(R"(</div><div class="nike-pdp__color-section"><p class="nike-pdp__color-name">)");
  cx.text(data.color_name);
  cx.chunk(R"(</p><div class="nike-pdp__colors">)");
  // Each chip follows its own flag; the loop doesn't enforce a single selection, so the data must
  // mark the one it wants highlighted.
  for (const NikeColorway& colorway : data.colorways) {
    if (colorway.selected)
      cx.chunk(R"(<div class="nike-pdp__color-chip selected"><img src=")");
    else
      cx.chunk(R"(<div class="nike-pdp__color-chip"><img src=")");
    cx.attr(colorway.image);
    cx.chunk(R"(" alt="Colorway" width="80" height="80" loading="lazy"></div>)");
  }
  // The two leading closing tags end the chip list and the colour section, whether or not any chip
  // was written. The size list opened at the end stays open for the loop below.
  cx.chunk(
      R"(</div></div><div class="nike-pdp__size-section"><div class="nike-pdp__size-header"><span class="nike-pdp__size-label">Select Size</span><a href="#" class="nike-pdp__size-guide">Size Guide</a></div><div class="nike-pdp__sizes">)");
  for (const NikeSize& size : data.sizes) {
    // Only the class marks an unavailable size; the button stays enabled: intended.
    if (size.available)
      cx.chunk(R"(<button class="nike-pdp__size" type="button">)");
    else
      cx.chunk(R"(<button class="nike-pdp__size disabled" type="button">)");
    cx.text(size.label);
    cx.chunk(R"(</button>)");
  }
  // The adjacent literals join at compile time into one string, so this is a single chunk call. It
  // first closes the size list and the size section.
  cx.chunk(
      R"(</div></div><button class="nike-pdp__btn-bag" type="button">Add to Bag</button>)"
      R"(<button class="nike-pdp__btn-fav" type="button">Favorite<svg aria-hidden="true" focusable="false" viewBox="0 0 24 24" width="24" height="24" fill="none"><path stroke="currentColor" stroke-width="1.5" d="M12 20s-7.5-4.6-9-9.2C1.9 7.4 4 4.5 7.2 4.5c2 0 3.6 1.1 4.8 2.8 1.2-1.7 2.8-2.8 4.8-2.8 3.2 0 5.3 2.9 4.2 6.3C19.5 15.4 12 20 12 20z"></path></svg></button>)"
      R"(<div class="nike-pdp__shipping"><div class="nike-pdp__shipping-row"><svg viewBox="0 0 24 24" width="24" height="24" fill="none" stroke="#111" stroke-width="1.5"><path d="M3.5 9.5V20h17V9.5M2.5 9.5l2-5.5h15l2 5.5c0 1.4-1.1 2.5-2.5 2.5s-2.5-1.1-2.5-2.5c0 1.4-1.1 2.5-2.5 2.5s-2.5-1.1-2.5-2.5c0 1.4-1.1 2.5-2.5 2.5s-2.5-1.1-2.5-2.5c0 1.4-1.1 2.5-2.5 2.5s-2.5-1.1-2.5-2.5z"/><path d="M9.5 20v-5h5v5"/></svg>)"
      R"(<div><strong>Free Pickup</strong><span> — </span><a href="#">Find a Store</a></div></div>)"
      R"(<div class="nike-pdp__shipping-row"><svg viewBox="0 0 24 24" width="24" height="24" fill="none" stroke="#111" stroke-width="1.5"><path d="M2 12h4l2.5-5 4 10 3-7 1.5 2H22"/></svg><p>You'll see our shipping options at checkout.</p></div></div>)");
}

template <class W>
void render_benefit_card(const NikeBenefit& benefit, WebContext<W>& page) {
  Cursor cx(page);
  cx.chunk(R"(<div class="nike-pdp__benefit-card"><h3 class="nike-pdp__benefit-title">)");
  cx.text(benefit.title);
  cx.chunk(R"(</h3><p class="nike-pdp__benefit-desc">)");
  cx.text(benefit.description);
  cx.chunk(R"(</p></div>)");
}

// Five stars, the first `rating` of them filled; written through a context or a cursor.
template <class Cx>
void render_stars(std::uint8_t rating, Cx& cx) {
  // Always writes five stars, whatever the rating. With a rating of 4, i = 1 to 4 are filled and i
  // = 5 is outlined; 0 gives five outlines, and anything above 5 gives five filled ones.
  for (int i = 1; i <= 5; ++i) {
    if (rating >= i)
      cx.chunk(kStarFilled);
    else
      cx.chunk(kStarOutline);
  }
}

template <class W>
void render_review_card(const NikeReview& review, WebContext<W>& page) {
  Cursor cx(page);
  cx.chunk(R"(<div class="nike-pdp__review-card"><div class="nike-pdp__review-header"><div class="nike-pdp__stars">)");
  // The stars go through this same cursor, so they land inside the stars element opened just above
  // and closed by the next chunk.
  render_stars(review.rating, cx);
  cx.chunk(R"(</div><span class="nike-pdp__review-date">)");
  cx.text(review.date);
  cx.chunk(R"(</span></div><h3 class="nike-pdp__review-title">)");
  cx.text(review.title);
  cx.chunk(R"(</h3><p class="nike-pdp__review-body">)");
  cx.text(review.body);
  cx.chunk(R"(</p><span class="nike-pdp__review-author">)");
  cx.text(review.author);
  cx.chunk(R"(</span></div>)");
}

// Every card links to the same product page, whatever it recommends. The title is written twice,
// once as the image's alt attribute and once as visible text, hence attr and then text.
template <class W>
void render_rec_card(const NikeRecommended& rec, WebContext<W>& page) {
  Cursor cx(page);
  cx.chunk(
      R"(<div class="nike-pdp__rec-card"><a class="nike-pdp__rec-link" href="/showcase/nike/qovi/product"><div class="nike-pdp__rec-img-wrap"><img class="nike-pdp__rec-img" src=")");
  cx.attr(rec.image);
  cx.chunk(R"(" alt=")");
  cx.attr(rec.title);
  cx.chunk(
      R"(" loading="lazy" decoding="async" width="400" height="400"></div><div class="nike-pdp__rec-info"><div class="nike-pdp__rec-title">)");
  cx.text(rec.title);
  cx.chunk(R"(</div><div class="nike-pdp__rec-subtitle">)");
  cx.text(rec.subtitle);
  cx.chunk(R"(</div><div class="nike-pdp__rec-price">)");
  cx.text(rec.price);
  cx.chunk(R"(</div></div></a></div>)");
}

// Writes everything inside the main element. Sections made of cards are handed to the helpers
// above, and the wrappers around them are opened and closed here, so a helper must leave its own
// tags balanced.
template <class W>
void render_content(const NikePdpData& data, WebContext<W>& page) {
  Cursor cx(page);
  // The main image is the demo product's whatever colourway is selected: intended.
  cx.chunk(R"(<main><div class="nike-pdp"><nav class="nike-pdp__breadcrumbs"><a href="/showcase/nike/qovi">Home</a><span class="nike-pdp__breadcrumb-sep">/</span><a href="/showcase/nike/qovi">Men</a><span class="nike-pdp__breadcrumb-sep">/</span><a href="/showcase/nike/qovi">Running</a><span class="nike-pdp__breadcrumb-sep">/</span><span>Running Shoes</span></nav><div class="nike-pdp__hero"><div class="nike-pdp__gallery"><img class="nike-pdp__main-img" src="/images/nike/AIR+ZOOM+ALPHAFLY+NEXT%+3(10).png")"
           R"( alt=")");
  cx.attr(data.title);
  cx.chunk(R"(")"
           R"( width="800" height="800" fetchpriority="high"></div><div class="nike-pdp__info">)");
  // The helper takes a context, not a cursor, so the cursor lends its context for the length of
  // the callback and the helper builds its own cursor on it. The column has to be written at this
  // point, between the opening of the info element and its closing in the next chunk.
  cx.with_context([&](WebContext<W>& inner) { render_product_info(data, inner); });
  // Closes the info column and the hero; the outer page element stays open until the last chunk.
  cx.chunk(R"(</div></div><section class="nike-pdp__section"><h2 class="nike-pdp__section-title">)");
  cx.text(data.title);
  cx.chunk(R"(</h2><p class="nike-pdp__description">)");
  cx.text(data.description);
  cx.chunk(R"(</p><p class="nike-pdp__reason">)");
  cx.text(data.reason_to_buy);
  cx.chunk(
      R"(</p></section><section class="nike-pdp__section"><h2 class="nike-pdp__section-title">Benefits</h2><div class="nike-pdp__benefits">)");
  // One borrowed context serves the whole loop, rather than one per card. With no benefits the
  // heading and an empty container remain; the review and recommendation loops below behave the
  // same way.
  cx.with_context([&](WebContext<W>& inner) {
    for (const NikeBenefit& benefit : data.benefits) render_benefit_card(benefit, inner);
  });
  cx.chunk(
      R"(</div></section><section class="nike-pdp__section"><h2 class="nike-pdp__section-title">What's New</h2><ul class="nike-pdp__whats-new">)");
  for (std::string_view item : data.whats_new) {
    cx.chunk("<li>");
    cx.text(item);
    cx.chunk("</li>");
  }
  cx.chunk(
      R"(</ul></section><section class="nike-pdp__section"><h2 class="nike-pdp__section-title">Product Details</h2><dl class="nike-pdp__details"><div class="nike-pdp__detail-row"><dt>Weight</dt><dd>)");
  cx.text(data.weight);
  cx.chunk(R"(</dd></div><div class="nike-pdp__detail-row"><dt>Drop</dt><dd>)");
  cx.text(data.drop);
  cx.chunk(R"(</dd></div><div class="nike-pdp__detail-row"><dt>Shown</dt><dd>)");
  // The colour name appears a second time here; the buying column shows the same field above the
  // chips.
  cx.text(data.color_name);
  cx.chunk(R"(</dd></div><div class="nike-pdp__detail-row"><dt>Style</dt><dd>)");
  cx.text(data.style_code);
  cx.chunk(
      R"(</dd></div></dl></section><section class="nike-pdp__section"><h2 class="nike-pdp__section-title">Reviews ()");
  // The literal before this ends in an opening parenthesis and the one after starts with the
  // closing one; the other parentheses belong to the raw string syntax. A count of "12" therefore
  // reads "Reviews (12)".
  cx.text(data.review_count);
  cx.chunk(R"()</h2><div class="nike-pdp__rating-summary"><div class="nike-pdp__stars">)");
  render_stars(4, cx);  // four of five whatever the average says: intended
  cx.chunk(R"(</div><span class="nike-pdp__avg-rating">)");
  cx.text(data.avg_rating);
  cx.chunk(R"( out of 5</span></div><div class="nike-pdp__reviews">)");
  cx.with_context([&](WebContext<W>& inner) {
    for (const NikeReview& review : data.reviews) render_review_card(review, inner);
  });
  cx.chunk(
      R"(</div></section><section class="nike-pdp__section"><h2 class="nike-pdp__section-title">You Might Also Like</h2><div class="nike-pdp__recommended">)");
  cx.with_context([&](WebContext<W>& inner) {
    for (const NikeRecommended& rec : data.recommended) render_rec_card(rec, inner);
  });
  // Closes, in order, the recommendation list, its section, the page element and main.
  cx.chunk(R"(</div></section></div></main>)");
}

// Wraps the content in the shared document shell. The two strings are fixed to this shoe and don't
// follow the data, so other product data would change the body alone. The lambda holds the data by
// reference, so it is valid only while this call runs.
template <class W>
void render_into(W& writer, const NikePdpData& data) {
  render_document(writer, "Nike Alphafly 3. Nike.com",
                  "Shop the Nike Alphafly 3 men's road racing shoes. Fine-tuned for marathon speed with ZoomX foam, Air Zoom units, and a full-length carbon fiber plate.",
                  [&](WebContext<W>& cx) { render_content(data, cx); });
}

// Renders the built-in product into a fresh writer. The result is taken from the writer as an
// rvalue, so that must stay the last use of it.
qovi_core::shared::ByteBuf render() {
  qovi_core::shared::PageWriter writer;
  render_into(writer, builtin_pdp());
  return std::move(writer).into_string();
}

// The template bodies live in this source file, so other files can link only against the writer
// types instantiated here. Supporting another writer means adding a line for it to both pairs.
template void render_into(qovi_core::shared::ByteBuf&, const NikePdpData&);
template void render_into(qovi_core::shared::PageWriter&, const NikePdpData&);
// Instantiated separately so that the content can also be rendered into an existing context,
// without the document shell.
template void render_content(const NikePdpData&, WebContext<qovi_core::shared::ByteBuf>&);
template void render_content(const NikePdpData&, WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_showcase::nike::product
