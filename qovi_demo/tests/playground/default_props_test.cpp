// The default page input: the pretty document the playground page shows, and the compact
// texts that requests without props use.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "qovi_showcase/src/nike/catalog/catalog.hpp"
#include "qovi_demo/src/json_types/json_types.hpp"
#include "qovi_demo/src/playground/default_props.hpp"
#include "qovi_demo/tests/playground/matchers.hpp"

namespace qovi_demo::playground {
namespace {

using namespace testing;
using ::testing::Pair;
using ::testing::_;
namespace json = json_types;

TEST(DefaultPropsDocument, PrettyWithTheFivePagesInOrder) {
  const std::string_view doc = default_props_json();
  EXPECT_THAT(std::string(doc), StartsWith("{\n  \"home\": {\n    \"listings\": [\n      {\n        \"title\": "));
  EXPECT_EQ(doc.back(), '}');
  // The text ends at the closing brace, without a final newline.
  EXPECT_THAT(std::string(doc), EndsWith("\n}"));
  // Every array element on a line of its own, two spaces per level, non-ASCII as itself.
  EXPECT_NE(doc.find("\n        \"listing_indexes\": [\n          0,\n          1,"), std::string_view::npos);
  EXPECT_NE(doc.find("\"Malibu \xE2\x80\x94 Vacation Rentals\""), std::string_view::npos);
  EXPECT_EQ(doc.find("\\u"), std::string_view::npos);
  EXPECT_EQ(doc.find('\r'), std::string_view::npos);
  // The last line has no newline, so lines are newlines plus one. Any change to the default props
  // that adds or removes a line changes this number.
  EXPECT_EQ(std::count(doc.begin(), doc.end(), '\n') + 1, 2217);

  // The ordered variant keeps members as the document has them; plain `nlohmann::json` sorts them
  // by name and could not show the page order.
  const auto parsed = nlohmann::ordered_json::parse(doc);
  std::vector<std::string> names;
  for (const auto& [name, value] : parsed.items()) names.push_back(name);
  EXPECT_THAT(names, ElementsAre("home", "search", "listing", "nike-catalog", "nike-pdp"));
  EXPECT_EQ(parsed["home"]["listings"].size(), 6u);
  EXPECT_EQ(parsed["home"]["homes_sections"].size(), 3u);
  EXPECT_EQ(parsed["search"]["filters"].size(), 5u);
  EXPECT_EQ(parsed["listing"].size(), 25u);
  EXPECT_EQ(parsed["nike-pdp"].size(), 19u);
}

TEST(DefaultPropsDocument, TheReactAppReadsTheSameDocument) {
  // Opened as binary so that no newline is translated: the comparison is byte for byte, and a
  // change to the default props has to be made in this copy too.
  std::ifstream file(std::filesystem::path(QOVI_DEMO_DIR) / "hono-ssr" / "data" / "default-props.json", std::ios::binary);
  ASSERT_TRUE(file.good());
  const std::string copy((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(copy, default_props_json());
}

TEST(DefaultPropsDocument, CatalogMemberIsTheGridsOwnProductTable) {
  const auto parsed = nlohmann::json::parse(default_props_json());
  const auto& products = parsed["nike-catalog"]["products"];
  namespace catalog = qovi_showcase::nike::catalog;
  // Has to stop the test on a mismatch, since the loop uses one index for both tables.
  ASSERT_EQ(products.size(), catalog::DEFAULT_PRODUCTS.size());
  for (std::size_t i = 0; i < products.size(); ++i) {
    const catalog::NikeProduct& p = catalog::DEFAULT_PRODUCTS[i];
    EXPECT_EQ(products[i]["title"], p.title);
    EXPECT_EQ(products[i]["price"], p.price);
    EXPECT_EQ(products[i]["colors"].size(), p.colors.size());
    EXPECT_EQ(products[i]["color_count"], p.color_count);
  }
}

TEST(DefaultPropsMapTest, CompactSortedTextPerPage) {
  const DefaultPropsMap& map = default_props_raw();
  // The map goes by name, so `search` comes last here although it is the second page of the
  // document.
  EXPECT_THAT(map, ElementsAre(Pair("home", _), Pair("listing", _), Pair("nike-catalog", _), Pair("nike-pdp", _),
                               Pair("search", _)));
  EXPECT_EQ(&default_props_raw(), &map);  // built once
  EXPECT_EQ(default_props_for("Home"), std::nullopt);
  EXPECT_EQ(default_props_for("product"), std::nullopt);

  // Members are sorted by name in the compact text, so `experiences_sections` comes first where
  // the pretty document begins with `listings`.
  EXPECT_THAT(map.at("home"), StartsWith(R"({"experiences_sections":[{"listing_indexes":[1,3,5,0,2,4,1],"subtitle":)"));
  EXPECT_THAT(map.at("nike-catalog"), StartsWith(R"({"products":[{"color_count":)"));
  EXPECT_THAT(map.at("nike-catalog"), EndsWith(R"("title":"Men's Shoes & Sneakers"})"));
  // Looks for a backslash and an `n`, twice, not for real line breaks, which the loop below rules
  // out in every text.
  EXPECT_NE(map.at("listing").find("\\n\\n"), std::string::npos);  // paragraph breaks stay escaped
  for (const auto& [name, text] : map) {
    EXPECT_EQ(text.find('\n'), std::string::npos) << name;
    // A quote before the colon or after the comma marks the separators of the JSON itself, so
    // ordinary punctuation followed by a space inside a text doesn't trip these checks.
    EXPECT_EQ(text.find("\": "), std::string::npos) << name;
    EXPECT_EQ(text.find(", \""), std::string::npos) << name;
  }
}

TEST(DefaultPropsMapTest, EveryTextReadsBackIntoItsRecord) {
  const DefaultPropsMap& map = default_props_raw();
  EXPECT_TRUE(json::from_json<json::HomeDataOwned>(map.at("home")).ok());
  EXPECT_TRUE(json::from_json<json::SearchDataOwned>(map.at("search")).ok());
  EXPECT_TRUE(json::from_json<json::ListingDataOwned>(map.at("listing")).ok());
  EXPECT_TRUE(json::from_json<json::NikeCatalogDataOwned>(map.at("nike-catalog")).ok());
  EXPECT_TRUE(json::from_json<json::NikePdpDataOwned>(map.at("nike-pdp")).ok());
  // The pretty member and the compact text are the same record.
  const auto doc = nlohmann::ordered_json::parse(default_props_json());
  // Compares the records read from both texts, because the texts themselves differ in member order
  // and spacing.
  EXPECT_EQ(json::from_json<json::NikePdpDataOwned>(doc["nike-pdp"].dump(2)).value(),
            json::from_json<json::NikePdpDataOwned>(map.at("nike-pdp")).value());
}

}  // namespace
}  // namespace qovi_demo::playground
