// Input record of the sportswear product grid: a heading and the product cards.
#pragma once

#include <string>
#include <vector>

#include "qovi_demo/src/json_types/schema.hpp"

namespace qovi_demo::json_types {

// The heading used when the input has no `title`: "Men's Shoes & Sneakers".
std::string default_nike_title();

struct NikeProductOwned {
  std::string title;
  std::string subtitle;
  std::string price;      // as shown, currency sign included
  std::string messaging;  // badge above the name; empty for none
  std::string image;
  std::vector<std::string> colors;  // one inline style per colour swatch
  std::string color_count;          // empty for none

  static constexpr auto json_schema() {
    using R = NikeProductOwned;
    return record("NikeProductOwned",
                  field("title", &R::title),
                  field("subtitle", &R::subtitle),
                  field("price", &R::price),
                  field("messaging", &R::messaging).or_empty(),
                  field("image", &R::image),
                  field("colors", &R::colors).or_empty(),
                  field("color_count", &R::color_count).or_empty());
  }
  bool operator==(const NikeProductOwned&) const = default;
};

struct NikeCatalogDataOwned {
  std::string title;
  std::vector<NikeProductOwned> products;

  static constexpr auto json_schema() {
    using R = NikeCatalogDataOwned;
    return record("NikeCatalogDataOwned",
                  field("title", &R::title).or_default(default_nike_title),
                  field("products", &R::products));
  }
  bool operator==(const NikeCatalogDataOwned&) const = default;
};

}  // namespace qovi_demo::json_types
