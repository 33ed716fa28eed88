// Input record of the sportswear product grid: a heading and the product cards.
#pragma once

#include <string>
#include <vector>

#include "qovi_demo/src/json_types/schema.hpp"
#include "qovi_demo/src/json_types/text.hpp"

namespace qovi_demo::json_types {

// The heading used when the input has no `title`: "Men's Shoes & Sneakers".
Text default_nike_title();

struct NikeProductOwned {
  Text title;
  Text subtitle;
  Text price;      // as shown, currency sign included
  Text messaging;  // badge above the name; empty for none
  Text image;
  std::vector<Text> colors;  // one inline style per colour swatch
  Text color_count;          // empty for none

  static constexpr auto json_schema() {
    using R = NikeProductOwned;
    return record("NikeProductOwned", field("title", &R::title), field("subtitle", &R::subtitle),
                  field("price", &R::price), field("messaging", &R::messaging).or_empty(), field("image", &R::image),
                  field("colors", &R::colors).or_empty(), field("color_count", &R::color_count).or_empty());
  }
  bool operator==(const NikeProductOwned&) const = default;
};

struct NikeCatalogDataOwned {
  Text title;
  std::vector<NikeProductOwned> products;

  static constexpr auto json_schema() {
    using R = NikeCatalogDataOwned;
    return record("NikeCatalogDataOwned", field("title", &R::title).or_default(default_nike_title),
                  field("products", &R::products));
  }
  bool operator==(const NikeCatalogDataOwned&) const = default;
};

}  // namespace qovi_demo::json_types
