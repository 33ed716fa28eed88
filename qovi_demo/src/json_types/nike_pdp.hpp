// Input record of the sportswear product detail page and its element records. The field
// order is the input format's own (it differs from the page's reading order); a
// colorway's `style_code` carries the path of its thumbnail image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qovi_demo/src/json_types/schema.hpp"
#include "qovi_demo/src/json_types/text.hpp"

namespace qovi_demo::json_types {

// Both texts are required in every element; one incomplete benefit refuses the whole page record,
// since a read yields a complete value or an error.
struct BenefitOwned {
  Text title;
  Text description;

  static constexpr auto json_schema() {
    using R = BenefitOwned;
    return record("BenefitOwned", field("title", &R::title), field("description", &R::description));
  }
  bool operator==(const BenefitOwned&) const = default;
};

struct SizeOwned {
  Text label;
  // The initial false is no default for input: an object without `available` is refused, so a size
  // is not silently shown as sold out.
  bool available = false;

  static constexpr auto json_schema() {
    using R = SizeOwned;
    // A short array is refused with the position that was missing: ["M"] ends at element 1, and
    // the message expects "struct SizeOwned with 2 elements".
    return record("SizeOwned", field("label", &R::label), field("available", &R::available));
  }
  bool operator==(const SizeOwned&) const = default;
};

struct ColorwayOwned {
  Text style_code;  // image path of the colorway's thumbnail
  // Each colorway is read by itself, so the input may mark none or several as selected; code that
  // needs exactly one has to decide that itself.
  bool selected = false;

  static constexpr auto json_schema() {
    using R = ColorwayOwned;
    return record("ColorwayOwned", field("style_code", &R::style_code), field("selected", &R::selected));
  }
  bool operator==(const ColorwayOwned&) const = default;
};

struct ReviewOwned {
  Text author;
  Text date;
  Text title;
  Text body;
  // Any whole number from 0 to 255 is accepted and 256 is refused. No upper limit of the rating
  // scale is applied here.
  std::uint8_t rating = 0;

  static constexpr auto json_schema() {
    using R = ReviewOwned;
    // The array form starts with `author` and ends with `rating`, so the number is element 4 after
    // four texts.
    return record("ReviewOwned", field("author", &R::author), field("date", &R::date), field("title", &R::title),
                  field("body", &R::body), field("rating", &R::rating));
  }
  bool operator==(const ReviewOwned&) const = default;
};

// A product card with its own texts. It is complete in itself and is not looked up in another
// list, unlike the home page's sections, which refer to listings by index.
struct RecommendedOwned {
  Text title;
  Text subtitle;
  Text price;
  Text image;

  static constexpr auto json_schema() {
    using R = RecommendedOwned;
    return record("RecommendedOwned", field("title", &R::title), field("subtitle", &R::subtitle),
                  field("price", &R::price), field("image", &R::image));
  }
  bool operator==(const RecommendedOwned&) const = default;
};

// Prices, discount, weight and average rating are `Text`, so they are kept as display strings and
// a JSON number in their place is refused. Code that wants to calculate with them must parse them
// first.
struct NikePdpDataOwned {
  Text title;
  Text subtitle;
  Text current_price;
  // Required like the rest: a product without a former price still has to send this key.
  Text original_price;
  Text discount_pct;
  Text color_name;
  Text style_code;
  Text description;
  Text reason_to_buy;
  Text weight;
  Text drop;
  Text avg_rating;
  Text review_count;  // display text, not a number
  std::vector<BenefitOwned> benefits;
  std::vector<Text> whats_new;
  std::vector<SizeOwned> sizes;
  std::vector<ColorwayOwned> colorways;
  std::vector<ReviewOwned> reviews;
  std::vector<RecommendedOwned> recommended;

  static constexpr auto json_schema() {
    using R = NikePdpDataOwned;
    // Thirteen texts come first, elements 0 to 12 in array form, then six lists, elements 13 to
    // 18. A new field belongs at the end if existing array input is to keep its positions, though
    // such input is then one element short unless the field has a default. A record may have at
    // most 64 fields, because the fields already seen are tracked as bits of one 64-bit word.
    return record("NikePdpDataOwned", field("title", &R::title), field("subtitle", &R::subtitle),
                  field("current_price", &R::current_price), field("original_price", &R::original_price),
                  field("discount_pct", &R::discount_pct), field("color_name", &R::color_name),
                  field("style_code", &R::style_code), field("description", &R::description),
                  field("reason_to_buy", &R::reason_to_buy), field("weight", &R::weight), field("drop", &R::drop),
                  field("avg_rating", &R::avg_rating), field("review_count", &R::review_count),
                  field("benefits", &R::benefits), field("whats_new", &R::whats_new), field("sizes", &R::sizes),
                  field("colorways", &R::colorways), field("reviews", &R::reviews),
                  field("recommended", &R::recommended));
  }
  bool operator==(const NikePdpDataOwned&) const = default;
};

}  // namespace qovi_demo::json_types
