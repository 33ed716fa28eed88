// The toast page body: its eleven buttons and their handlers, the API's code sample and
// the single toast region at the end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_catalog/src/pages/sonner.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace sonner_page_test {

using namespace qovi_catalog_test::page_test;

// Renders the body alone, without the document frame, so tests can pin its very first and last
// characters with StartsWith and EndsWith. Each call renders afresh and hands back its own string.
std::string page() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::sonner::content(cx); });
}

// One expected button. The onclick text is held in its escaped form, as it stands inside the
// attribute, so it can be pasted into the expected tag unchanged. The views point at string
// literals and need no owner.
struct Button {
  std::string_view style, label, onclick;
};

// Maps a style name to the full class attribute the page must write, in exact order. The four
// coloured variants end with a second rounded-md, and the outline one does not; both forms are
// compared literally.
std::string_view class_of(std::string_view style) {
  if (style == "outline")
    return "inline-flex items-center justify-center rounded-md text-sm font-medium border border-input bg-background px-4 py-2 hover:bg-accent hover:text-accent-foreground transition-colors";
  if (style == "success")
    return "inline-flex items-center justify-center rounded-md text-sm font-medium bg-emerald-600 text-white px-4 py-2 hover:bg-emerald-700 transition-colors rounded-md";
  if (style == "error")
    return "inline-flex items-center justify-center rounded-md text-sm font-medium bg-red-600 text-white px-4 py-2 hover:bg-red-700 transition-colors rounded-md";
  if (style == "warning")
    return "inline-flex items-center justify-center rounded-md text-sm font-medium bg-amber-500 text-white px-4 py-2 hover:bg-amber-600 transition-colors rounded-md";
  // Reached by "info" and by every name not tested above, so a misspelt style in the table shows
  // up as a blue class list in the failure message rather than as an error here.
  return "inline-flex items-center justify-center rounded-md text-sm font-medium bg-blue-600 text-white px-4 py-2 hover:bg-blue-700 transition-colors rounded-md";
}

// Every button tag as written, in document order.
std::vector<std::string> buttons_of(std::string_view markup) {
  // The pieces are copied into strings, so the result does not depend on how long the markup
  // behind the view lives.
  std::vector<std::string> out;
  // The search matches the opening of the tag without its attributes, then resumes one character
  // further on, which guarantees progress and finds the next button.
  for (std::size_t at = markup.find("<button"); at != std::string_view::npos; at = markup.find("<button", at + 1)) {
    // The search for the closing tag starts at the opening one, so an earlier button's end cannot
    // be picked up.
    const std::size_t end = markup.find("</button>", at);
    // An opening tag without a closing one ends the scan; the buttons gathered so far are still
    // returned, and the size check in the test then reports the shortfall.
    if (end == std::string_view::npos) break;
    // The 9 is the length of the closing tag, which the piece includes. For a bare button tag
    // holding the single letter A at offset 0, the closing tag is found at 9 and the piece is 9 +
    // 9 - 0 = 18 characters long.
    out.emplace_back(markup.substr(at, end + 9 - at));
  }
  return out;
}

TEST(SonnerPage, WritesTheElevenButtonsWithTheirHandlers) {
  // The order matters: entry i is compared with the i-th button in the markup. Raw string literals
  // with the js delimiter let the handlers contain quotes and parentheses without escapes.
  constexpr Button kButtons[] = {
      {"outline", "Show Toast", R"js(Qovi.Sonner.toast(&#39;Event has been created&#39;))js"},
      {"outline", "Default", R"js(Qovi.Sonner.toast(&#39;Default notification&#39;))js"},
      {"success", "Success", R"js(Qovi.Sonner.success(&#39;File uploaded successfully&#39;))js"},
      {"error", "Error", R"js(Qovi.Sonner.error(&#39;Something went wrong&#39;))js"},
      {"warning", "Warning", R"js(Qovi.Sonner.warning(&#39;Please check your input&#39;))js"},
      {"info", "Info", R"js(Qovi.Sonner.info(&#39;New update available&#39;))js"},
      {"outline", "With Description",
       R"js(Qovi.Sonner.toast(&#39;Event created&#39;, { description: &#39;Monday, January 3rd at 6:00 PM&#39; }))js"},
      {"outline", "With Action",
       R"js(Qovi.Sonner.toast(&#39;Event deleted&#39;, { action: { label: &#39;Undo&#39;, onClick: function() { Qovi.Sonner.success(&#39;Event restored&#39;); } } }))js"},
      {"outline", "1 second", R"js(Qovi.Sonner.toast(&#39;Quick toast&#39;, { duration: 1000 }))js"},
      {"outline", "10 seconds", R"js(Qovi.Sonner.toast(&#39;Persistent toast&#39;, { duration: 10000 }))js"},
      {"outline", "Persistent (no auto-dismiss)",
       R"js(Qovi.Sonner.toast(&#39;This stays forever&#39;, { duration: 0 }))js"},
  };
  const std::string markup = page();
  const auto written = buttons_of(markup);
  // This has to be an assertion that stops the test, because the loop below runs over the written
  // buttons and indexes the table with the same i; a surplus button would read past the array's
  // end.
  ASSERT_EQ(written.size(), std::size(kButtons));
  for (std::size_t i = 0; i < written.size(); ++i) {
    // Adds the label to every failure in this pass, so a mismatch names its button and not just an
    // index.
    SCOPED_TRACE(kButtons[i].label);
    // Compares the whole tag as one string, which also fixes the attribute order and rules out any
    // additional attribute or whitespace around the label.
    EXPECT_EQ(written[i], R"(<button type="button" class=")" + std::string(class_of(kButtons[i].style)) +
                              R"(" onclick=")" + std::string(kButtons[i].onclick) + R"(">)" +
                              std::string(kButtons[i].label) + "</button>");
    // The handler's string arguments are entities, never raw apostrophes.
    EXPECT_EQ(kButtons[i].onclick.find('\''), std::string_view::npos);
  }
  // Eleven buttons give twelve calls because the With Action handler holds a second one, the
  // success toast in its onClick: 10 + 2 = 12. A new button or sample line that calls the API must
  // change these sums.
  EXPECT_EQ(qovi_test::count(markup, "Qovi.Sonner."), 12u + 7u);  // 12 handler calls, 7 in the sample
}

TEST(SonnerPage, WritesTheCodeSampleAsPlainText) {
  // The sample is element text, so its apostrophes stay raw, unlike those in the onclick
  // attributes; the arrow's greater-than sign is still expected as an entity.
  const std::vector<std::string_view> lines = {
      "// Basic toast",
      "Qovi.Sonner.toast('Hello world');",
      "",
      "// Typed variants",
      "Qovi.Sonner.success('Saved!');",
      "Qovi.Sonner.error('Failed!');",
      "Qovi.Sonner.warning('Careful!');",
      "Qovi.Sonner.info('FYI...');",
      "",
      "// With options",
      "Qovi.Sonner.toast('Event created', {",
      "  description: 'Details here',",
      "  duration: 5000,",
      "  action: {",
      "    label: 'Undo',",
      "    onClick: () =&gt; console.log('Undo clicked')",
      "  }",
      "});",
      "",
      "// Dismiss all",
      "Qovi.Sonner.dismissAll();",
  };
  std::string sample;
  // The line feed goes before every line except the first, so the sample ends without one and the
  // closing code tag follows the last statement directly.
  for (std::size_t i = 0; i < lines.size(); ++i) sample.append(i ? "\n" : "").append(lines[i]);
  const std::string markup = page();
  // Including the tags on both sides proves that the sample fills the code element exactly and
  // that its section closes right after it.
  EXPECT_THAT(markup, HasSubstr(R"(<pre class="text-sm text-foreground bg-muted rounded-md p-4 overflow-x-auto"><code>)" +
                                sample + "</code></pre></div></section>"));
  EXPECT_THAT(sample, HasSubstr("'Undo clicked'"));
  EXPECT_THAT(sample, HasSubstr("=&gt;"));
}

TEST(SonnerPage, EndsWithTheOneToastRegion) {
  const std::string markup = page();
  EXPECT_THAT(markup, StartsWith(R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Sonner (Toast)</h1>)"));
  // The region must follow the last section and sit inside the page's outer div, whose closing tag
  // is the final thing written. All attributes, with the default duration of 4000 and the limit of
  // 3 visible toasts, are fixed here.
  EXPECT_THAT(
      markup,
      EndsWith(
          R"(</code></pre></div></section><section aria-label="Notifications" tabindex="-1"><ol data-sonner-toaster="" data-theme="light" data-y-position="bottom" data-x-position="right" data-position="bottom-right" data-duration="4000" data-visible-toasts="3" data-close-button data-expand tabindex="-1"></ol></section><style>[data-sonner-toaster]{--width:356px;--gap:14px;--offset:16px}</style></div>)"));
  EXPECT_EQ(qovi_test::count(markup, "data-sonner-toaster"), 2u);  // the list and its style rule
  // The name itself must be missing, since the markup writes flags such as data-expand by mere
  // presence, without a value.
  EXPECT_EQ(qovi_test::count(markup, "data-rich-colors"), 0u);
}

TEST(SonnerPage, GenericChecks) {
  // Passes render rather than content, because these checks need the full document with its
  // doctype, sidebar and tools script.
  qovi_catalog_test::expect_generic_page_checks("sonner", &qovi_catalog::pages::sonner::render);
}

}  // namespace sonner_page_test
