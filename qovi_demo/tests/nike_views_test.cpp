// The sportswear page views built over the JSON input records render through the same
// code as the built-in data: a record holding the built-in values gives the built-in
// page byte for byte, and a record read from JSON shows its own values.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/showcase/nike/catalog/catalog.hpp"
#include "qovi_catalog/src/pages/showcase/nike/product/product.hpp"
#include "qovi_demo/src/json_types/json_types.hpp"
#include "qovi_demo/tests/sample_documents.hpp"

namespace {

namespace catalog = qovi_catalog::pages::showcase::nike::catalog;
namespace product = qovi_catalog::pages::showcase::nike::product;
namespace json = qovi_demo::json_types;
using qovi_core::shared::ByteBuf;
using ::testing::HasSubstr;

// Turns a range of text views into strings that own their characters, so the record keeps them
// without relying on the source.
template <class T>
std::vector<std::string> strings(const T& views) {
  // The range constructor builds each string explicitly, which is needed because a string_view
  // does not convert to a string by itself.
  return std::vector<std::string>(views.begin(), views.end());
}

// ---- Records holding the built-in values -------------------------------------------

json::NikeCatalogDataOwned owned_catalog() {
  // The products start empty and are appended below in the built-in order, which the page
  // comparison relies on.
  json::NikeCatalogDataOwned record{.title = std::string(catalog::kDefaultTitle), .products = {}};
  // Texts are copied into new strings, so the later view over this record reads from the record
  // and not from the built-in data. A field left out here would stay empty and show up as a
  // difference wherever the page prints it.
  for (const catalog::NikeProduct& p : catalog::DEFAULT_PRODUCTS)
    record.products.push_back({.title = std::string(p.title),
                               .subtitle = std::string(p.subtitle),
                               .price = std::string(p.price),
                               .messaging = std::string(p.messaging),
                               .image = std::string(p.image),
                               .colors = strings(p.colors),
                               .color_count = std::string(p.color_count)});
  return record;
}

// The counterpart of owned_catalog for the product page: it copies the built-in product into a
// record that PdpView can then be laid over.
json::NikePdpDataOwned owned_pdp() {
  const product::NikePdpData d = product::builtin_pdp();
  // The empty braces give numbers and flags a defined zero value until they are assigned below.
  json::NikePdpDataOwned r{};
  r.title = d.title, r.subtitle = d.subtitle, r.current_price = d.current_price, r.original_price = d.original_price;
  r.discount_pct = d.discount_pct, r.color_name = d.color_name, r.style_code = d.style_code;
  r.description = d.description, r.reason_to_buy = d.reason_to_buy, r.weight = d.weight, r.drop = d.drop;
  r.avg_rating = d.avg_rating, r.review_count = d.review_count;
  // The elements here and in the loops below are filled by position, so the order of the values
  // must follow the order in which the record type declares its fields. Swapping two texts would
  // still compile.
  for (const auto& b : d.benefits) r.benefits.push_back({std::string(b.title), std::string(b.description)});
  r.whats_new = strings(d.whats_new);
  for (const auto& s : d.sizes) r.sizes.push_back({std::string(s.label), s.available});
  for (const auto& c : d.colorways) r.colorways.push_back({std::string(c.image), c.selected});
  // The rating stands last, after the four texts, because that is its place in the record.
  for (const auto& v : d.reviews)
    r.reviews.push_back({std::string(v.author), std::string(v.date), std::string(v.title), std::string(v.body), v.rating});
  for (const auto& p : d.recommended)
    r.recommended.push_back({std::string(p.title), std::string(p.subtitle), std::string(p.price), std::string(p.image)});
  return r;
}

// ---- Views over a record: every text borrowed, lists of views made for the page ------

struct CatalogView {
  // These are string_views into the record's strings, so the record must outlive this object and
  // must not have its lists or texts changed while the view is in use.
  std::vector<std::vector<std::string_view>> colors;
  std::vector<catalog::NikeProduct> products;
  catalog::NikeCatalogData data;

  // The lists are built from the inside out: colors first, then the products that take them, then
  // data. Each container is complete before the next step takes anything from it, so it does not
  // grow afterwards.
  explicit CatalogView(const json::NikeCatalogDataOwned& r) {
    for (const auto& p : r.products) colors.emplace_back(p.colors.begin(), p.colors.end());
    // An index is used instead of a range loop because product i needs the colour list made for it
    // in the loop above. Both loops walk the record in the same order, which keeps the two lists
    // in step.
    for (std::size_t i = 0; i < r.products.size(); ++i) {
      const auto& p = r.products[i];
      products.push_back({.title = p.title,
                          .subtitle = p.subtitle,
                          .price = p.price,
                          .messaging = p.messaging,
                          .image = p.image,
                          .colors = colors[i],
                          .color_count = p.color_count});
    }
    // This comes last, when the list of products is complete. Filling data before the loop would
    // give the page an empty grid.
    data = {.title = r.title, .products = products};
  }
};

// The same arrangement for the product page: the vectors are filled one by one from the record,
// and data gathers them at the end. The record has to stay alive and unchanged for as long as the
// page is rendered from it.
struct PdpView {
  std::vector<product::NikeBenefit> benefits;
  std::vector<std::string_view> whats_new;
  std::vector<product::NikeSize> sizes;
  std::vector<product::NikeColorway> colorways;
  std::vector<product::NikeReview> reviews;
  std::vector<product::NikeRecommended> recommended;
  product::NikePdpData data;

  // The record lists the ratings before the lists; the view follows the page. Fields are
  // matched by name, so the two orders do not meet.
  explicit PdpView(const json::NikePdpDataOwned& r) : whats_new(r.whats_new.begin(), r.whats_new.end()) {
    // The loops here name their fields, so they do not depend on the order in which the types
    // declare them, except that designated initialisers must themselves follow the declaration
    // order of the page type.
    for (const auto& b : r.benefits) benefits.push_back({.title = b.title, .description = b.description});
    for (const auto& s : r.sizes) sizes.push_back({.label = s.label, .available = s.available});
    for (const auto& c : r.colorways) colorways.push_back({.image = c.style_code, .selected = c.selected});
    for (const auto& v : r.reviews)
      reviews.push_back({.author = v.author, .date = v.date, .title = v.title, .body = v.body, .rating = v.rating});
    for (const auto& p : r.recommended)
      recommended.push_back({.title = p.title, .subtitle = p.subtitle, .price = p.price, .image = p.image});
    // Assigned after the loops, once the six lists have their final contents. A field left out of
    // this list would keep its default and could change the page without a compile error.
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
};

// The render function is passed in as a value, so one helper serves both pages. Callers spell out
// the buffer type, since a bare template name gives the compiler nothing to deduce the function
// from.
template <class Data, class RenderInto>
std::string render_bytes(const Data& data, RenderInto render_into) {
  // A fresh buffer for each call keeps one page's bytes out of the next.
  ByteBuf out;
  render_into(out, data);
  return out.str();
}

TEST(NikeViews, RecordOfTheBuiltInCatalogGivesTheBuiltInPage) {
  const json::NikeCatalogDataOwned record = owned_catalog();
  // The view is declared after the record and so is destroyed before it, which keeps its borrowed
  // texts valid throughout.
  const CatalogView view(record);
  // The left side goes from built-in data to record to view to page, the right side straight to
  // the page. A value lost or altered on the way shows as a difference if the page prints it.
  EXPECT_EQ(render_bytes(view.data, catalog::render_into<ByteBuf>), catalog::render().str());
}

TEST(NikeViews, RecordOfTheBuiltInProductGivesTheBuiltInPage) {
  const json::NikePdpDataOwned record = owned_pdp();
  // As with the catalog, the record is a named variable and not a temporary, because the view
  // reads from it during the rendering on the next line.
  const PdpView view(record);
  EXPECT_EQ(render_bytes(view.data, product::render_into<ByteBuf>), product::render().str());
}

TEST(NikeViews, RecordsReadFromJsonRender) {
  auto grid = json::from_json<json::NikeCatalogDataOwned>(json::samples::kNikeCatalogJson);
  // Stops the test with the reader's message, since there would be no record to render.
  ASSERT_TRUE(grid) << grid.error().to_string();
  // The temporary view lives until the end of the full statement, so its data stays valid while
  // the page is rendered. The record behind it is held by grid.
  const std::string grid_page = render_bytes(CatalogView(grid.value()).data, catalog::render_into<ByteBuf>);
  // The expected count is taken from the record that was read, so the sample can gain or lose
  // products without a change here.
  EXPECT_THAT(grid_page, HasSubstr(std::to_string(grid.value().products.size()) + " Results"));
  // Looks for a swatch with a colour from a product's own list, which passes through the nested
  // colour lists of the view.
  EXPECT_THAT(grid_page, HasSubstr(R"(<div class="nike-swatch" style="background-color:#E5E1D8"></div>)"));

  auto pdp = json::from_json<json::NikePdpDataOwned>(json::samples::kNikePdpJson);
  ASSERT_TRUE(pdp) << pdp.error().to_string();
  const std::string pdp_page = render_bytes(PdpView(pdp.value()).data, product::render_into<ByteBuf>);
  // Covers a colorway image, which reaches the page by way of one of the lists built in the view.
  EXPECT_THAT(pdp_page, HasSubstr(R"(<img src="/images/nike/ALPHAFLY+3+WHITE.png" alt="Colorway")"));
  // Covers a longer text from the document, to show that the product's wording comes through
  // unchanged.
  EXPECT_THAT(pdp_page, HasSubstr("Two Air Zoom units under the forefoot give a snappy, responsive feel."));
}

}  // namespace
