// The render API's routine without its socket: the page table, reading the props, the
// refusals, the timed passes on this thread's writer and the page written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <thread>
#include <variant>

#include "qovi_core/tests/support/regex.hpp"
#include "qovi_showcase/src/airbnb/home/home.hpp"
#include "qovi_showcase/src/airbnb/listing/listing.hpp"
#include "qovi_showcase/src/airbnb/search/search.hpp"
#include "qovi_showcase/src/nike/catalog/catalog.hpp"
#include "qovi_showcase/src/nike/product/product.hpp"
#include "qovi_demo/src/playground/default_props.hpp"
#include "qovi_demo/src/playground/page_input.hpp"
#include "qovi_demo/src/playground/render_buf.hpp"
#include "qovi_demo/src/playground/render_timing.hpp"
#include "qovi_demo/tests/playground/sized_page.hpp"

namespace qovi_demo::playground {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
namespace airbnb = qovi_showcase::airbnb;
namespace nike = qovi_showcase::nike;

// Unwraps a render that should succeed. A refusal is recorded as a non-fatal failure with its
// message, and an empty TimedPage comes back, so the calling test runs on and its later checks on
// the page tend to fail too; look at the first failure reported.
TimedPage rendered(const std::string& page, const std::string& props) {
  RenderOutcome outcome = render_with_timing(page, props);
  if (auto* failure = std::get_if<RenderFailure>(&outcome)) {
    ADD_FAILURE() << page << ": " << failure->message;
    return {};
  }
  return std::move(std::get<TimedPage>(outcome));
}

// The mirror of `rendered`: it expects a refusal and hands it back for its status and message to
// be checked. A page that renders after all is recorded as a failure and yields a default
// RenderFailure.
RenderFailure refused(const std::string& page, const std::string& props) {
  RenderOutcome outcome = render_with_timing(page, props);
  if (auto* failure = std::get_if<RenderFailure>(&outcome)) return *failure;
  ADD_FAILURE() << page << " rendered";
  return {};
}

TEST(PageTable, NamesMatchExactly) {
  EXPECT_EQ(page_kind("home"), PageKind::Home);
  EXPECT_EQ(page_kind("search"), PageKind::Search);
  EXPECT_EQ(page_kind("listing"), PageKind::Listing);
  EXPECT_EQ(page_kind("nike-catalog"), PageKind::NikeCatalog);
  EXPECT_EQ(page_kind("nike-pdp"), PageKind::NikePdp);
  for (const char* other : {"Home", " home", "home ", "product", "nike_pdp", ""})
    EXPECT_EQ(page_kind(other), std::nullopt) << other;
}

TEST(RenderWithTiming, DefaultPropsGiveThePages) {
  // The expected texts come from the showcase pages' own render() without arguments, so the
  // default props have to reproduce these three pages byte for byte. A change to a page's built-in
  // data needs the same change in its default props.
  const std::vector<std::pair<std::string, std::string>> built_in = {
      {"home", airbnb::home::render().str()},
      {"search", airbnb::search::render().str()},
      {"nike-catalog", nike::catalog::render().str()},
  };
  for (const auto& [name, expected] : built_in) {
    const TimedPage page = rendered(name, *default_props_for(name));
    EXPECT_EQ(page.html.view(), expected) << name;
    EXPECT_GE(page.render_us, 0.0);
    EXPECT_GE(page.parse_us, 0.0);
    // The end-to-end time has to cover parsing and rendering together; it may be longer, since
    // only a lower bound holds on a clock.
    EXPECT_GE(page.e2e_us, page.render_us + page.parse_us) << name;
  }
  // The listing and the product offer a shorter gallery and size run than the built-in
  // pages; the listing comes without islands.
  const std::string listing(rendered("listing", *default_props_for("listing")).html.view());
  EXPECT_THAT(listing, HasSubstr("/images/airbnb/external/10e86c22-a721-4299-82fd-b1787f71ea22.jpeg"));
  EXPECT_THAT(listing, HasSubstr("</body></html>"));
  const std::string product(rendered("nike-pdp", *default_props_for("nike-pdp")).html.view());
  EXPECT_THAT(product, HasSubstr(">M 15<"));
  EXPECT_THAT(product, Not(HasSubstr(">M 13.5<")));
}

TEST(RenderWithTiming, RefusalsCarryTheReadersMessage) {
  // The page name is judged before the props: " home" with "null" gives "unknown page", not a type
  // error. Columns count the bytes read so far, from 1: in "{}" the missing field is noticed at
  // the closing brace, column 2, and "{\"title\":" runs out after its ninth byte. An array is
  // accepted in place of an object, so "[]" fails on its length and not on its type.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"Home", "{}", "unknown page"},
      {" home", "null", "unknown page"},
      {"home", "{}", "missing field `listings` at line 1 column 2"},
      {"search", "{}", "missing field `title` at line 1 column 2"},
      {"home", "7", "invalid type: integer `7`, expected struct HomeDataOwned at line 1 column 1"},
      {"home", "null", "invalid type: null, expected struct HomeDataOwned at line 1 column 4"},
      {"listing", "[]", "invalid length 0, expected struct ListingDataOwned with 25 elements at line 1 column 2"},
      {"nike-pdp", "{\"title\":", "EOF while parsing a value at line 1 column 9"},
  };
  for (const auto& [page, props, message] : cases) {
    const RenderFailure failure = refused(page, props);
    EXPECT_EQ(failure.status, 400) << page << " " << props;
    EXPECT_EQ(failure.message, message) << page << " " << props;
  }
}

TEST(RenderWithTiming, PropsAreReadAsSentWithTheirWhitespace) {
  // The record is given as an array, its four empty arrays standing by position for the four
  // fields of the home props. Spaces, tabs and line ends before, between and after the values must
  // not trouble the reader.
  const std::string props = "\n  [ [ ] , [ ] ,\t[ ] , [ ] ]  \r\n";
  const TimedPage page = rendered("home", props);
  EXPECT_THAT(page.html.view(), HasSubstr("</body></html>"));
}

TEST(RenderWithTiming, HostileTextsAreEscaped) {
  // The section's index 0 is what puts the listing on a card; without it the hostile listing texts
  // would not be written and the negative checks below would pass for nothing. The location tries
  // to close an attribute, the section title to close its heading.
  const std::string props =
      R"x({"listings":[{"title":"<script>alert(1)</script>","location":"\"><img src=x onerror=alert(2)>",)x"
      R"x("price_per_night":1,"rating":"&amp;","property_type":"'","image":"javascript:alert(3)"}],)x"
      R"x("homes_sections":[{"title":"</h2><b>","subtitle":"","listing_indexes":[0]}],)x"
      R"x("experiences_sections":[],"services_sections":[]})x";
  const std::string html(rendered("home", props).html.view());
  EXPECT_THAT(html, HasSubstr("&lt;script&gt;alert(1)&lt;/script&gt;"));
  EXPECT_THAT(html, Not(HasSubstr("<script>alert(1)")));
  EXPECT_THAT(html, Not(HasSubstr("<img src=x")));
  // This holds only while the home page's own markup has no bare b element.
  EXPECT_THAT(html, Not(HasSubstr("<b>")));
  // Text that already looks like an entity is escaped again, "&amp;" becoming "&amp;amp;", so the
  // reader sees exactly what was sent.
  EXPECT_THAT(html, HasSubstr("&amp;amp;"));
}

TEST(RenderWithTiming, PagesWithoutBoundAreRefusedBeforeWriting) {
  // Builds a list of zeros, rail(3) giving "0,0,0". Each zero shows listing 0 once more, so a
  // single listing makes as many cards as a test wants while the props stay small.
  auto rail = [](std::size_t cards) {
    std::string indexes;
    for (std::size_t i = 0; i < cards; ++i) indexes += i ? ",0" : "0";
    return indexes;
  };
  // The title goes into the JSON as it is, so it must not hold characters that JSON would need
  // escaped.
  auto home = [](const std::string& title, const std::string& indexes) {
    return R"({"listings":[{"title":")" + title +
           R"(","location":"","price_per_night":1,"rating":"","property_type":"","image":""}],)"
           R"("homes_sections":[{"title":"","subtitle":"","listing_indexes":[)" +
           indexes + R"(]}],"experiences_sections":[],"services_sections":[]})";
  };
  // One listing and one rail: 2 entries beside the cards. So many cards pass the count
  // but come out larger than a page may be.
  EXPECT_THAT(rendered("home", home("a", rail(kMaxPageItems / 2))).html.view(), HasSubstr("</body></html>"));
  // 9998 cards and the 2 other entries make 10000, exactly the count allowed, so the refusal has
  // to come from the size of the HTML. The pattern leaves the number open because it depends on
  // the page's markup.
  const RenderFailure written = refused("home", home("a", rail(kMaxPageItems - 2)));
  EXPECT_EQ(written.status, 422);
  EXPECT_THAT(written.message,
              qovi_test::FullyMatchesExtended("page too large: [0-9]+ bytes of HTML, at most 16777216"));
  // One card more makes 9999 + 2 = 10001, and now the count refuses the page, with its own
  // message.
  const RenderFailure cards = refused("home", home("a", rail(kMaxPageItems - 1)));
  EXPECT_EQ(cards.status, 422);
  EXPECT_EQ(cards.message, "page too large: 10001 cards and list entries, at most 10000");

  // The title counts once for each card that shows it: 9 cards of 1048576 bytes are 9437184, over
  // the 8388608 allowed, although the props hold the title once. Eight such cards would come
  // exactly to the bound.
  const RenderFailure text = refused("home", home(std::string(1024 * 1024, 'x'), rail(9)));
  EXPECT_EQ(text.status, 422);
  EXPECT_EQ(text.message, "page too large: 9437184 bytes of card text, at most 8388608");

  // Indexes over no listings write no card.
  const std::string no_listings = R"({"listings":[],"homes_sections":[{"title":"","subtitle":"","listing_indexes":[)" +
                                  rail(20000) + R"(]}],"experiences_sections":[],"services_sections":[]})";
  EXPECT_THAT(rendered("home", no_listings).html.view(), HasSubstr("</body></html>"));

  std::string filters = "[";
  // The loop runs to kMaxPageItems inclusive and so writes one filter too many, 10001. With no
  // listings in the props, the filters alone reach the bound, which shows that it counts list
  // entries as well as cards.
  for (std::size_t i = 0; i <= kMaxPageItems; ++i) filters += i ? ",\"\"" : "\"\"";
  filters += "]";
  const RenderFailure search =
      refused("search", R"({"title":"","subtitle":"","stay_info":"","filters":)" + filters + R"(,"listings":[]})");
  EXPECT_EQ(search.status, 422);
  EXPECT_EQ(search.message, "page too large: 10001 cards and list entries, at most 10000");
}

// The bound counts what is written: each quotation mark of a title takes six bytes on
// every card that shows it, and a page over the bound is refused after one pass.
TEST(RenderWithTiming, PagesAreBoundedByTheirEscapedSize) {
  // `quotes` sets the length of the title and `cards` how often it is shown; there is at least one
  // card, as the index list starts with a zero.
  auto home = [](std::size_t quotes, std::size_t cards) {
    std::string title, indexes = "0";
    for (std::size_t i = 0; i < quotes; ++i) title += "\\\"";  // \" in JSON
    for (std::size_t i = 1; i < cards; ++i) indexes += ",0";
    return R"({"listings":[{"title":")" + title +
           R"(","location":"","price_per_night":1,"rating":"","property_type":"","image":""}],)"
           R"("homes_sections":[{"title":"","subtitle":"","listing_indexes":[)" +
           indexes + R"(]}],"experiences_sections":[],"services_sections":[]})";
  };
  const TimedPage small = rendered("home", home(100, 100));
  EXPECT_THAT(small.html.view(), HasSubstr("&quot;&quot;&quot;"));
  // As sent, 1600 marks on 5000 cards are 8000000 bytes, under the 8388608 allowed for card text,
  // and 5002 entries pass the count. Escaped they take 48000000 bytes, so only the bound on the
  // written HTML can refuse this page.
  const RenderFailure large = refused("home", home(1600, 5000));  // 8 MB of text as sent
  EXPECT_EQ(large.status, 422);
  EXPECT_THAT(large.message,
              qovi_test::FullyMatchesExtended("page too large: [0-9]{8,} bytes of HTML, at most 16777216"));
  // The thread's writer renders on after the refusal, and no longer holds the large page.
  EXPECT_EQ(rendered("home", home(100, 100)).html.view(), small.html.view());
}

// The bound is the page's byte count, to the byte, whatever room its blocks left.
TEST(RenderWithTiming, ThePageBoundHoldsToTheByte) {
  // Measures a page on either side of the bound: a rendered page gives its size, a refused one the
  // size named in its message, or 0 if none can be read there. This lets home_props_of_size aim at
  // a size that is itself refused.
  const auto size_of = [](const std::string& props) -> std::size_t {
    RenderOutcome outcome = render_with_timing("home", props);
    if (auto* page = std::get_if<TimedPage>(&outcome)) return page->html.size();
    return testing::size_in_refusal(std::get<RenderFailure>(outcome).message).value_or(0);
  };
  const auto at_bound = testing::home_props_of_size(kMaxPageBytes, size_of);
  // The assertion must come before the props are dereferenced below, as the search may return
  // nothing.
  ASSERT_TRUE(at_bound);
  const TimedPage page = rendered("home", *at_bound);
  EXPECT_EQ(page.html.size(), kMaxPageBytes);
  EXPECT_THAT(page.html.view(), EndsWith("</body></html>"));

  const auto over = testing::home_props_of_size(kMaxPageBytes + 1, size_of);
  ASSERT_TRUE(over);
  // A single byte over the bound is enough for a refusal, and the message has to name the exact
  // size, 16777216 + 1.
  const RenderFailure refusal = refused("home", *over);
  EXPECT_EQ(refusal.status, 422);
  EXPECT_EQ(refusal.message, "page too large: 16777217 bytes of HTML, at most 16777216");
}

// Each thread writes only its own string, and both are read after the joins, so the test itself
// shares nothing that changes. Had the renders shared a writer, their bytes could mix and differ
// from the built-in page.
TEST(RenderWithTiming, ConcurrentRendersUseTheirOwnWriters) {
  const std::string props = *default_props_for("nike-catalog");
  std::string first, second;
  std::thread a([&] { first = std::string(rendered("nike-catalog", props).html.view()); });
  std::thread b([&] { second = std::string(rendered("nike-catalog", props).html.view()); });
  a.join();
  b.join();
  EXPECT_EQ(first, nike::catalog::render().str());
  EXPECT_EQ(second, first);
}

TEST(RenderBuf, OneWriterPerThreadKeptBetweenLeases) {
  qovi_core::shared::PageWriter* mine = nullptr;
  {
    RenderBufLease lease;
    mine = &lease.writer();
    // Earlier tests on this thread may have left a page in the writer, so it is emptied first; the
    // size of 3 expected below depends on that.
    lease.writer().reset();
    lease.writer().extend("abc");
  }
  {
    RenderBufLease lease;
    EXPECT_EQ(&lease.writer(), mine);
    EXPECT_EQ(lease.writer().size(), 3u);  // kept as it was; the routine resets it
  }
  qovi_core::shared::PageWriter* other = nullptr;
  // The thread is joined at once, so `other` is set before it is compared. This thread's writer
  // still exists at that point, so its address cannot have been reused for the other one.
  std::thread([&] {
    RenderBufLease lease;
    other = &lease.writer();
    EXPECT_EQ(lease.writer().size(), 0u);
  }).join();
  EXPECT_NE(other, mine);
}

TEST(RenderWithTiming, BytesThatAreNotUtf8AreAnErrorNotAnEmptyPage) {
  EXPECT_EQ(refuse_invalid_utf8(qovi_core::shared::ByteBuf(std::string("<p>caf\xC3\xA9</p>"))), std::nullopt);
  // In turn: a lead byte without its continuation byte, an encoded surrogate (U+D800), and a byte
  // that never occurs in UTF-8. The text accepted above holds a complete two-byte character.
  for (const char* bad : {"<p>\xC3</p>", "\xED\xA0\x80", "\xFF"}) {
    const auto refusal = refuse_invalid_utf8(qovi_core::shared::ByteBuf(std::string(bad)));
    ASSERT_TRUE(refusal.has_value()) << bad;
    EXPECT_EQ(refusal->status, 400);
    EXPECT_EQ(refusal->message, "rendered page is not valid UTF-8");
  }
}

TEST(RenderTiming, HeaderAndConsoleForms) {
  EXPECT_EQ(fixed_us(41.25, 3), "41.250");
  // Values are rounded to the decimals asked for and zeros are kept, so a time too short to show
  // reads "0.000".
  EXPECT_EQ(fixed_us(0.0004, 3), "0.000");
  EXPECT_EQ(fixed_us(1234.56, 1), "1234.6");
  TimedPage page;
  page.html = qovi_core::shared::ByteBuf(std::string(1023, 'x'));
  page.render_us = 41.25;
  page.parse_us = 3.04;
  page.e2e_us = 52.91;
  // 41.25 is exact in binary and lies halfway, so it is rounded to the even digit, 41.2. The size
  // is in whole units of 1024 bytes, rounded down: 1023 bytes show as 0KB and 5127 as 5KB. The two
  // bytes before each "s" are the micro sign in UTF-8.
  EXPECT_EQ(timing_line(page).view(), "  render=41.2\xC2\xB5s  deser=3.0\xC2\xB5s  e2e=52.9\xC2\xB5s  size=0KB\n");
  page.html = qovi_core::shared::ByteBuf(std::string(5 * 1024 + 7, 'x'));
  EXPECT_THAT(std::string(timing_line(page).view()), HasSubstr("size=5KB\n"));
  // The longest line there can be is written whole.
  page.render_us = page.parse_us = page.e2e_us = std::numeric_limits<double>::max();
  // The largest double has 309 digits before its point, and the line holds three of them. Room for
  // the line has to be reckoned from that and not from usual timings, or its end would be cut off.
  const std::string longest(timing_line(page).view());
  EXPECT_THAT(longest, StartsWith("  render=17976931348623157"));
  EXPECT_THAT(longest, EndsWith(".0\xC2\xB5s  size=5KB\n"));
}

}  // namespace
}  // namespace qovi_demo::playground
