// The catalog frame: fixed parts in order, escaped title and section label, the sidebar
// items, and the content in the main column with the layout's own context.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qovi_catalog/src/layout/layout.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/src/shared/cdn.hpp"
#include "qovi_core/src/shared/html_node.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/runtime/page_head.hpp"

namespace catalog_layout_test {

using namespace qovi_catalog_test::page_test;
using qovi_catalog::layout::Layout;
using qovi_catalog::layout::NavItem;
using qovi_catalog::layout::SectionKind;
using qovi_core::web::WebContext;

// Stops inside the title element, so the escaped title and then " - Qovi UI</title>" must follow
// directly.
constexpr std::string_view kHeadOpen =
    R"(<!DOCTYPE html><html lang="en" class="h-full"><head><meta charset="UTF-8"><meta name="viewport" content="width=device-width, initial-scale=1.0"><meta name="turbo-refresh-method" content="morph"><meta name="turbo-refresh-scroll" content="preserve"><title>)";
// A stored 'true' turns dark mode on, and the system preference counts only when nothing is
// stored, so a stored 'false' wins over a dark system. The script is inline in the head, which
// sets the class before the body is parsed.
constexpr std::string_view kBootScript =
    R"(<script>(function(){var s=localStorage.getItem('darkMode');if(s==='true'||(s===null&&window.matchMedia('(prefers-color-scheme:dark)').matches)){document.documentElement.classList.add('dark')}})()</script>)";
// The q delimiter is needed because the style value contains a parenthesis followed by a quote,
// which would end a plain raw string early. The text stops where the section label goes.
constexpr std::string_view kSidebarOpen =
    R"q(<div class="flex" style="height: calc(100% - var(--header-height, 3rem))"><aside class="hidden lg:flex w-64 bg-card border-r border-border flex-col overflow-y-auto"><nav class="flex-1 p-4"><p class="text-xs font-semibold text-muted-foreground uppercase tracking-wider mb-2">)q";
// Begins by closing the paragraph of the section label, and ends where the first navigation item
// goes.
constexpr std::string_view kListOpen = R"(</p><ul class="space-y-1" data-slot="sidebar-nav">)";
// Closes the list and the sidebar, then opens the main column. The content must follow without a
// byte between.
constexpr std::string_view kMainOpen =
    R"(</ul></nav><div class="p-4 border-t border-border text-xs text-muted-foreground"><p>Built with Qovi</p><p>1μs SSR Performance</p></div></aside><main class="flex-1 overflow-y-auto"><div class="max-w-4xl mx-auto p-8">)";
constexpr std::string_view kEnd = "</div></main></div></body></html>";

// A content render that writes a marker and some text through the context it gets.
struct Marker {
  // chunk writes its bytes as they are, while text escapes for the context in use. The marker thus
  // shows both where the content lands and which escape setting reached it. The empty result
  // counts as success.
  qovi_core::RenderResult render(auto& cx) const {
    cx.chunk("<p>CONTENT</p>");
    cx.text("</script>&");
    return {};
  }
};

// Only the title is required, so a test names just what it varies. The fixed slug and section
// don't affect the output, as EmptyNavListAndUnreadFields shows.
Layout<Marker> layout(std::string_view title, std::vector<NavItem> items = {}, std::string_view label = "Blocks") {
  return {.title = title,
          .current_slug = "x",
          .section = SectionKind::Blocks,
          .nav_items = std::move(items),
          .section_label = label,
          .content = {}};
}

// Pins the lengths of the expected strings themselves, so a slip while editing one of them shows
// up here and not only as a long mismatch in the frame tests.
TEST(CatalogLayout, FixedPartsHaveTheirExactBytes) {
  EXPECT_EQ(kHeadOpen.size(), 254u);
  EXPECT_EQ(kBootScript.size(), 204u);
  EXPECT_EQ(kSidebarOpen.size(), 274u);
  EXPECT_EQ(kListOpen.size(), 50u);
  EXPECT_EQ(kMainOpen.size(), 216u);
  EXPECT_EQ(kEnd.size(), 33u);
}

TEST(CatalogLayout, WritesTheFrameInOrder) {
  const std::string page = html(layout("Card", {{"A", "/a", false}, {"B", "/b", true}}));
  // The host is taken from the shared constant, but the length check below also ties its size: 114
  // bytes less 27 before it and 63 after it leaves 24 for the host.
  const std::string turbo = std::string(R"(<script type="module" src=")") +
                            std::string(qovi_core::shared::cdn::kNpmHost) +
                            R"(/npm/@hotwired/turbo@8.0.23/dist/turbo.es2017-esm.js"></script>)";
  EXPECT_EQ(turbo.size(), 114u);
  // Matching from the first byte proves that the title, the boot script and the Turbo script
  // follow each other with nothing between them.
  EXPECT_THAT(page, StartsWith(std::string(kHeadOpen) + "Card - Qovi UI</title>" + std::string(kBootScript) + turbo));
  EXPECT_THAT(page, EndsWith(std::string(kMainOpen) + "<p>CONTENT</p>&lt;/script&gt;&amp;" + std::string(kEnd)));
  // The items are rendered on their own with the same helper, so this test checks only their order
  // and place. Their markup is covered by the navigation tests.
  const std::string sidebar = std::string(kSidebarOpen) + "Blocks" + std::string(kListOpen) +
                              html(NavItem{"A", "/a", false}) + html(NavItem{"B", "/b", true}) + std::string(kMainOpen);
  EXPECT_THAT(page, HasSubstr(sidebar));
  // Head order: assets, the style rules, then the body.
  const std::size_t css = page.find(R"(<link rel="stylesheet" href="/qovi.css">)");
  const std::size_t runtime = page.find(R"(<script src="/qovi.js" defer=""></script>)");
  const std::size_t body = page.find(R"(</head><body class="h-full bg-background text-foreground">)");
  const std::size_t header = page.find("<header ");
  const std::size_t theme = page.find(R"(<style type="text/tailwindcss">)");
  // A marker that isn't found gives npos, the largest value, which fails any check where it stands
  // on the left. The positions theme, css, runtime, body and header each stand on the left once in
  // this chain.
  EXPECT_LT(page.find(R"(/npm/@tailwindcss/browser@4"></script>)"), theme);
  // The full theme text must start at the first such style tag, so no other Tailwind style block
  // may come before it.
  EXPECT_EQ(page.find(qovi_ui::page_head::kThemeStyle), theme);  // its bytes: page_head_test
  EXPECT_LT(theme, css);
  EXPECT_LT(css, runtime);
  EXPECT_LT(runtime, page.find("/* Focus outline visibility */"));
  EXPECT_LT(page.find("/* Reduced motion */"), body);
  EXPECT_LT(body, header);
  EXPECT_LT(header, page.find(kSidebarOpen));
}

TEST(CatalogLayout, HeaderControlsCallTheToolsScript) {
  const std::string page = html(layout("T"));
  for (std::string_view expected : {
           R"q(<button onclick="toggleDarkMode()" title="Toggle theme")q",
           R"q(<button onclick="document.querySelector('aside').classList.toggle('hidden')")q",
           R"q(onclick="toggleFocusOutlines(); this.closest('[data-slot=testing-menu]').classList.add('hidden')")q",
           R"q(onclick="toggleReducedMotion(); this.closest('[data-slot=testing-menu]').classList.add('hidden')")q",
           R"(<div class="relative hidden lg:block" data-slot="testing-tools">)",
           R"(<div data-slot="testing-menu" class="hidden absolute right-0)",
           R"(<div class="mx-1 h-4 w-px bg-border hidden lg:block" role="separator"></div>)",
           R"(<svg data-sun-icon class="dark:hidden")",
           R"(<svg data-moon-icon class="hidden dark:block")",
           ">Show Focus Outlines</button>",
           ">Reduce Motion</button>",
           "Tools\n",
       })
    EXPECT_THAT(page, HasSubstr(expected));
  // Begins with the quote that closes the href, because the loop below puts the path directly in
  // front of it.
  const std::string link_class =
      R"(" class="px-3 py-1.5 rounded-md text-muted-foreground hover:text-foreground hover:bg-accent transition-colors">)";
  std::size_t at = 0;
  for (auto [href, text] : {std::pair{"/", "Docs"},
                            {"/components", "Components"},
                            {"/blocks", "Blocks"},
                            {"/showcase", "Showcase"},
                            {"/blog", "Blog"}}) {
    // Each search starts where the previous link was found, which makes this a check of order too.
    // After a miss, at stays npos and the remaining links fail as well, so the first failure is
    // the one to look at.
    at = page.find(std::string("<a href=\"") + href + link_class + text + "</a>", at);
    EXPECT_NE(at, std::string::npos) << text;
  }
  // The HTML comments are part of the page's bytes, so rewording one in the layout breaks this
  // test.
  for (std::string_view comment : {"Mobile menu toggle", "Logo", "Nav links (desktop)", "Spacer", "Right side",
                                   "Search (placeholder)", "Theme toggle", "Separator", "Testing tools dropdown"})
    EXPECT_THAT(page, HasSubstr("<!-- " + std::string(comment) + " -->"));
}

TEST(CatalogLayout, EscapesTitleAndSectionLabel) {
  // An empty title gets no special case: the suffix is written with its leading space.
  EXPECT_THAT(html(layout("")), HasSubstr("<title> - Qovi UI</title>"));
  // The title is escaped as text, so the angle brackets and the ampersand change while both quotes
  // stay as they are.
  EXPECT_THAT(html(layout(R"(a<b>&"c'd)")), HasSubstr(R"(<title>a&lt;b&gt;&amp;"c'd - Qovi UI</title>)"));
  EXPECT_THAT(html(layout("T", {}, "<Blocks>")), HasSubstr(std::string(kSidebarOpen) + "&lt;Blocks&gt;</p>"));
  // The context's escape setting applies to the title and reaches the content unchanged.
  const std::string script = html(layout("x</script>"), EscapeContext::Script);
  // In the Script context only the slash of "</" gets a backslash, and the "&" that Text would
  // turn into "&amp;" is left alone.
  EXPECT_THAT(script, HasSubstr(R"(<title>x<\/script> - Qovi UI</title>)"));
  EXPECT_THAT(script, HasSubstr(R"(<p>CONTENT</p><\/script>&)"));
}

TEST(CatalogLayout, EmptyNavListAndUnreadFields) {
  // With no items the list element is still written, opened and closed with nothing inside.
  EXPECT_THAT(html(layout("T")), HasSubstr(std::string(kListOpen) + std::string(kMainOpen)));
  Layout<Marker> other = layout("T");
  // Changing these two fields must leave every byte alone. The active entry comes from the flag in
  // each NavItem, so the caller has to set it when building the list.
  other.section = SectionKind::Showcase;
  other.current_slug = "something else";
  EXPECT_EQ(html(other), html(layout("T")));
}

TEST(CatalogLayout, RendersAOnceOnlyContentFromAnRvalue) {
  int calls = 0;
  // The lambda names its context type, unlike Marker, which takes any. The buffer type here must
  // therefore match the one used for cx below.
  auto content = qovi_core::shared::optimized_html<qovi_core::shared::ByteBuf>(
      [&calls](WebContext<qovi_core::shared::ByteBuf>& cx) -> qovi_core::RenderResult {
        ++calls;
        cx.chunk("<p>once</p>");
        return {};
      });
  // The content is moved into the page and the fields not named keep their defaults.
  Layout<decltype(content)> page{.title = "T", .section_label = "Components", .content = std::move(content)};
  qovi_core::shared::ByteBuf out;
  WebContext<qovi_core::shared::ByteBuf> cx(out);
  // The page is rendered as an rvalue, so the content may be used up by the call. The counter then
  // shows that it ran exactly once.
  EXPECT_TRUE(std::move(page).render(cx).ok());
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(std::string(out.view()), EndsWith(std::string(kMainOpen) + "<p>once</p>" + std::string(kEnd)));
}

}  // namespace catalog_layout_test
