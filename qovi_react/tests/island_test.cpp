/*
 * Renders islands and compares the markup they produce: a placeholder div carrying the island's
 * attributes, then a script element holding its props as JSON. Most tests chain setters on an
 * Island, pass it to render_island and check the whole string, or cut a part out with props_of or
 * island_ids. Tests that need a failing render, a preset escape setting or several islands in one
 * writer build their own ByteBuf and WebContext. Generated ids come from one shared counter, so
 * tests measure from its current value instead of expecting fixed numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "qovi_core/src/render/traits.hpp"
#include "qovi_react/src/qovi_react.hpp"
#include "qovi_react/tests/render_support.hpp"
#include "qovi_core/tests/support/test_names.hpp"

namespace {

using namespace qovi_test::names;
using qovi_core::WriteError;
using qovi_core::shared::ByteBuf;
using qovi_core::web::WebContext;
using qovi_react::ErrorBoundary;
using qovi_react::Island;

using qovi_react_test::render_island;

// The text between the props script's opening tag and its closing tag.
std::string props_of(const std::string& html) {
  // The search for the bracket that ends the opening tag starts at the type attribute, since an id
  // attribute follows it. Taking the last closing tag, not the first, means an unescaped one
  // inside the props would stay in the result and fail the comparison. This only suits markup with
  // a single island.
  const auto open = html.find("<script type=\"application/json\"");
  const auto start = html.find('>', open) + 1;
  return html.substr(start, html.rfind("</script>") - start);
}

// Comparing the whole string also fixes attribute order and spacing. Props appear in the order
// they were set, the text value quoted and the number bare.
TEST(Island, DatePickerRendersExactBytes) {
  const std::string html = render_island(
      Island("DatePicker").id("date-picker").prop("checkIn", "2026-05-04").prop("nights", std::uint32_t{5}).size_hint(340));
  EXPECT_EQ(html,
            "<div id=\"date-picker\" data-island=\"DatePicker\" data-props-id=\"date-picker__props\" "
            "style=\"min-height:340px\"></div>"
            "<script type=\"application/json\" id=\"date-picker__props\">"
            "{\"checkIn\":\"2026-05-04\",\"nights\":5}</script>");
}

TEST(Island, EveryOptionalAttributeInOrder) {
  // A size hint of 0 still writes a min-height of 0px, so zero does not count as unset. In the
  // fallback, angle brackets, double quotes and ampersands become entities while the apostrophes
  // stay as they are.
  const std::string html = render_island(Island("Booking").id("b").turbo_permanent(true).size_hint(0).error_boundary(
      ErrorBoundary{"<p class=\"x\">Can't & won't</p>", 3, 1000, true}));
  EXPECT_EQ(html,
            "<div id=\"b\" data-island=\"Booking\" data-props-id=\"b__props\" data-turbo-permanent "
            "style=\"min-height:0px\" data-error-retry-count=\"3\" data-error-retry-delay=\"1000\" "
            "data-error-report=\"true\" data-error-fallback=\"&lt;p class=&quot;x&quot;&gt;Can't &amp; "
            "won't&lt;/p&gt;\"></div><script type=\"application/json\" id=\"b__props\">{}</script>");
}

TEST(Island, ErrorBoundaryFallbackPresence) {
  // An empty fallback is still a fallback: the attribute is written with an empty value. Only
  // std::nullopt, used below, leaves it out.
  const std::string empty = render_island(Island("A").id("a").error_boundary(ErrorBoundary{"", 1, 0, false}));
  EXPECT_NE(empty.find(" data-error-retry-count=\"1\" data-error-retry-delay=\"0\" data-error-report=\"false\" "
                       "data-error-fallback=\"\">"),
            std::string::npos);
  const std::string none = render_island(Island("A").id("a").error_boundary(ErrorBoundary{std::nullopt, 2, 5, false}));
  EXPECT_EQ(none.find("data-error-fallback"), std::string::npos);
  // The closing bracket right after the report value shows that nothing follows it when there is
  // no fallback.
  EXPECT_NE(none.find("data-error-report=\"false\">"), std::string::npos);
}

TEST(Island, GeneratedIdsRunOnOneCounterAcrossNames) {
  // Drawing one id gives the counter's current value as a plain number. If it is 41, the three
  // renders below must get A-42, B-43 and A-44, so their order matters and no other id may be
  // drawn in between.
  const std::uint64_t n = std::stoull(qovi_react::generate_id());
  auto id_of = [](const std::string& html) {
    // Skips the four characters of the attribute's opening. The first match is the div's own id,
    // because the div comes first in the markup.
    const auto start = html.find("id=\"") + 4;
    return html.substr(start, html.find('"', start) - start);
  };
  const std::string a = render_island(Island("A"));
  const std::string b = render_island(Island("B"));
  const std::string a2 = render_island(Island("A"));
  EXPECT_EQ(id_of(a), "A-" + std::to_string(n + 1));
  EXPECT_EQ(id_of(b), "B-" + std::to_string(n + 2));
  EXPECT_EQ(id_of(a2), "A-" + std::to_string(n + 3));
  EXPECT_NE(b.find("data-props-id=\"B-" + std::to_string(n + 2) + "__props\""), std::string::npos);
  EXPECT_NE(b.find("<script type=\"application/json\" id=\"B-" + std::to_string(n + 2) + "__props\">"),
            std::string::npos);
}

TEST(Island, GeneratedIdsAreUniqueAcrossThreads) {
  constexpr int kThreads = 4, kPerThread = 500;
  // Sized before the threads start, so the outer vector never reallocates while they run. Each
  // thread appends only to its own inner vector, so no lock is needed.
  std::vector<std::vector<std::string>> ids(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&ids, t] {
      for (int i = 0; i < kPerThread; ++i) ids[t].push_back(qovi_react::generate_id());
    });
  // All threads must have ended before their vectors are read below.
  for (auto& th : threads) th.join();
  // A set drops duplicates, so its size reaches 4 * 500 = 2000 only if no two threads were given
  // the same id.
  std::set<std::string> all;
  for (auto& v : ids) all.insert(v.begin(), v.end());
  EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kPerThread));
}

TEST(Island, PropsIdForEveryIdentifierLength) {
  // Around the inline buffer's 128 bytes: 121 + 7 fits exactly, 122 + 7 does not.
  for (std::size_t len : {0u, 1u, 120u, 121u, 122u, 500u}) {
    // An explicitly empty identifier is kept: length 0 expects an empty id and the props id
    // "__props", not a generated number.
    const std::string id(len, 'x');
    const std::string html = render_island(Island("N").id(id));
    const std::string props_id = id + "__props";
    EXPECT_NE(html.find("<div id=\"" + id + "\" data-island=\"N\" data-props-id=\"" + props_id + "\">"), std::string::npos)
        << len;
    EXPECT_NE(html.find("<script type=\"application/json\" id=\"" + props_id + "\">{}</script>"), std::string::npos)
        << len;
  }
  // A long name with a generated number also leaves the inline buffer.
  const std::string long_name(200, 'n');
  // The check stops at the dash because the number after it depends on how many ids were drawn
  // earlier.
  const std::string html = render_island(Island(long_name));
  EXPECT_NE(html.find("data-island=\"" + long_name + "\" data-props-id=\"" + long_name + "-"), std::string::npos);
}

TEST(Island, PropsMapAndPresetJson) {
  // With no props set, the script holds an empty object, not empty text. In the next check the
  // replaced "x" keeps its first place ahead of "y", although its new value was set last.
  EXPECT_EQ(props_of(render_island(Island("A").id("a"))), "{}");
  // A later value under the same name replaces the earlier one.
  EXPECT_EQ(props_of(render_island(Island("A").id("a").prop("x", 1).prop("y", "b").prop("x", "two"))),
            "{\"x\":\"two\",\"y\":\"b\"}");
  // Preset JSON wins over the map, even a non-empty one.
  EXPECT_EQ(props_of(render_island(Island("A").id("a").prop("x", 1).props_json("{\"z\":[1,2]}"))), "{\"z\":[1,2]}");
  // Nested values, negative and large numbers, booleans and null.
  qovi_react::js::Json nested = {{"list", {1, -2, 3.5}}, {"on", true}, {"none", nullptr}};
  // The largest unsigned 64-bit value does not fit a double exactly, so its unchanged digits show
  // that integers stay integers. INT64_MIN has no positive counterpart, so it would catch a writer
  // that negates before printing.
  EXPECT_EQ(props_of(render_island(Island("A")
                                       .id("a")
                                       .prop("n", nested)
                                       .prop("big", std::uint64_t{18446744073709551615u})
                                       .prop("min", std::int64_t{INT64_MIN}))),
            "{\"n\":{\"list\":[1,-2,3.5],\"on\":true,\"none\":null},\"big\":18446744073709551615,"
            "\"min\":-9223372036854775808}");
}

TEST(Island, PropsThatAreNotUtf8AreRefused) {
  // The bytes 0xFF and 0xFE never occur in UTF-8.
  const std::string bad = "ok\xff\xfe";
  // A two-byte encoding of "/", which fits in one byte. UTF-8 forbids such overlong forms, so a
  // check of lead and continuation bits alone would miss it.
  const std::string overlong = "\xC0\xAF";
  qovi_react::js::Json nested = {{"list", {"fine", bad}}};
  qovi_react::js::Json bad_key = {{overlong, 1}};
  struct Case {
    const char* what;
    std::function<Island()> build;
  };
  // Each case is a function because the setters themselves throw; building the islands here
  // directly would raise the exception outside the try block below.
  const Case cases[] = {
      {"text value", [&] { return Island("Card").id("a").prop("ok", "fine").prop("bad", bad); }},
      {"prop name", [&] { return Island("Card").id("a").prop(overlong, 1); }},
      {"text inside a list", [&] { return Island("Card").id("a").prop("n", nested); }},
      {"member name inside an object", [&] { return Island("Card").id("a").prop("n", bad_key); }},
      {"ready-made JSON", [&] { return Island("Card").id("a").props_json("{\"t\":\"" + bad + "\"}"); }},
  };
  for (const Case& c : cases) {
    try {
      // Nothing is rendered, so the refusal has to come while the island is being built. Bad text
      // therefore never reaches a writer.
      c.build();
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const std::invalid_argument& e) {
      // The message has to name the island, so that the caller can tell which one on a page
      // carried the bad text.
      EXPECT_NE(std::string_view(e.what()).find("island Card: "), std::string_view::npos) << e.what();
      EXPECT_NE(std::string_view(e.what()).find("not valid UTF-8"), std::string_view::npos) << e.what();
    }
  }
  // Valid multi-byte texts are kept as they are.
  EXPECT_EQ(props_of(render_island(Island("A").id("a").prop("t", "\xC3\xA9\xF0\x9F\x98\x80"))),
            "{\"t\":\"\xC3\xA9\xF0\x9F\x98\x80\"}");
}

TEST(Island, PropsWithoutAJsonFormFallBackToEmptyObject) {
  // One value without a JSON form empties the whole object: "ok" is dropped too, so a script never
  // holds part of the props. Unlike invalid UTF-8, this neither throws nor fails the render.
  EXPECT_EQ(props_of(render_island(
                Island("A").id("a").prop("ok", "fine").prop("blob", qovi_react::js::Json::binary({1, 2, 3})))),
            "{}");
}

// The identifier and props identifier of every island in `html`, in order.
std::vector<std::pair<std::string, std::string>> island_ids(const std::string& html) {
  std::vector<std::pair<std::string, std::string>> out;
  // Stepping on by one character finds the next div, nested ones included. Every div that begins
  // with an id is taken for an island, so the markup under test must hold no others.
  for (std::size_t at = html.find("<div id=\""); at != std::string::npos; at = html.find("<div id=\"", at + 1)) {
    // 9 and 15 are the lengths of the two search texts, which puts each position on the first
    // character of the value. The values come back as written in the markup, with entities not
    // decoded.
    const std::size_t id = at + 9;
    const std::size_t props = html.find("data-props-id=\"", id) + 15;
    out.emplace_back(html.substr(id, html.find('"', id) - id), html.substr(props, html.find('"', props) - props));
  }
  return out;
}

TEST(Island, IslandsGivenOneIdOnAPageGetDistinctIds) {
  // Into one writer: the first keeps the identifier, a later one gets a number after it.
  ByteBuf page;
  // The three renders share this one context and its writer, and that is what makes them one page.
  WebContext<ByteBuf> cx(page);
  ASSERT_TRUE(Island("A").id("card").prop("n", 1).render(cx).ok());
  ASSERT_TRUE(Island("B").id("other").prop("n", 2).render(cx).ok());
  ASSERT_TRUE(Island("A").id("card").prop("n", 3).render(cx).ok());
  const std::string html = page.str();
  const auto ids = island_ids(html);
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(ids[0], (std::pair<std::string, std::string>{"card", "card__props"}));
  EXPECT_EQ(ids[1], (std::pair<std::string, std::string>{"other", "other__props"}));
  // Only the prefix is checked, as the number added to a repeated identifier is not fixed. The
  // props id must be built from the changed identifier, or the second "card" would point at the
  // first one's props.
  EXPECT_TRUE(ids[2].first.starts_with("card-")) << ids[2].first;
  EXPECT_EQ(ids[2].second, ids[2].first + "__props");
  // Each props script follows its own island and holds its own props.
  EXPECT_NE(html.find("<script type=\"application/json\" id=\"" + ids[2].second + "\">{\"n\":3}</script>"),
            std::string::npos);
  EXPECT_NE(html.find("<script type=\"application/json\" id=\"card__props\">{\"n\":1}</script>"), std::string::npos);

  // Rendered one by one within a page's tracking scope: the same.
  std::vector<std::string> parts;
  {
    // Each render_island call has its own buffer, so here the open scope is what links the three
    // renders. It closes at the end of this block, before the renders that must count as separate
    // pages.
    qovi_react::TrackingScope scope;
    for (int i = 0; i < 3; ++i) parts.push_back(render_island(Island("A").id("card")));
  }
  EXPECT_EQ(island_ids(parts[0])[0].first, "card");
  EXPECT_NE(island_ids(parts[1])[0].first, "card");
  // The second and third must also differ from each other, which a fixed suffix would not achieve.
  EXPECT_NE(island_ids(parts[2])[0].first, island_ids(parts[1])[0].first);
  // Outside a scope, separate renders are separate pages.
  EXPECT_EQ(island_ids(render_island(Island("A").id("card")))[0].first, "card");
  // Repeating the render shows that the one before it left no record of "card".
  EXPECT_EQ(island_ids(render_island(Island("A").id("card")))[0].first, "card");
}

TEST(Island, HostilePropTextsCannotLeaveTheScript) {
  const std::string html = render_island(
      Island("A").id("a").prop("t", "</script><script>alert(1)</script> </SCRIPT > <!-- & \"q\" 'a' \u2028\u2029"));
  const std::string props = props_of(html);
  EXPECT_EQ(props,
            "{\"t\":\"\\u003c/script\\u003e\\u003cscript\\u003ealert(1)\\u003c/script\\u003e \\u003c/SCRIPT "
            "\\u003e \\u003c!-- \\u0026 \\\"q\\\" 'a' \\u2028\\u2029\"}");
  // The first less-than sign after the opening tag must be the one that starts the final closing
  // tag, so the props contain none.
  const auto contents = html.find('>', html.find("<script type=\"application/json\"")) + 1;
  EXPECT_EQ(html.find('<', contents), html.rfind("</script>"));
}

TEST(Island, PresetJsonWritesEveryLessThanSignAsAnEscape) {
  // Inside a JSON string \u003c reads back as "<", so neither a closing tag nor a comment
  // opener reaches the markup.
  const std::string html =
      render_island(Island("A").id("a").props_json("{\"t\":\"</script><x>&</SCRIPT><!--<script>\"}"));
  // Only the less-than sign changes in preset JSON; the greater-than sign and ampersand, escaped
  // in prop values, stay here.
  EXPECT_EQ(props_of(html), "{\"t\":\"\\u003c/script>\\u003cx>&\\u003c/SCRIPT>\\u003c!--\\u003cscript>\"}");
}

TEST(Island, PresetJsonOtherBytesUnchanged) {
  // Only "<" is touched: NUL, U+00A0, ">", entities and separators stay as given.
  static constexpr char kJson[] = "{\"t\":\"a\u00a0b > &amp; \0 \u2028 \\\"q\\\" 'a'\"}";
  // The explicit length keeps the NUL in the middle and drops only the terminator. Built from the
  // pointer alone, the string would end at that NUL.
  const std::string json(kJson, sizeof kJson - 1);
  EXPECT_EQ(props_of(render_island(Island("A").id("a").props_json(json))), json);
  // Empty preset text is written as given and does not fall back to an empty object, so what
  // counts is that preset JSON was set, not whether it has content.
  EXPECT_EQ(props_of(render_island(Island("A").id("a").props_json(""))), "");
  EXPECT_EQ(props_of(render_island(Island("A").id("a").props_json("<"))), "\\u003c");
}

TEST(Island, StrategyIsNotPartOfTheMarkup) {
  // The fixed id matters: generated ids would differ from render to render and make the comparison
  // fail.
  const std::string plain = render_island(Island("A").id("a").prop("p", 1));
  for (auto s : {qovi_react::IslandStrategy::idle(), qovi_react::IslandStrategy::visible(),
                 qovi_react::IslandStrategy::interaction("mouseover")})
    EXPECT_EQ(render_island(Island("A").id("a").prop("p", 1).strategy(s)), plain);
}

TEST(Island, IdentifierNameAndStyleAreAttributeEscaped) {
  // Between them the name and the identifier hold all five characters that need an entity. Here
  // the apostrophe is escaped too, unlike in the error fallback.
  const std::string html = render_island(Island("N\"a<m>e").id("i'd&"));
  EXPECT_EQ(html,
            "<div id=\"i&#39;d&amp;\" data-island=\"N&quot;a&lt;m&gt;e\" data-props-id=\"i&#39;d&amp;__props\">"
            "</div><script type=\"application/json\" id=\"i&#39;d&amp;__props\">{}</script>");
}

TEST(Island, ChildrenRenderInsideThePlaceholder) {
  // Counts the runs, since children that ran twice would repeat their side effects even if the
  // markup came out right.
  int calls = 0;
  const std::string html = render_island(Island("A").id("a").children([&calls](WebContext<ByteBuf>& cx) {
    ++calls;
    qovi_core::render::write_text(cx, "<b>");
    return RenderResult{};
  }));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(html,
            "<div id=\"a\" data-island=\"A\" data-props-id=\"a__props\">&lt;b&gt;</div>"
            "<script type=\"application/json\" id=\"a__props\">{}</script>");
}

TEST(Island, ChildErrorStopsTheIsland) {
  ByteBuf buf;
  WebContext<ByteBuf> cx(buf);
  // The closure below takes over the only strong reference, so the weak pointer expires exactly
  // when the children are destroyed.
  auto owned = std::make_shared<int>(0);
  std::weak_ptr<int> watch = owned;
  // The island is a temporary that ends with this statement, so its children must be gone by the
  // time the checks run.
  const RenderResult r = Island("A")
                             .id("a")
                             .children([owned = std::move(owned)](WebContext<ByteBuf>& c) {
                               c.writer.extend("partial");
                               return RenderResult(WriteError::OutOfCapacity);
                             })
                             .render(cx);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), WriteError::OutOfCapacity);
  // Bytes written before the failure stay in the buffer, but the closing tag and the props script
  // are not added. A caller that gets an error is left with incomplete markup.
  EXPECT_EQ(buf.view(), "<div id=\"a\" data-island=\"A\" data-props-id=\"a__props\">partial");
  EXPECT_TRUE(watch.expired());  // the children were released with the island
}

TEST(Island, ScriptContextRestoredInsideOtherContent) {
  ByteBuf buf;
  WebContext<ByteBuf> cx(buf);
  // Set to something other than Text, so that a render which merely reset the field to Text would
  // be noticed.
  cx.escape = EscapeContext::Style;
  ASSERT_TRUE(std::move(Island("A").id("a")).render(cx).ok());
  EXPECT_EQ(cx.escape, EscapeContext::Style);
}

TEST(Island, ChildrenMayRunOnAnotherThread) {
  // These children return nothing, while others in these tests return a RenderResult; both forms
  // are accepted.
  Island island = Island("A").id("a").children(
      [text = std::string("made here")](WebContext<ByteBuf>& cx) { cx.writer.extend(text); });
  std::string html;
  // The thread is joined in the same statement, so the captured references stay valid and html is
  // not read until the write is done.
  std::thread([&] { html = render_island(std::move(island)); }).join();
  EXPECT_NE(html.find(">made here</div>"), std::string::npos);
}

TEST(Island, RendersAsAChildThroughTheCoreInterface) {
  // Checked at compile time: if Island stops meeting the core's render concept, this file no
  // longer builds.
  static_assert(qovi_core::render::WebRender<Island, ByteBuf>);
  const std::string html =
      qovi_react_test::rendered([](auto& cx) { return qovi_core::render::render_child(cx, Island("A").id("a")); });
  EXPECT_TRUE(html.starts_with("<div id=\"a\""));
}

}  // namespace
