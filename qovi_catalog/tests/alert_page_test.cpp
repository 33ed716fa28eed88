// The Alert page body: five alerts, two with a plain text and three with a title and a
// description.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_catalog/src/pages/alert.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace alert_page_test {

// Renders the Alert page body to a string and compares it with markup built by hand from small
// helpers. The helpers nest: titled() builds on open_alert(), and section() supplies the frame
// around a demo. Both open_alert() and section() leave elements open, so the test that joins the
// pieces has to add the closing tags. One test compares the whole body, one counts alerts by
// variant, and the last passes the page's render function to the shared page checks.
std::string content() {
  return qovi_test::html([](auto& cx) { qovi_catalog::pages::alert::content(cx); });
}

std::string open_alert(std::string_view variant) {
  // Only "default" is compared; any other variant name gets the destructive classes.
  const std::string_view variant_class =
      variant == "default" ? "bg-card text-card-foreground" : "text-destructive bg-destructive/5 border-destructive/20";
  // The fixed class list ends in a space, so the variant's classes can be appended directly. The
  // div stays open for the caller to fill and close.
  return R"(<div data-alert="" data-variant=")" + std::string(variant) +
         R"(" role="alert" class="relative w-full rounded-lg border px-4 py-3 text-sm [&>svg]:size-4 [&>svg]:text-current )" +
         std::string(variant_class) + R"(">)";
}

std::string titled(std::string_view variant, std::string_view title, std::string_view description) {
  return open_alert(variant) + R"(<h5 data-alert-title="" class="mb-1 font-medium leading-none tracking-tight">)" +
         std::string(title) + R"(</h5><div data-alert-description="" class="text-sm [&_p]:leading-relaxed">)" +
         std::string(description) + "</div></div>";
}

// Opens three levels and closes only the heading and paragraph: the section and its card are still
// open on return, so each use needs "</div></section>" after its demo.
std::string section(std::string_view heading, std::string_view text) {
  return R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">)" + std::string(heading) +
         R"(</h2><p class="text-muted-foreground mb-4">)" + std::string(text) +
         R"(</p><div class="bg-card border border-border rounded-lg p-6">)";
}

TEST(AlertPage, WritesTheFiveAlerts) {
  // In the first two sections "</div></div></section>" closes the stack, the card and the section.
  // The last section has no stack, so one "</div>" fewer appears there, and the final "</div>"
  // closes the page.
  const std::string expected =
      R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Alert</h1><p class="text-lg text-muted-foreground mb-8">Displays a callout for important information to attract user attention.</p>)" +
      section("Variants", "Alerts come in Default and Destructive variants.") + R"(<div class="space-y-4">)" +
      open_alert("default") + "This is a default alert.</div>" + open_alert("destructive") +
      "This is a destructive alert.</div>" + "</div></div></section>" +
      section("With Title and Description", "Alerts can include a title and description for structured content.") +
      R"(<div class="space-y-4">)" + titled("default", "Heads up!", "You can add components to your app using the CLI.") +
      titled("destructive", "Error", "Your session has expired. Please log in again.") + "</div></div></section>" +
      section("Informational", "An alert showing an informational message.") +
      titled("default", "Did you know?", "Qovi renders UI components on the server in microseconds.") +
      "</div></section></div>";
  EXPECT_EQ(content(), expected);
}

TEST(AlertPage, CountsAlertsByVariant) {
  const std::string markup = content();
  // The equals sign matters: without it the three "data-alert-description" divs would match too
  // and the count would be 8.
  EXPECT_EQ(qovi_test::count(markup, "<div data-alert="), 5u);
  EXPECT_EQ(qovi_test::count(markup, R"(data-variant="default")"), 3u);
  EXPECT_EQ(qovi_test::count(markup, R"(data-variant="destructive")"), 2u);
  EXPECT_EQ(qovi_test::count(markup, "<h5 data-alert-title"), 3u);
  EXPECT_EQ(qovi_test::count(markup, "<div data-alert-description"), 3u);
}

TEST(AlertPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("alert", &qovi_catalog::pages::alert::render);
}

}  // namespace alert_page_test
