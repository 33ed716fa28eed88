/*
 * Checks the pieces that the showcase pages share: the start of the document, the stylesheet, the
 * top bar and the footer. Most tests render one piece to a string and compare it with markup
 * written out by hand. The stylesheet is checked on its own as a constant, so the head test only
 * has to show that this constant stands between the style tags. One ordered list of rules serves
 * two tests, one looking for missing or misplaced rules and one for anything extra. The last tests
 * compare renderers with each other, and then one frame written through several writers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_showcase/src/airbnb/shell.hpp"
#include "qovi_showcase/tests/support.hpp"
#include "qovi_core/src/shared/cdn.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace airbnb_shell_test {

using namespace qovi_showcase_test;

namespace airbnb = qovi_showcase::airbnb;
namespace shared = qovi_showcase::airbnb::shared;
namespace cdn = qovi_core::shared::cdn;

// Passed as a title piece of its own. Pieces are joined without a separator, so the space before
// the bar has to be part of this text.
constexpr std::string_view kSuffix = " | Airbnb";

template <class W>
std::string take(W& w) {
  // Copies the written bytes out through to_vec, which the plain buffer and the chained writers
  // both offer, so render_frame needs no special case for a writer. The writer can still be used
  // afterwards.
  return w.to_vec().str();
}

// Fixes the three asset paths so that a test varies only the title pieces and the escape context.
// The same paths are written out again in expected_head_open and have to change together with
// these.
std::string home_start(std::initializer_list<std::string_view> title, EscapeContext escape = EscapeContext::Text) {
  return html(
      [&](auto& cx) {
        // This is the general form, which takes the paths as arguments.
        // FixedAssetStartsMatchTheGeneralForm uses its output as the reference for the shorter
        // forms.
        shared::render_document_start_with_assets(cx, "/qovi.css", "/qovi.js", "/assets/airbnb-showcase.js", title);
      },
      escape);
}

// The head up to and including "<title>", with the CDN hosts in place.
std::string expected_head_open() {
  // The line feeds count: the comparison is byte for byte, so a tag moved to another line fails as
  // surely as a changed attribute.
  std::string s =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"UTF-8\"/>\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\"/>\n<meta name=\"turbo-refresh-method\" content=\"morph\"/>\n<meta name=\"turbo-refresh-scroll\" content=\"preserve\"/>\n";
  // The import map comes before the first module script. Browsers resolve bare names such as
  // "react" through a map they have already read, so this order is part of the expected text.
  s += R"html(<script type="importmap">)html";
  s += R"({"imports":{"react":")";
  // The host is taken from the constant the library defines, so a new host needs no edit here. The
  // package paths and version numbers are spelled out, so changing one of those does.
  s += cdn::kEsModuleHost;
  s += R"(/react@19","react/jsx-runtime":")";
  s += cdn::kEsModuleHost;
  s += R"(/react@19/jsx-runtime","react-dom":")";
  s += cdn::kEsModuleHost;
  s += R"(/react-dom@19","react-dom/client":")";
  s += cdn::kEsModuleHost;
  s += R"(/react-dom@19/client"}})";
  s += R"html(</script>)html";
  s += "\n";
  // Stylesheet link, deferred script and module script stand on one line without spaces between
  // them. These are the paths given in home_start.
  s += R"html(<link rel="stylesheet" href="/qovi.css"><script src="/qovi.js" defer=""></script><script type="module" src="/assets/airbnb-showcase.js"></script>)html";
  s += "\n";
  // This module is loaded by its full address, so it does not need an entry in the import map
  // above.
  s += R"html(<script type="module">import * as Turbo from ")html";
  s += cdn::kEsModuleHost;
  s += "/@hotwired/turbo@8.0.12";
  s += R"html(";</script>)html";
  s += "\n";
  s += R"html(<script src=")html";
  s += cdn::kTailwindPlayHost;
  s += R"html("></script>)html";
  // Ends right behind the opening title tag, so a caller appends the escaped title and whatever
  // follows it.
  s += "\n<title>";
  return s;
}

// Begins with the closing style tag because split_at_style leaves that tag in the last part.
constexpr std::string_view kBodyTail = R"html(</style></head><body class="bg-white text-[#222] air-demo-page">)html";

// Splits a rendered document start into head-before-style, stylesheet, and the rest.
struct HeadParts {
  // The opening style tag stays at the end of before_style and the closing one at the start of
  // after_style. Joined in order, the three parts give the document back.
  std::string before_style, style, after_style;
};
HeadParts split_at_style(const std::string& doc) {
  std::size_t open = doc.find("<style>");
  // The first closing tag is the right one, because the stylesheet may not contain "</" at all.
  // IsPlainCssThatCannotCloseItsElement checks that.
  std::size_t close = doc.find("</style>");
  // These are EXPECT checks since the function returns a value, and the ASSERT macros need a void
  // function.
  EXPECT_NE(open, std::string::npos);
  EXPECT_NE(close, std::string::npos);
  // The 7 is the length of the opening tag. For ab<style>xyz</style>c, open is 2 and close is 12:
  // the first part is the 9 characters up to the bracket, the middle has 12 - 2 - 7 = 3
  // characters, "xyz", and the rest starts at 12.
  return {doc.substr(0, open + 7), doc.substr(open + 7, close - open - 7), doc.substr(close)};
}

TEST(AirbnbDocumentStart, HeadIsExactApartFromTheStylesheet) {
  HeadParts parts = split_at_style(home_start({"Airbnb - Vacation Rentals, Cabins, Beach Houses"}));
  // The title in this test has no character that needs escaping, so it can be appended as it is.
  EXPECT_EQ(parts.before_style, expected_head_open() + "Airbnb - Vacation Rentals, Cabins, Beach Houses</title><style>");
  EXPECT_EQ(parts.after_style, kBodyTail);
  // Compared with the constant itself, which shows that the stylesheet goes out unescaped and
  // whole. What the rules say is left to the stylesheet tests below.
  EXPECT_EQ(parts.style, airbnb::kAirStylesheet);
}

TEST(AirbnbDocumentStart, AssetTagsFormOneLine) {
  std::string doc = home_start({"x"});
  // The line feeds on both sides show that the three tags fill a line of their own. The exact test
  // above covers the same bytes, but a failure here points straight at the asset tags.
  EXPECT_THAT(doc, HasSubstr("\n"
                             R"html(<link rel="stylesheet" href="/qovi.css"><script src="/qovi.js" defer=""></script><script type="module" src="/assets/airbnb-showcase.js"></script>)html"
                             "\n"));
}

TEST(AirbnbDocumentStart, TitlePiecesFollowEachOtherEscapedByContext) {
  struct Case {
    // The pieces are kept in a vector so that their number can differ from case to case, down to
    // none.
    std::vector<std::string_view> pieces;
    EscapeContext escape;
    std::string_view title;
  };
  // Without pieces the title element is still written, and empty pieces leave no trace. In text,
  // the ampersand and angle brackets are escaped while quotes stay. In the style and script
  // contexts, entities are not used: only the slash of a closing tag gets a backslash, in any
  // letter case, so <x> stays as it is.
  const Case cases[] = {
      {{}, EscapeContext::Text, "<title></title>"},
      {{"", "Cabin", "", kSuffix, ""}, EscapeContext::Text, "<title>Cabin | Airbnb</title>"},
      {{"Rock & Roll <Loft>", kSuffix}, EscapeContext::Text, "<title>Rock &amp; Roll &lt;Loft&gt; | Airbnb</title>"},
      {{"\"Quoted\" 'cabin'"}, EscapeContext::Text, "<title>\"Quoted\" 'cabin'</title>"},
      {{"a</style>b</STYLE>"}, EscapeContext::Style, "<title>a<\\/style>b<\\/STYLE></title>"},
      {{"</script><x>"}, EscapeContext::Script, "<title><\\/script><x></title>"},
      {{"</title><script>alert(1)</script>"},
       EscapeContext::Text,
       "<title>&lt;/title&gt;&lt;script&gt;alert(1)&lt;/script&gt;</title>"},
  };
  for (const Case& c : cases) {
    // The general form is called directly here, since home_start accepts only a braced list and
    // these pieces come from a vector.
    std::string doc = html(
        [&](auto& cx) {
          shared::render_document_start_with_assets(cx, "/qovi.css", "/qovi.js", "/assets/airbnb-showcase.js",
                                                    std::span<const std::string_view>(c.pieces));
        },
        c.escape);
    std::size_t at = doc.find("<title>");
    // The search begins at the opening tag. Had a piece brought in its own closing title tag
    // unescaped, this would stop there and the comparison below would fail on the shortened text.
    std::size_t end = doc.find("</title>", at);
    // Covers a missing opening tag as well: searching from npos finds nothing, so end is npos too.
    ASSERT_NE(end, std::string::npos);
    // The 8 is the length of the closing title tag, which the expected text includes. The
    // renderer's own tags stay intact in the style and script contexts, where only the pieces are
    // changed.
    EXPECT_EQ(doc.substr(at, end + 8 - at), c.title);
    // A second title element would mean that a piece had broken out of the first, or that the
    // element was written twice.
    EXPECT_EQ(doc.find("<title>", at + 1), std::string::npos);
  }
}

TEST(AirbnbDocumentStart, PathsAreAttributeEscaped) {
  std::string doc = html([](auto& cx) {
    // The stylesheet path has an ampersand, the script path double quotes, and the module path an
    // apostrophe and angle brackets, so the five escaped characters are spread over the three
    // places.
    shared::render_document_start_with_assets(cx, "/qovi.css?a=1&b=2", "/x\"onload=\"alert(1)", "/p'><script>", {"t"});
  });
  EXPECT_THAT(doc, HasSubstr(R"(<link rel="stylesheet" href="/qovi.css?a=1&amp;b=2">)"));
  // The quote after x would otherwise end the src value and turn the rest into an onload
  // attribute. Escaped, it remains part of the path.
  EXPECT_THAT(doc, HasSubstr(R"t(<script src="/x&quot;onload=&quot;alert(1)" defer=""></script>)t"));
  // The apostrophe is written as a numeric reference, although the attribute is delimited by
  // double quotes.
  EXPECT_THAT(doc, HasSubstr(R"(<script type="module" src="/p&#39;&gt;&lt;script&gt;"></script>)"));
}

TEST(AirbnbDocumentStart, EndsWithTheOpenBodyTag) {
  std::string doc = home_start({"t"});
  // The body element is left open on purpose of the layout: the top bar and the page content are
  // written straight after it, and the page closes it at its end.
  EXPECT_THAT(doc, EndsWith(R"(</head><body class="bg-white text-[#222] air-demo-page">)"));
}

// Every rule of the stylesheet, selectors and declarations in whitespace-collapsed form,
// in the order they must appear.
const std::vector<std::string_view> kRulesInOrder = {
    R"css(@font-face { font-family: 'Airbnb Cereal VF'; src: url('/fonts/AirbnbCerealVF_W_Wght.woff2') format('woff2-variations'); font-style: normal; font-display: swap; })css",
    R"css(@font-face { font-family: 'Airbnb Cereal VF'; src: url('/fonts/AirbnbCerealVF_Italics_W_Wght.woff2') format('woff2-variations'); font-style: italic; font-display: swap; })css",
    R"css(:root {)css",
    R"css(--air-text: #222222;)css",
    R"css(--air-muted: #6a6a6a;)css",
    R"css(--air-line: #ebebeb;)css",
    R"css(--air-line-strong: #dddddd;)css",
    R"css(--air-soft: #f7f7f7;)css",
    R"css(--air-pink: #ff385c;)css",
    R"css(--air-qovi-accent: #ff6a13;)css",
    R"css(--air-shadow: 0 6px 20px rgba(0, 0, 0, 0.12);)css",
    R"css(--air-shadow-soft: 0 1px 2px rgba(0, 0, 0, 0.08), 0 8px 24px rgba(0, 0, 0, 0.08);)css",
    R"css(--air-header-height: 80px;)css",
    R"css(html { scroll-behavior: smooth; overflow-x: hidden; })css",
    R"css(body { font-family: "Airbnb Cereal VF", Circular, -apple-system, BlinkMacSystemFont, "Segoe UI", Roboto, "Helvetica Neue", sans-serif; color: var(--air-text); background: #fbfaf7; -webkit-font-smoothing: antialiased; -moz-osx-font-smoothing: grayscale; font-synthesis: none; })css",
    R"css(a { color: inherit; text-decoration: none; })css",
    R"css(.air-shell { width: 100%; max-width: 1440px; margin: 0 auto; padding-inline: 24px; overflow-x: clip; })css",
    R"css(.air-bounded { width: 100%; max-width: 1280px; margin: 0 auto; })css",
    R"css(@media (min-width: 744px) {)css",
    R"css(.air-shell { padding-inline: 40px; })css",
    R"css(@media (min-width: 1128px) {)css",
    R"css(.air-shell { padding-inline: 80px; })css",
    R"css(.air-muted { color: var(--air-muted); })css",
    R"css(.air-link:hover { text-decoration: underline; })css",
    R"css(.heart-btn svg { transition: transform 0.2s ease, fill 0.2s ease, stroke 0.2s ease; })css",
    R"css(.heart-btn:hover svg { transform: scale(1.08); })css",
    R"css(.heart-btn.saved svg { fill: var(--air-pink); stroke: var(--air-pink); })css",
    R"css(.air-topbar { position: sticky; top: 0; z-index: 50; background: rgba(251, 250, 247, 0.94); backdrop-filter: saturate(180%) blur(12px); border-bottom: 1px solid #e7e1d7; })css",
    R"css(.air-topbar-inner { min-height: var(--air-header-height); })css",
    R"css(.air-search-pill { box-shadow: 0 1px 2px rgba(0, 0, 0, 0.05), 0 12px 28px rgba(15, 23, 42, 0.06); })css",
    R"css(.air-search-pill:hover { box-shadow: var(--air-shadow-soft); })css",
    R"css(.air-tab { position: relative; color: var(--air-muted); transition: color 0.2s ease, opacity 0.2s ease; })css",
    R"css(.air-tab::after { content: ""; position: absolute; left: 0; right: 0; bottom: -14px; height: 2px; border-radius: 999px; background: transparent; transition: background 0.2s ease, transform 0.2s ease; transform: scaleX(0.72); })css",
    R"css(.air-tab:hover { color: var(--air-text); })css",
    R"css(.air-tab.active { color: var(--air-text); })css",
    R"css(.air-tab.active::after { background: var(--air-text); transform: scaleX(1); })css",
    R"css(.filter-pill.is-selected { background: var(--air-text); color: #fff; border-color: var(--air-text); })css",
    R"css(.air-card-image { border-radius: 18px; overflow: hidden; })css",
    R"css(.air-card-image img { transition: transform 0.35s ease; })css",
    R"css(.group:hover .air-card-image img { transform: scale(1.03); })css",
    R"css(.air-quiet-shadow { box-shadow: var(--air-shadow); })css",
    R"css(.air-booking-card { border: 1px solid var(--air-line); border-radius: 24px; box-shadow: var(--air-shadow-soft); })css",
    R"css(.air-calendar[data-calendar] { width: 100%; padding: 0; })css",
    R"css(.air-calendar [data-calendar-header] { margin-bottom: 16px; })css",
    R"css(.air-calendar [data-calendar-heading] { font-size: 15px; line-height: 20px; font-weight: 600; color: #222; })css",
    R"css(.air-calendar [data-calendar-prev], .air-calendar [data-calendar-next] { width: 36px; height: 36px; border: 0; border-radius: 999px; color: #222; background: transparent; })css",
    R"css(.air-calendar [data-calendar-prev]:hover, .air-calendar [data-calendar-next]:hover { background: var(--air-soft); })css",
    R"css(.air-calendar [data-calendar-header] { display: flex; align-items: center; justify-content: space-between; margin-bottom: 8px; })css",
    R"css(.air-calendar [data-calendar-heading] { font-size: 14px; font-weight: 500; })css",
    R"css(.air-calendar [data-calendar-weekdays] { display: grid; grid-template-columns: repeat(7, 1fr); text-align: center; margin-bottom: 12px; color: var(--air-muted); font-size: 11px; line-height: 14px; font-weight: 600; letter-spacing: 0.08em; text-transform: uppercase; })css",
    R"css(.air-calendar [data-calendar-grid] { display: grid; grid-template-columns: repeat(7, 1fr); gap: 8px 0; })css",
    R"css(.air-calendar [data-calendar-day] { display: inline-flex; align-items: center; justify-content: center; width: 40px; height: 40px; margin: 0 auto; padding: 0; border: none; border-radius: 999px; background: transparent; color: #222; font-size: 14px; line-height: 20px; cursor: pointer; box-shadow: none; })css",
    R"css(.air-calendar [data-calendar-day]:hover:not(:disabled):not([data-range-start]):not([data-range-end]):not([data-state="selected"]) { background: var(--air-soft); color: #222; })css",
    R"css(.air-calendar [data-calendar-day][data-outside], .air-calendar [data-calendar-day]:disabled { opacity: 0.38; cursor: default; })css",
    R"css(.air-calendar [data-calendar-day][data-in-range] { background: var(--air-soft); color: #222; border-radius: 0; })css",
    R"css(.air-calendar [data-calendar-day][data-range-start], .air-calendar [data-calendar-day][data-range-end], .air-calendar [data-calendar-day][data-state="selected"] { background: #222; color: #fff; })css",
    R"css(.air-calendar [data-calendar-day][data-range-start]:hover, .air-calendar [data-calendar-day][data-range-end]:hover, .air-calendar [data-calendar-day][data-state="selected"]:hover { background: #222; color: #fff; })css",
    R"css(.airbnb-booking-trigger[data-active="true"] { box-shadow: inset 0 0 0 2px #222; background: #fff; })css",
    R"css(.airbnb-booking-card { border-radius: 24px; })css",
    R"css(.airbnb-booking-pill { display: inline-flex; align-items: center; gap: 8px; min-height: 44px; border: 1px solid var(--air-line); border-radius: 14px; background: #fff; padding: 0 18px; font-size: 14px; line-height: 18px; font-weight: 600; color: #222; box-shadow: 0 8px 24px rgba(0, 0, 0, 0.08); })css",
    R"css(.airbnb-booking-display[data-empty="true"], .airbnb-popover-value[data-empty="true"] { color: var(--air-muted); })css",
    R"css(.airbnb-booking-popover { position: absolute; top: 92px; right: 0; z-index: 40; width: min(720px, calc(100vw - 48px)); border: 1px solid var(--air-line); border-radius: 24px; background: #fff; box-shadow: 0 18px 40px rgba(0, 0, 0, 0.18); })css",
    R"css(.airbnb-booking-popover.hidden { display: none; })css",
    R"css(.airbnb-popover-shell { padding: 18px 18px 16px; })css",
    R"css(.airbnb-popover-header { display: grid; grid-template-columns: minmax(0, 1fr) minmax(320px, 360px); align-items: start; gap: 20px; })css",
    R"css(.airbnb-popover-fields { display: grid; grid-template-columns: 1fr 1fr; gap: 0; overflow: hidden; border: 1px solid #b0b0b0; border-radius: 12px; })css",
    R"css(.airbnb-popover-field { position: relative; min-height: 58px; padding: 10px 34px 10px 12px; text-align: left; background: #fff; })css",
    R"css(.airbnb-popover-field + .airbnb-popover-field { border-left: 1px solid #b0b0b0; })css",
    R"css(.airbnb-popover-field-label { font-size: 10px; line-height: 12px; font-weight: 800; letter-spacing: 0.08em; color: #222; })css",
    R"css(.airbnb-popover-field-value { margin-top: 4px; font-size: 13px; line-height: 16px; color: #222; })css",
    R"css(.airbnb-popover-clear { position: absolute; top: 8px; right: 8px; display: inline-flex; align-items: center; justify-content: center; width: 24px; height: 24px; border: 0; border-radius: 999px; background: transparent; color: #222; })css",
    R"css(.airbnb-popover-clear:hover { background: var(--air-soft); })css",
    R"css(.airbnb-popover-summary { padding: 6px 0 0; })css",
    R"css(.airbnb-popover-summary h3 { margin: 0; font-size: 28px; line-height: 34px; font-weight: 600; color: #222; })css",
    R"css(.airbnb-popover-summary p { margin: 6px 0 0; font-size: 14px; line-height: 18px; color: var(--air-muted); })css",
    R"css(.airbnb-popover-calendars { display: grid; grid-template-columns: repeat(2, minmax(0, 1fr)); gap: 12px; margin-top: 10px; })css",
    R"css(.airbnb-popover-calendar { border-radius: 20px; padding: 4px 4px 0; })css",
    R"css(.airbnb-popover-footer { display: flex; align-items: center; justify-content: space-between; gap: 16px; padding-top: 16px; })css",
    R"css(.airbnb-link-button { border: 0; background: transparent; padding: 0; font-size: 14px; line-height: 18px; font-weight: 600; color: #222; text-decoration: underline; text-underline-offset: 4px; })css",
    R"css(.airbnb-close-button { border: 0; border-radius: 999px; background: #222; padding: 11px 18px; font-size: 14px; line-height: 18px; font-weight: 600; color: #fff; })css",
    R"css(.airbnb-guest-favorite { border: 1px solid var(--air-line); border-radius: 28px; padding: 28px 32px; })css",
    R"css(.airbnb-favorite-strip { display: grid; grid-template-columns: 180px minmax(0, 1fr) 120px; align-items: stretch; overflow: hidden; border: 1px solid var(--air-line); border-radius: 18px; background: #fff; })css",
    R"css(.airbnb-favorite-badge, .airbnb-favorite-copy, .airbnb-favorite-score { padding: 18px 20px; })css",
    R"css(.airbnb-favorite-badge, .airbnb-favorite-copy { border-right: 1px solid var(--air-line); })css",
    R"css(.airbnb-favorite-badge { display: flex; align-items: center; gap: 12px; })css",
    R"css(.airbnb-favorite-copy { display: flex; align-items: center; font-size: 16px; line-height: 22px; font-weight: 600; color: #222; })css",
    R"css(.airbnb-favorite-score { display: flex; flex-direction: column; align-items: center; justify-content: center; gap: 4px; text-align: center; })css",
    R"css(.airbnb-guest-favorite-grid { display: grid; grid-template-columns: 92px minmax(0, 1fr) 92px; align-items: center; gap: 24px; })css",
    R"css(.airbnb-guest-favorite-art { width: 92px; height: 132px; object-fit: contain; })css",
    R"css(.airbnb-rating-bars { display: grid; gap: 10px; })css",
    R"css(.airbnb-rating-bar { display: grid; grid-template-columns: 18px minmax(0, 1fr); gap: 12px; align-items: center; })css",
    R"css(.airbnb-rating-bar-label { font-size: 12px; color: #222; })css",
    R"css(.airbnb-rating-bar-track { height: 4px; overflow: hidden; border-radius: 999px; background: var(--air-line); })css",
    R"css(.airbnb-rating-bar-fill { height: 100%; border-radius: 999px; background: #222; })css",
    R"css(.airbnb-ratings-row { display: flex; gap: 0; overflow-x: auto; -webkit-overflow-scrolling: touch; scrollbar-width: none; })css",
    R"css(.airbnb-ratings-row::-webkit-scrollbar { display: none; })css",
    R"css(.airbnb-ratings-card { flex-shrink: 0; display: flex; flex-direction: column; justify-content: space-between; width: 160px; min-height: 160px; padding: 20px 16px; border-left: 1px solid var(--air-line); })css",
    R"css(.airbnb-ratings-card:last-child { border-right: 1px solid var(--air-line); })css",
    R"css(.airbnb-ratings-card-overall { width: 240px; })css",
    R"css(.airbnb-ratings-card-label { font-size: 14px; font-weight: 600; color: #222; })css",
    R"css(.airbnb-ratings-card-score { font-size: 22px; font-weight: 600; letter-spacing: -0.02em; color: #222; margin-top: auto; })css",
    R"css(.airbnb-ratings-card-icon { color: #222; margin-top: 8px; })css",
    R"css(.airbnb-guest-fav-badge { display: flex; flex-direction: column; align-items: center; text-align: center; padding: 24px 0 32px; })css",
    R"css(.airbnb-guest-fav-laurels { display: flex; align-items: center; justify-content: center; gap: 0; height: 132px; })css",
    R"css(.airbnb-guest-fav-laurel { width: auto; height: 132px; object-fit: contain; })css",
    R"css(.airbnb-guest-fav-score { font-size: 100px; font-weight: 600; letter-spacing: -0.04em; line-height: 1; color: #222; padding: 0 8px; })css",
    R"css(.airbnb-guest-fav-title { font-size: 22px; font-weight: 700; color: #222; margin-top: 4px; })css",
    R"css(.airbnb-guest-fav-desc { font-size: 15px; line-height: 20px; color: #6a6a6a; max-width: 400px; margin-top: 4px; })css",
    R"css(.airbnb-review-card[data-expanded="false"] [data-review-body] { display: -webkit-box; -webkit-box-orient: vertical; -webkit-line-clamp: 4; overflow: hidden; })css",
    R"css(.airbnb-review-card[data-expanded="true"] [data-review-body] { display: block; })css",
    R"css(.airbnb-review-stars { display: flex; gap: 2px; margin-bottom: 2px; })css",
    R"css(.airbnb-review-avatar { width: 48px; height: 48px; border-radius: 999px; object-fit: cover; background: #f2f2f2; })css",
    R"css(@media (max-width: 1023px) {)css",
    R"css(.airbnb-booking-popover { top: calc(100% + 12px); left: 0; right: auto; width: 100%; })css",
    R"css(@media (max-width: 767px) {)css",
    R"css(.airbnb-popover-header, .airbnb-popover-fields, .airbnb-popover-calendars, .airbnb-favorite-strip, .airbnb-guest-favorite-grid { grid-template-columns: 1fr; })css",
    R"css(.airbnb-popover-field + .airbnb-popover-field { border-left: 0; border-top: 1px solid #b0b0b0; })css",
    R"css(.airbnb-favorite-badge, .airbnb-favorite-copy { border-right: 0; border-bottom: 1px solid var(--air-line); })css",
    R"css(.airbnb-guest-favorite-art { margin: 0 auto; })css",
    R"css(.air-divider { border-color: var(--air-line); })css",
    R"css(.air-map { background: radial-gradient(circle at 22% 28%, rgba(90, 188, 255, 0.22), transparent 22%), radial-gradient(circle at 76% 64%, rgba(255, 56, 92, 0.14), transparent 18%), linear-gradient(135deg, #f7f7f7 0%, #f1efe8 52%, #f8f8f8 100%); })css",
    R"css(.air-price-pin { position: absolute; padding: 8px 12px; border-radius: 999px; background: #fff; border: 1px solid rgba(34, 34, 34, 0.08); box-shadow: 0 4px 14px rgba(0, 0, 0, 0.14); font-size: 14px; line-height: 18px; font-weight: 600; })css",
    R"css(.air-price-pin.active { background: #222; color: #fff; border-color: #222; transform: scale(1.04); })css",
    R"css(.search-result-card.is-active { background: #fcfcfc; })css",
    R"css(.home-mode-tab { position: relative; display: inline-flex; flex-direction: column; align-items: center; gap: 3px; padding: 2px 2px 12px; color: var(--air-muted); font-size: 14px; font-weight: 500; transition: color 0.2s ease; })css",
    R"css(.home-mode-tab::after { content: ""; position: absolute; left: 0; right: 0; bottom: 0; height: 3px; border-radius: 999px; background: transparent; })css",
    R"css(.home-mode-tab.active { color: var(--air-text); })css",
    R"css(.home-mode-tab.active::after { background: var(--air-text); })css",
    R"css(.home-mode-icon { position: relative; display: inline-flex; align-items: center; justify-content: center; width: 32px; height: 32px; })css",
    R"css(.home-mode-media { display: block; width: 32px; height: 32px; object-fit: contain; })css",
    R"css(.home-mode-badge { position: absolute; top: -7px; right: -12px; border-radius: 999px; background: linear-gradient(180deg, #55658f 0%, #7c8fb4 100%); color: #fff; font-size: 9px; font-weight: 700; letter-spacing: 0.04em; padding: 2px 6px; })css",
    R"css(.home-search-shell { position: relative; })css",
    R"css(.home-search-bar { display: grid; grid-template-columns: minmax(0, 1fr) auto minmax(0, 1fr) auto minmax(0, 1fr) auto; align-items: center; gap: 0; padding: 8px 8px 8px 12px; border: 1px solid var(--air-line); border-radius: 999px; background: #fff; box-shadow: var(--air-shadow-soft); })css",
    R"css(.home-search-segment { display: flex; flex-direction: column; align-items: flex-start; gap: 2px; min-width: 0; padding: 10px 20px; border-radius: 999px; transition: background 0.2s ease; })css",
    R"css(.home-search-segment.active, .home-search-segment:hover { background: var(--air-soft); })css",
    R"css(.home-search-label { font-size: 12px; line-height: 16px; font-weight: 700; })css",
    R"css(.home-search-value { font-size: 14px; line-height: 18px; color: var(--air-muted); white-space: nowrap; overflow: hidden; text-overflow: ellipsis; })css",
    R"css(.home-search-divider { width: 1px; height: 32px; background: var(--air-line); })css",
    R"css(.home-search-submit { display: inline-flex; align-items: center; justify-content: center; width: 48px; height: 48px; border-radius: 999px; background: var(--air-pink); color: #fff; transition: transform 0.2s ease, background 0.2s ease; })css",
    R"css(.home-search-submit:hover { background: #e31c5f; transform: scale(1.02); })css",
    R"css(.home-search-popover { position: absolute; left: 50%; top: calc(100% + 12px); z-index: 10; width: min(100%, 720px); transform: translateX(-50%); padding: 18px; border: 1px solid var(--air-line); border-radius: 24px; background: #fff; box-shadow: var(--air-shadow-soft); display: none; })css",
    R"css(.home-search-popover.open { display: block; })css",
    R"css(.home-search-option { border: 1px solid var(--air-line); border-radius: 999px; padding: 10px 14px; font-size: 14px; line-height: 18px; font-weight: 500; transition: border-color 0.2s ease, background 0.2s ease; })css",
    R"css(.home-search-option:hover { border-color: #222; background: var(--air-soft); })css",
    R"css(.home-mode-panel { display: none; })css",
    R"css(.home-mode-panel.active { display: block; })css",
    R"css(.home-rail-section + .home-rail-section { margin-top: 48px; })css",
    R"css(.home-rail { display: flex; gap: 16px; overflow-x: auto; scroll-snap-type: x mandatory; scrollbar-width: none; padding-bottom: 4px; })css",
    R"css(.home-rail::-webkit-scrollbar { display: none; })css",
    R"css(.home-rail-card { flex: 0 0 clamp(220px, 23vw, 250px); scroll-snap-align: start; })css",
    R"css(.home-rail-arrow { display: inline-flex; align-items: center; justify-content: center; width: 32px; height: 32px; border-radius: 999px; border: 1px solid var(--air-line); background: #fff; })css",
    R"css(.home-rail-arrow:hover { border-color: #222; })css",
    R"css(.gallery-modal { position: fixed; inset: 0; z-index: 100; background: #000; })css",
    R"css(.gallery-dialog { display: flex; flex-direction: column; height: 100%; width: 100%; color: #fff; })css",
    R"css(.gallery-header { display: flex; align-items: center; gap: 12px; height: 64px; padding: 0 24px; flex-shrink: 0; width: 100%; })css",
    R"css(.gallery-header-left, .gallery-header-right { display: flex; align-items: center; })css",
    R"css(.gallery-header-right { justify-content: flex-end; gap: 4px; })css",
    R"css(.gallery-counter { flex: 1; text-align: center; font-size: 14px; line-height: 18px; font-weight: 600; })css",
    R"css(.gallery-header-btn { display: inline-flex; align-items: center; justify-content: center; gap: 8px; background: none; border: 0; color: #fff; cursor: pointer; font-size: 14px; padding: 8px 12px; border-radius: 8px; text-decoration: underline; })css",
    R"css(.gallery-header-btn:hover { background: rgba(255, 255, 255, 0.08); })css",
    R"css(.gallery-icon-btn:hover { background: rgba(255, 255, 255, 0.08); })css",
    R"css(.gallery-nav-btn:hover { background: rgba(255, 255, 255, 0.08); })css",
    R"css(.gallery-header-btn-icon { display: flex; align-items: center; justify-content: center; })css",
    R"css(.gallery-icon-btn { display: inline-flex; align-items: center; justify-content: center; width: 40px; height: 40px; border-radius: 50%; border: 0; background: none; color: #fff; cursor: pointer; })css",
    R"css(.gallery-stage { flex: 1; display: flex; align-items: center; min-height: 0; overflow: hidden; padding: 0; })css",
    R"css(.gallery-nav-slot { flex-shrink: 0; display: flex; align-items: center; justify-content: center; width: 80px; })css",
    R"css(.gallery-image-wrap { flex: 1; min-width: 0; height: 100%; display: flex; align-items: center; justify-content: center; max-width: 1100px; max-height: 820px; margin: 24px auto; })css",
    R"css(.gallery-image { display: block; max-width: 100%; max-height: 100%; object-fit: contain; box-shadow: none; })css",
    R"css(.gallery-nav-btn { display: inline-flex; align-items: center; justify-content: center; width: 48px; height: 48px; border-radius: 50%; border: 1px solid rgba(255, 255, 255, 0.3); background: none; color: #fff; cursor: pointer; })css",
    R"css(.gallery-nav-btn:disabled { opacity: 0; pointer-events: none; })css",
    R"css(.sr-only { position: absolute; width: 1px; height: 1px; padding: 0; margin: -1px; overflow: hidden; clip: rect(0, 0, 0, 0); white-space: nowrap; border: 0; })css",
    R"css(@media (max-width: 767px) {)css",
    R"css(.gallery-header { padding: 12px 16px; })css",
    R"css(.gallery-nav-slot { width: 48px; })css",
    R"css(.gallery-nav-btn { width: 36px; height: 36px; })css",
    R"css(.home-search-bar { grid-template-columns: minmax(0, 1fr) auto; gap: 8px; padding: 8px; })css",
    R"css(.home-search-segment { padding: 10px 12px; })css",
    R"css(.home-search-segment:nth-of-type(2), .home-search-segment:nth-of-type(3), .home-search-divider { display: none; })css",
    R"css(.home-search-popover { width: min(100%, 360px); })css",
    R"css(.search-input:focus { outline: none; box-shadow: 0 0 0 2px rgba(255, 56, 92, 0.2); })css"};

// Turns each run of spaces, tabs and line breaks into one space and drops such runs at both ends,
// so the rule list does not depend on how the stylesheet is indented. It knows nothing of CSS
// strings and shortens runs inside quotes too. For example, a, line feed, two spaces, b becomes "a
// b".
std::string collapse_whitespace(std::string_view css) {
  std::string out;
  // Remembers that whitespace was seen but not yet written. A run at the end is dropped because no
  // further character comes to write it out.
  bool space = false;
  for (char c : css) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      space = true;
      continue;
    }
    // The check for an empty result drops whitespace before the first character.
    if (space && !out.empty()) out.push_back(' ');
    space = false;
    out.push_back(c);
  }
  return out;
}

TEST(AirbnbStylesheet, HoldsEveryRuleInOrder) {
  const std::string css = collapse_whitespace(airbnb::kAirStylesheet);
  // Marks the end of the last rule found. Searching from there enforces the order and lets a text
  // occur twice in the list: "@media (max-width: 767px) {" is listed two times, and the second
  // search must find the later block.
  std::size_t pos = 0;
  for (std::string_view rule : kRulesInOrder) {
    std::size_t at = css.find(rule, pos);
    // The loop cannot go on after a miss, because npos plus the length of the rule would give a
    // meaningless start for the next search.
    ASSERT_NE(at, std::string::npos) << "missing or out of order: " << rule;
    // Steps past the whole rule, so the next one may not overlap it. Entries such as ":root {" end
    // at the opening brace, and their contents follow as entries of their own.
    pos = at + rule.size();
  }
}

// Between two expected rules stands nothing but the closing brace of a media block: no
// extra rule or declaration can override the ones above.
TEST(AirbnbStylesheet, HoldsNothingBesideTheseRules) {
  const std::string css = collapse_whitespace(airbnb::kAirStylesheet);
  std::size_t pos = 0;
  // True for an empty gap as well, since nothing is found in it. The space is allowed because one
  // remains between two rules after collapsing, and the brace because the list leaves out the ones
  // that close :root and the media blocks.
  auto only_braces = [](std::string_view gap) { return gap.find_first_not_of("} ") == std::string_view::npos; };
  for (std::string_view rule : kRulesInOrder) {
    std::size_t at = css.find(rule, pos);
    ASSERT_NE(at, std::string::npos) << "missing or out of order: " << rule;
    // The gap is the text from the end of the last rule to the start of this one. Between the 40px
    // shell rule and the next media block it is " } ", which passes. A stray declaration there
    // would contain other characters and fail.
    EXPECT_TRUE(only_braces(std::string_view(css).substr(pos, at - pos)))
        << "unexpected text before " << rule << ": " << css.substr(pos, at - pos);
    pos = at + rule.size();
  }
  // The loop looks only in front of rules, so the text after the last one needs this check of its
  // own.
  EXPECT_TRUE(only_braces(std::string_view(css).substr(pos))) << css.substr(pos);
}

TEST(AirbnbStylesheet, IsPlainCssThatCannotCloseItsElement) {
  std::string_view css = airbnb::kAirStylesheet;
  int depth = 0;
  for (char c : css) {
    // The comparison gives 0 or 1, so an opening brace adds one level and a closing brace takes
    // one away.
    depth += c == '{';
    depth -= c == '}';
    // Checked after every character, because a closing brace that comes too early could be
    // balanced by a later opening one and still end at zero.
    ASSERT_GE(depth, 0);
  }
  EXPECT_EQ(depth, 0);
  // In HTML a style element ends at the first closing style tag, whatever the CSS around it means.
  // Ruling out "</" altogether is stricter than needed and independent of letter case.
  EXPECT_THAT(css, Not(HasSubstr("</")));
  // Key frames and animations are ruled out, while the transitions in the rule list remain
  // allowed.
  EXPECT_THAT(css, Not(HasSubstr("@keyframes")));
  EXPECT_THAT(css, Not(HasSubstr("animation")));
}

TEST(AirbnbStylesheet, LaterCalendarRulesOverrideTheEarlierOnes) {
  std::string_view css = airbnb::kAirStylesheet;
  // The calendar header has two rules with the same selector, first with a bottom margin of 16px
  // and further down with 8px. At equal specificity CSS lets the later one win, so their order
  // decides how the calendar looks.
  std::size_t first = css.find("margin-bottom: 16px");
  // Searching from the first hit makes this a check of order and not only of presence. If the
  // first text is missing, this search starts at npos and finds nothing either.
  std::size_t second = css.find("margin-bottom: 8px", first);
  EXPECT_NE(first, std::string_view::npos);
  EXPECT_NE(second, std::string_view::npos);
}

// The literal runs of the top bar, in order, around its icons.
const std::string_view kHeaderRuns[] = {
    R"html(<header class="air-topbar"><div class="air-shell"><div class="air-topbar-inner grid grid-cols-[auto_1fr_auto] items-center gap-5"><a href="/showcase/airbnb/qovi" class="flex items-center gap-2.5 text-[#FF385C] font-semibold text-[28px] leading-none tracking-[-0.02em]">)html",
    R"html(<span class="text-[30px] leading-none">airbnb</span></a><div class="flex justify-center"><a href="/showcase/airbnb/qovi/search" class="air-search-pill hidden md:flex items-center h-12 rounded-full border border-[var(--air-line)] bg-white px-2"><span class="px-4 text-sm font-semibold">Anywhere</span><span class="h-6 w-px bg-[var(--air-line)]"></span><span class="px-4 text-sm font-semibold">Any week</span><span class="h-6 w-px bg-[var(--air-line)]"></span><span class="px-4 text-sm text-[var(--air-muted)]">Add guests</span><span class="ml-1 flex h-8 w-8 items-center justify-center rounded-full bg-[#FF385C] text-white">)html",
    R"html(</span></a><a href="/showcase/airbnb/qovi/search" class="air-search-pill flex md:hidden items-center gap-3 rounded-full border border-[var(--air-line)] bg-white px-4 py-3"><span class="flex h-8 w-8 items-center justify-center rounded-full bg-[#FF385C] text-white">)html",
    R"html(</span><span class="text-sm font-semibold">Start your search</span></a></div><div class="flex items-center justify-end gap-2"><a href="/showcase/airbnb/qovi" class="hidden md:block rounded-full px-4 py-3 text-sm font-semibold hover:bg-[var(--air-soft)]">Airbnb your home</a><button class="hidden md:flex h-10 w-10 items-center justify-center rounded-full hover:bg-[var(--air-soft)]" aria-label="Language">)html",
    R"html(</button><button class="air-search-pill flex items-center gap-3 rounded-full border border-[var(--air-line)] bg-white pl-3 pr-2.5 py-1.5" aria-label="Search">)html",
    R"html(<div class="flex h-8 w-8 items-center justify-center rounded-full bg-[#6A6A6A] text-white">)html",
    R"html(</div></button></div></div></div></header>)html"};

TEST(AirbnbHeader, WritesItsStaticRunsAndIcons) {
  std::string bar = html([](auto& cx) { shared::render_header(cx); });
  std::size_t pos = 0;
  // The runs must appear in order without overlapping. What stands between them is not looked at
  // here: that is where the icons go, and the checks after the loop deal with those.
  for (std::string_view run : kHeaderRuns) {
    std::size_t at = bar.find(run, pos);
    ASSERT_NE(at, std::string::npos) << run;
    pos = at + run.size();
  }
  // The loop would accept text in front of the first run and behind the last. This check and the
  // next one close both ends.
  EXPECT_THAT(bar, StartsWith(kHeaderRuns[0]));
  EXPECT_THAT(bar, EndsWith("</div></button></div></div></div></header>"));
  // Looks for the whole constant, so an icon that was escaped or cut short on its way out would
  // not be found.
  EXPECT_THAT(bar, HasSubstr(airbnb::kAirLogoMarkSvg));
  EXPECT_THAT(bar, HasSubstr(airbnb::kAirGlobeIconSvg));
  // Escaping a quote or a bracket would produce an ampersand, and the bar has none of its own. One
  // search therefore covers all its markup and icons.
  EXPECT_THAT(bar, Not(HasSubstr("&")));  // nothing escaped

  // The bar has two links to the search page, a pill for wide screens and one for narrow screens.
  // CSS classes decide which is shown, so the markup must hold both.
  EXPECT_EQ(qovi_test::count(bar, R"(href="/showcase/airbnb/qovi/search")"), 2u);

  // Two magnifiers, one menu icon with three lines.
  EXPECT_EQ(qovi_test::count(bar, "m13 24c6.0751"), 2u);
  // The three lines are matched as one string, so their order and the absence of anything between
  // them are checked as well.
  EXPECT_THAT(
      bar,
      HasSubstr(
          R"(<line x1="4" y1="7" x2="20" y2="7"/><line x1="4" y1="12" x2="20" y2="12"/><line x1="4" y1="17" x2="20" y2="17"/>)"));
}

TEST(AirbnbSharedIcons, CarryTheirFixedAttributes) {
  // The icon constants are tested directly here, without rendering. WritesItsStaticRunsAndIcons
  // shows separately that the top bar contains both.
  EXPECT_THAT(
      airbnb::kAirLogoMarkSvg,
      StartsWith(
          R"(<svg viewBox="0 0 64 64" width="32" height="32" xmlns="http://www.w3.org/2000/svg" aria-hidden="true">)"));
  EXPECT_THAT(airbnb::kAirLogoMarkSvg, HasSubstr(R"(fill="#FF385C" fill-rule="evenodd")"));
  // The fill is currentcolor, so the globe takes the text colour of the button around it, whereas
  // the logo mark above has a fixed colour.
  EXPECT_THAT(
      airbnb::kAirGlobeIconSvg,
      StartsWith(
          R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16" aria-hidden="true" role="presentation" focusable="false" style="display:block;height:16px;width:16px;fill:currentcolor;">)"));
  EXPECT_THAT(airbnb::kAirGlobeIconSvg, EndsWith("</svg>"));
}

TEST(AirbnbFooter, IsOneChunkOf2022BytesEndingTheFooter) {
  std::string band = html([](auto& cx) { shared::render_footer(cx); });
  // Counts bytes, not characters. Together with the fixed start and end it catches an insertion or
  // a loss in the middle that the other checks do not look at. Any deliberate change to the footer
  // that alters its length has to update this number and the test's name.
  EXPECT_EQ(band.size(), 2022u);
  // The disclaimer is compared in full, so a change of its wording has to be made here as well.
  EXPECT_THAT(
      band,
      StartsWith(
          R"html(<div class="border-t border-b border-[#e2c56b] bg-[#fef9eb]"><div class="air-shell"><p class="py-3 text-xs text-[#7a6520] leading-relaxed text-center"><strong>Disclaimer:</strong> This is an unofficial technology demo built with <a href="/" class="underline font-medium">Qovi UI</a> to showcase server-rendered UI components. It is <strong>not affiliated with, endorsed by, or connected to Airbnb, Inc.</strong> in any way. All Airbnb trademarks, logos, and design elements belong to their respective owners and are used here solely for illustrative purposes.</p></div></div>)html"));
  // The closing line is matched together with the tags that end its containers and the footer.
  EXPECT_THAT(
      band,
      EndsWith(
          R"html(</p><p>Built with <a href="/" class="underline">Qovi UI</a> (showcase demo)</p></div></div></footer>)html"));
  EXPECT_THAT(band, EndsWith("</footer>"));
}

TEST(AirbnbFooter, LinkColumnsInOrder) {
  const std::string band = html([](auto& cx) { shared::render_footer(cx); });
  // The first entry of a row is the column heading and the other three are its links, in the order
  // they must appear.
  const std::string_view columns[][4] = {
      {"Support", "Help Center", "AirCover", "Cancellation options"},
      {"Hosting", "Airbnb your home", "Hosting resources", "Community forum"},
      {"Airbnb", "Newsroom", "Careers", "Investors"},
  };
  // Runs parallel to the rows above. The three links of a column share one target, so "Careers" in
  // the third row points to "#about", not to a target of its own.
  const std::string_view anchors[] = {"#support", "#hosting", "#about"};
  std::size_t pos = 0;
  for (int c = 0; c < 3; ++c) {
    std::string head = std::string(R"(<div><p class="mb-3 font-semibold">)") + std::string(columns[c][0]) +
                       R"(</p><ul class="space-y-2 text-[var(--air-muted)]">)";
    // Continues from the last link of the column before, so the columns have to come in this
    // order. The heading is matched together with the opening of its list.
    pos = band.find(head, pos);
    ASSERT_NE(pos, std::string::npos) << columns[c][0];
    // Starts at 1 because entry 0 is the heading.
    for (int l = 1; l < 4; ++l) {
      // Rebuilds the complete list item, so the link text, its target and its class are checked
      // together.
      std::string link = std::string(R"(<li><a href=")") + std::string(anchors[c]) + R"(" class="hover:underline">)" +
                         std::string(columns[c][l]) + "</a></li>";
      std::size_t at = band.find(link, pos);
      ASSERT_NE(at, std::string::npos) << link;
      // Only moves to the start of the link just found, not past it. That is enough, because the
      // next item has another text and can match only further on.
      pos = at;
    }
  }
}

// The forms with the showcase's own assets write what the general form writes with their
// paths (followed by the top bar for the form that has it), whatever the title.
TEST(AirbnbShell, FixedAssetStartsMatchTheGeneralForm) {
  // An ordinary title, one that needs escaping, and an empty view, for which only the suffix
  // remains in the title element.
  for (std::string_view title : {std::string_view("Loft"), std::string_view("A & <b> \"c\""), std::string_view()}) {
    SCOPED_TRACE(title);
    // The reference for this title, written with the paths spelled out in home_start. If the
    // showcase's own asset paths change, that helper has to follow or these comparisons fail.
    const std::string general = home_start({title, kSuffix});
    EXPECT_EQ(html([&](auto& cx) { shared::render_document_start(cx, {title, kSuffix}); }), general);
    // The combined form must give the document start followed directly by the top bar, with no
    // byte between or after them.
    EXPECT_EQ(html([&](auto& cx) {
                shared::render_document_start_and_header(cx, {title, kSuffix});
              }),
              general + html([](auto& cx) { shared::render_header(cx); }));
  }
}

// The same bytes from every writer, also when a chunk straddles block boundaries.
template <class W>
std::string render_frame(W& w, std::initializer_list<std::string_view> title) {
  // The context writes into the caller's writer, so the three calls add up to one text in the
  // order of a page. The writer type is a template parameter, which lets the same calls run
  // against each kind of writer.
  qovi_core::web::WebContext<W> cx(w);
  shared::render_document_start_with_assets(cx, "/qovi.css", "/qovi.js", "/assets/airbnb-showcase.js", title);
  shared::render_header(cx);
  shared::render_footer(cx);
  // Read only after the last piece has been written, so the returned string holds the whole frame.
  return take(w);
}

TEST(AirbnbShell, EveryWriterGivesIdenticalBytes) {
  ByteBuf vec;
  ChainedBumpWriter<262144> page;
  // With blocks this small, pieces cannot fit into one: the footer alone has 2022 bytes, and 2022
  // / 64 is more than 31. Long chunks must therefore be split and joined again without losing or
  // repeating a byte.
  ChainedBumpWriter<64> tiny;
  // The title has an ampersand and quotes, so escaped text passes through each writer along with
  // the fixed chunks.
  const std::string a = render_frame(vec, {"Loft & \"friends\"", kSuffix});
  const std::string b = render_frame(page, {"Loft & \"friends\"", kSuffix});
  const std::string c = render_frame(tiny, {"Loft & \"friends\"", kSuffix});
  // The plain buffer is the reference for both chained writers, so a failure in just one
  // comparison points to the block size.
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, c);
  ChainedBumpWriter<262144> moved;
  // The returned copy is ignored here, since the text is taken from the writer itself below. The
  // to_vec call inside render_frame has already run by then and must have left the contents in
  // place.
  render_frame(moved, {"Loft & \"friends\"", kSuffix});
  // The second way to get the text out: it uses up the writer, hence the move, and must give the
  // same bytes as the copy made by to_vec.
  EXPECT_EQ(std::move(moved).into_string().str(), a);
}

}  // namespace airbnb_shell_test
