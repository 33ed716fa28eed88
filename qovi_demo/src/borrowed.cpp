/*
 * Turns owned JSON records into the structures the pages take. Each constructor first builds its
 * lists as member vectors, one element per record element, and then fills `data` from those
 * members and the record's single fields. The text lists hold string views into the record, so the
 * record must outlive the object built from it and stay unchanged meanwhile. Nothing is parsed or
 * checked here; counts and ratings are taken over as the record gives them.
 */
#include "qovi_demo/src/borrowed.hpp"

#include <string>

namespace qovi_demo {

namespace {

// One view per element, in one allocation of exactly the list's length.
template <class Out, class In, class Fn>
std::vector<Out> map_exact(const std::vector<In>& in, Fn view_of) {
  // Reserving first means the pushes never reallocate, and an empty list gives an empty vector.
  // Order is kept, so element i of the result belongs to element i of the input, which the catalog
  // relies on when it pairs colours with products.
  std::vector<Out> out;
  out.reserve(in.size());
  for (const In& element : in) out.push_back(view_of(element));
  return out;
}

std::vector<std::string_view> texts(const std::vector<json_types::Text>& in) {
  // The element is taken by reference because the view must point into the record; a by-value
  // parameter would end with the call and could take the viewed bytes with it.
  return map_exact<std::string_view>(in, [](const json_types::Text& s) { return s.view(); });
}

home_page::HomeSection section_view(const json_types::HomeSectionOwned& s) {
  // The fields are matched by position. Title and subtitle come from neighbouring fields, so a
  // change of order in the page's type has to be repeated here. The index list is passed on
  // directly, without a mapped copy.
  return {s.title, s.subtitle, s.listing_indexes};
}

std::vector<home_page::HomeSection> sections(const std::vector<json_types::HomeSectionOwned>& in) {
  return map_exact<home_page::HomeSection>(in, section_view);
}

}  // namespace

// Members are initialised in the order the class declares them, whatever order is written here.
// `data` reads the four lists, so it has to be declared after them; declared earlier, it would be
// built from vectors that do not exist yet.
BorrowedHome::BorrowedHome(const json_types::HomeDataOwned& r)
    : listings(map_exact<home_page::HomeListing>(r.listings,
                                                 [](const auto& l) {
                                                   // Matched by position, with the price standing
                                                   // third, between the location and the rating. The
                                                   // search listing below names its fields instead and
                                                   // has the price after the image.
                                                   return home_page::HomeListing{l.title,           l.location,
                                                                                 l.price_per_night, l.rating,
                                                                                 l.property_type,   l.image};
                                                 })),
      homes_sections(sections(r.homes_sections)),
      experiences_sections(sections(r.experiences_sections)),
      services_sections(sections(r.services_sections)),
      data{listings, homes_sections, experiences_sections, services_sections} {}

BorrowedSearch::BorrowedSearch(const json_types::SearchDataOwned& r)
    : listings(
          map_exact<search_page::SearchListing>(r.listings,
                                                [](const auto& l) {
                                                  // Designated initialisers must follow the order in
                                                  // which the view type declares its fields, so moving
                                                  // a line here without moving the field does not
                                                  // compile. A field left out would silently take its
                                                  // default value.
                                                  return search_page::SearchListing{.title = l.title,
                                                                                    .location = l.location,
                                                                                    .rating = l.rating,
                                                                                    .property_type = l.property_type,
                                                                                    .image = l.image,
                                                                                    .price_per_night = l.price_per_night,
                                                                                    .reviews_count = l.reviews_count,
                                                                                    .beds = l.beds,
                                                                                    .baths = l.baths};
                                                })),
      filters(texts(r.filters)),
      data{r.title, r.subtitle, r.stay_info, filters, listings} {}

// Only the lists are built in the initialiser list; `data` is assigned in the body, when every
// member already exists. Its place in the class therefore does not matter for this constructor,
// unlike in the two above.
BorrowedListing::BorrowedListing(const json_types::ListingDataOwned& r)
    : photos(map_exact<listing_page::ListingPhoto>(r.photos,
                                                   [](const auto& p) {
                                                     return listing_page::ListingPhoto{p.src, p.alt};
                                                   })),
      highlights(
          map_exact<listing_page::ListingHighlight>(r.highlights,
                                                    [](const auto& h) {
                                                      return listing_page::ListingHighlight{h.title, h.description};
                                                    })),
      amenities(texts(r.amenities)),
      review_distribution(
          map_exact<listing_page::ReviewDistRow>(r.review_distribution,
                                                 [](const auto& row) {
                                                   // The record keeps a row as a pair, and its two
                                                   // halves fill the page's row in the same order.
                                                   return listing_page::ReviewDistRow{row.first, row.second};
                                                 })),
      reviews(map_exact<listing_page::ListingReview>(r.reviews,
                                                     [](const auto& v) {
                                                       // Six fields matched by position: the body comes
                                                       // fifth and the avatar last. Fields of one type that
                                                       // trade places would still compile and show up only
                                                       // on the page.
                                                       return listing_page::ListingReview{v.name, v.location,
                                                                                          v.date, v.duration,
                                                                                          v.body, v.avatar};
                                                     })),
      house_rules(texts(r.house_rules)),
      safety_items(texts(r.safety_items)),
      cancellation_items(texts(r.cancellation_items)),
      nearby_links(texts(r.nearby_links)) {
  // References to the nested records, not copies, so whatever is taken from them below still
  // refers to the caller's record.
  const auto& s = r.review_scores;
  const auto& h = r.host;
  const auto& b = r.booking;
  // Bare names such as `photos` are this object's vectors, while `r.` names the record. The nested
  // scores, host and booking have no vectors of their own and are filled by position straight from
  // the record. `review_count` is the record's own figure, not the length of `reviews`, so a page
  // can state 120 reviews and list six.
  data = {.title = r.title,
          .location = r.location,
          .location_short = r.location_short,
          .property_line = r.property_line,
          .rating = r.rating,
          .review_count = r.review_count,
          .overview_summary = r.overview_summary,
          .description = r.description,
          .nightly_rate = r.nightly_rate,
          .cleaning_fee = r.cleaning_fee,
          .service_fee = r.service_fee,
          .total_amenity_count = r.total_amenity_count,
          .photos = photos,
          .highlights = highlights,
          .amenities = amenities,
          .review_distribution = review_distribution,
          .review_scores = {s.cleanliness, s.accuracy, s.check_in, s.communication, s.location, s.value},
          .reviews = reviews,
          .house_rules = house_rules,
          .safety_items = safety_items,
          .cancellation_items = cancellation_items,
          .nearby_links = nearby_links,
          .host = {h.name, h.photo, h.review_count, h.years_hosting, h.response_rate, h.response_time, h.bio},
          .cohost = std::nullopt,
          .booking = {b.check_in, b.checkout, b.check_in_display, b.checkout_display, b.range_label, b.guests,
                      b.free_cancel_date, b.nights}};
  // The co-host is optional: `data` starts with none, and one is set only when the record has it,
  // so an absent co-host is never dereferenced.
  if (r.cohost) data.cohost = listing_page::CohostInfo{r.cohost->name, r.cohost->photo};
}

// Colours need two levels, a list of views for each product. The outer vector is completed before
// the body runs and is not resized afterwards, so the inner lists stay where they are while the
// products are built from them.
BorrowedNikeCatalog::BorrowedNikeCatalog(const json_types::NikeCatalogDataOwned& r)
    : colors(map_exact<std::vector<std::string_view>>(r.products, [](const auto& p) { return texts(p.colors); })) {
  products.reserve(r.products.size());
  for (std::size_t i = 0; i < r.products.size(); ++i) {
    const auto& p = r.products[i];
    // The index pairs the two lists: product 2 takes colors[2], made from the same record element.
    // `color_count` comes from the record and is not derived from the length of that list.
    products.push_back({.title = p.title,
                        .subtitle = p.subtitle,
                        .price = p.price,
                        .messaging = p.messaging,
                        .image = p.image,
                        .colors = colors[i],
                        .color_count = p.color_count});
  }
  // This comes after the loop because `products` must be complete: a view taken earlier would miss
  // the products pushed later.
  data = {.title = r.title, .products = products};
}

// The record lists the ratings before the lists; the view follows the page. Fields are
// matched by name, so the two orders do not meet.
BorrowedNikePdp::BorrowedNikePdp(const json_types::NikePdpDataOwned& r)
    : benefits(map_exact<nike_product::NikeBenefit>(r.benefits,
                                                    [](const auto& b) {
                                                      return nike_product::NikeBenefit{b.title, b.description};
                                                    })),
      whats_new(texts(r.whats_new)),
      sizes(map_exact<nike_product::NikeSize>(r.sizes,
                                              [](const auto& s) {
                                                // The label and its availability are carried over
                                                // together, so unavailable sizes stay in the list
                                                // and are not filtered out here.
                                                return nike_product::NikeSize{s.label, s.available};
                                              })),
      colorways(map_exact<nike_product::NikeColorway>(r.colorways,
                                                      [](const auto& c) {
                                                        return nike_product::NikeColorway{c.style_code, c.selected};
                                                      })),
      reviews(map_exact<nike_product::NikeReview>(
          r.reviews,
          [](const auto& v) {
            // Matched by position, with the rating last, after the four text fields.
            return nike_product::NikeReview{v.author, v.date, v.title, v.body, v.rating};
          })),
      recommended(map_exact<nike_product::NikeRecommended>(r.recommended, [](const auto& p) {
        // Four fields by position again, the price third and the image fourth.
        return nike_product::NikeRecommended{p.title, p.subtitle, p.price, p.image};
      })) {
  // Assigned once all six lists exist. The average rating and the review count are the record's
  // figures; neither is worked out from `reviews`, so they need not agree with the reviews listed.
  data = {.title = r.title,
          .subtitle = r.subtitle,
          .current_price = r.current_price,
          .original_price = r.original_price,
          .discount_pct = r.discount_pct,
          .color_name = r.color_name,
          .style_code = r.style_code,
          .description = r.description,
          .reason_to_buy = r.reason_to_buy,
          .weight = r.weight,
          .drop = r.drop,
          .benefits = benefits,
          .whats_new = whats_new,
          .sizes = sizes,
          .colorways = colorways,
          .reviews = reviews,
          .avg_rating = r.avg_rating,
          .review_count = r.review_count,
          .recommended = recommended};
}

}  // namespace qovi_demo
