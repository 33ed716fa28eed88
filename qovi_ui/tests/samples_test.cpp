// Every named sample of every component, rendered through `html`: the render succeeds, the
// growable buffer, the page writer and a page writer whose block ends within the first
// bytes all get the same bytes, and the escape setting is back where it started. The two
// writers' lists hold the same samples in the same order. A list's names follow its
// functions' spelling.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/tests/sample_sets.hpp"

namespace {

using qovi_core::RenderResult;
using qovi_core::shared::ByteBuf;
using qovi_core::shared::PageWriter;
using qovi_core::web::WebContext;

// One sample in both writers' forms, rendered by whichever the context asks for.
struct BothWriters {
  RenderResult (*buf)(WebContext<ByteBuf>&);
  RenderResult (*page)(WebContext<PageWriter>&);

  RenderResult render(WebContext<ByteBuf>& cx) const { return buf(cx); }
  RenderResult render(WebContext<PageWriter>& cx) const { return page(cx); }
};

TEST(Samples, EverySampleGivesTheSameBytesInEveryWriter) {
  const auto bufs = qovi_ui::samples::all_components<ByteBuf>();
  const auto pages = qovi_ui::samples::all_components<PageWriter>();
  ASSERT_EQ(bufs.size(), pages.size());
  for (std::size_t c = 0; c < bufs.size(); ++c) {
    ASSERT_EQ(bufs[c].component, pages[c].component);
    ASSERT_EQ(bufs[c].samples.size(), pages[c].samples.size()) << bufs[c].component;
    for (std::size_t s = 0; s < bufs[c].samples.size(); ++s) {
      const auto& sample = bufs[c].samples[s];
      ASSERT_EQ(sample.name, pages[c].samples[s].name);
      SCOPED_TRACE(std::string(bufs[c].component) + "/" + std::string(sample.name));
      EXPECT_NE(qovi_test::html(BothWriters{sample.render, pages[c].samples[s].render}), "");
    }
  }
}

RenderResult first(WebContext<ByteBuf>&) { return {}; }
RenderResult second(WebContext<ByteBuf>&) { return {}; }

// As the list macro spells its functions (a list over several lines is spelt with spaces):
// "_" becomes "-", the spaces around names go, and a last "_" (a name kept off a keyword)
// is dropped.
TEST(Samples, ListNamesFollowTheFunctionsSpelling) {
  constexpr auto list = qovi_ui::samples::named<ByteBuf, "plain, two_words,  short_ , top_start, long_">(
      {first, second, first, second, first});
  std::vector<std::string_view> names;
  for (const auto& sample : list) names.push_back(sample.name);
  EXPECT_EQ(names, (std::vector<std::string_view>{"plain", "two-words", "short", "top-start", "long"}));
  EXPECT_EQ(list[0].render, &first);
  EXPECT_EQ(list[1].render, &second);
}

}  // namespace
