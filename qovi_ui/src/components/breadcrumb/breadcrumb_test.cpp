// The breadcrumb: a whole trail, each part's class, links whose target would run script,
// separators with and without content, and escaping.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/components/breadcrumb/breadcrumb.hpp"

namespace breadcrumb_test {

using namespace qovi_ui::breadcrumb;
using namespace qovi_test::names;

// Expected markup is built from these literals and the two helpers below, and most tests compare
// it whole with the rendered part. This opening stops inside the xmlns attribute, before its
// closing quote, so each icon's remainder begins with that quote. It must stay above kChevron and
// kMore, because strings at namespace scope are initialised from top to bottom within a file.
const std::string kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg)";
const std::string kChevron =
    kSvg +
    R"~(" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><path d="m9 18 6-6-6-6"/></svg>)~";
const std::string kMore =
    kSvg +
    R"~(" width="16" height="16" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"><circle cx="12" cy="12" r="1"/><circle cx="19" cy="12" r="1"/><circle cx="5" cy="12" r="1"/></svg>)~";
// These class texts are string_views, which is why the expectations wrap them in std::string
// before joining them with +.
constexpr std::string_view kList =
    "flex flex-wrap items-center gap-1.5 break-words text-sm text-muted-foreground sm:gap-2.5";
constexpr std::string_view kItem = "inline-flex items-center gap-1.5";
constexpr std::string_view kLink = "transition-colors hover:text-foreground";
constexpr std::string_view kPage = "font-normal text-foreground";
constexpr std::string_view kSep = "[&>svg]:h-3.5 [&>svg]:w-3.5";
constexpr std::string_view kEllipsis = "flex h-9 w-9 items-center justify-center";

TEST(BreadcrumbTexts, StatedByteCounts) {
  // The counts guard the literals above against a slip in typing. kSvg is 38 bytes and the
  // chevron's remainder 174, giving 212; the three circles take 92 bytes where the path takes 25,
  // so kMore is 67 longer, 279.
  EXPECT_EQ(kChevron.size(), 212u);
  EXPECT_EQ(kMore.size(), 279u);
}

// Wraps inner in the list item's tags unchanged, so the caller must pass markup that is already
// escaped. It covers only an item without a class of the caller's.
std::string item(std::string_view inner) {
  return std::string(R"(<li data-slot="breadcrumb-item" class=")") + std::string(kItem) + R"(">)" + std::string(inner) +
         "</li>";
}
// The same for a separator; an empty inner gives the bare element with no chevron.
std::string separator(std::string_view inner) {
  return std::string(R"(<li data-slot="breadcrumb-separator" role="presentation" aria-hidden="true" class=")") +
         std::string(kSep) + R"(">)" + std::string(inner) + "</li>";
}

TEST(Breadcrumb, WholeTrail) {
  // The lambdas take the context as auto& because its type is chosen by html(), not by this test.
  // The return type is stated so that the early exits and the last return agree.
  auto entries = [](auto& cx) -> RenderResult {
    auto home = [](auto& c) { return BreadcrumbLink<>{.href = "/", .children = "Home"}.render(c); };
    QOVI_TRY(BreadcrumbItem<decltype(home)>{.children = home}.render(cx));
    // Absent content selects the chevron, while the "/" further down replaces it; the expected
    // string holds both forms.
    QOVI_TRY(BreadcrumbSeparator<>{}.render(cx));
    auto more = [](auto& c) { return BreadcrumbEllipsis{}.render(c); };
    QOVI_TRY(BreadcrumbItem<decltype(more)>{.children = more}.render(cx));
    QOVI_TRY(BreadcrumbSeparator<>{.children = "/"}.render(cx));
    auto page = [](auto& c) { return BreadcrumbPage<>{.children = "Breadcrumb"}.render(c); };
    return BreadcrumbItem<decltype(page)>{.children = page}.render(cx);
  };
  // The list's lambda refers to entries, which stays alive until html() has returned.
  auto list = [&](auto& cx) { return BreadcrumbList<decltype(entries)>{.children = entries}.render(cx); };
  EXPECT_EQ(html(Breadcrumb<decltype(list)>{.children = list}),
            R"(<nav aria-label="breadcrumb" data-slot="breadcrumb"><ol data-slot="breadcrumb-list" class=")" +
                std::string(kList) + R"(">)" +
                item(R"(<a data-slot="breadcrumb-link" class=")" + std::string(kLink) + R"(" href="/">Home</a>)") +
                separator(kChevron) +
                item(R"(<span data-slot="breadcrumb-ellipsis" role="presentation" aria-hidden="true" class=")" +
                     std::string(kEllipsis) + R"(">)" + kMore + R"(<span class="sr-only">More</span></span>)") +
                separator("/") +
                item(R"(<span data-slot="breadcrumb-page" role="link" aria-disabled="true" aria-current="page" class=")" +
                     std::string(kPage) + R"(">Breadcrumb</span>)") +
                "</ol></nav>");
}

TEST(Breadcrumb, LinkTargets) {
  // Ends after the class attribute but before the closing bracket, so each case can go on with
  // either an href or the bracket.
  const std::string open = R"(<a data-slot="breadcrumb-link" class=")" + std::string(kLink) + R"(")";
  struct Case {
    const char* name;
    // The type is fixed to text children, which lets each row give just the link's initialisers in
    // braces.
    BreadcrumbLink<> link;
    std::string expected;
  };
  // An absent href writes no attribute, while an empty one writes href="", the same result as a
  // dropped script target. "/javascript:x" is kept because the slash comes first, which makes it a
  // path and not a scheme.
  const Case cases[] = {
      {"no href", {.children = "Docs"}, open + R"(>Docs</a>)"},
      {"empty href", {.href = "", .children = "Docs"}, open + R"( href="">Docs</a>)"},
      {"href escaped", {.href = R"(/a?b=1&c="'<>)"}, open + R"( href="/a?b=1&amp;c=&quot;&#39;&lt;&gt;"></a>)"},
      // A target that would run script is dropped, whatever its case or leading blanks.
      {"javascript", {.href = "javascript:alert(1)", .children = "x"}, open + R"( href="">x</a>)"},
      {"mixed case with blanks", {.href = " \tJaVaScRiPt:alert(1)"}, open + R"( href=""></a>)"},
      {"vbscript", {.href = "VBScript:msgbox"}, open + R"( href=""></a>)"},
      {"a path naming javascript is kept", {.href = "/javascript:x"}, open + R"( href="/javascript:x"></a>)"},
      {"class after the base, before href",
       {.class_ = "x", .href = "#"},
       R"(<a data-slot="breadcrumb-link" class=")" + std::string(kLink) + R"( x" href="#"></a>)"},
      {"empty class adds nothing", {.class_ = ""}, open + "></a>"},
  };
  // The case name is printed on failure, since the loop shares one expectation.
  for (const Case& c : cases) EXPECT_EQ(html(c.link), c.expected) << c.name;
}

TEST(Breadcrumb, PartsClassesAndEscaping) {
  EXPECT_EQ(html(Breadcrumb<>{}), R"(<nav aria-label="breadcrumb" data-slot="breadcrumb"></nav>)");
  EXPECT_EQ(html(BreadcrumbList<>{.class_ = "x"}),
            R"(<ol data-slot="breadcrumb-list" class=")" + std::string(kList) + R"( x"></ol>)");
  // In text the double quotes stay as they are, unlike in the href case above, where they become
  // entities because they would end the attribute.
  EXPECT_EQ(html(BreadcrumbPage<>{.children = R"(a < b & "c")"}),
            R"(<span data-slot="breadcrumb-page" role="link" aria-disabled="true" aria-current="page" class=")" +
                std::string(kPage) + R"(">a &lt; b &amp; "c"</span>)");
  EXPECT_EQ(html(BreadcrumbEllipsis{.class_ = "x"}),
            R"(<span data-slot="breadcrumb-ellipsis" role="presentation" aria-hidden="true" class=")" +
                std::string(kEllipsis) + R"( x">)" + kMore + R"(<span class="sr-only">More</span></span>)");
  // Children that write nothing leave the separator empty: no chevron.
  auto nothing = [](auto&) {};
  // Whether content is given decides about the chevron, not whether that content writes anything.
  EXPECT_EQ(html(BreadcrumbSeparator<decltype(nothing)>{.children = nothing}), separator(""));
  // In the script context the slash gets a backslash, so the text cannot close a surrounding
  // script element.
  EXPECT_THAT(html(BreadcrumbLink<>{.children = "</script>"}, EscapeContext::Script),
              ::testing::HasSubstr(R"(<\/script>)"));
}

// A separator deduces its content's type from its designated initialisers; it keeps the
// chevron when its content is left out, whatever else is given.
TEST(BreadcrumbDeduction, SeparatorDeducesFromItsInitialisers) {
  // This content returns nothing, so a plain void callable is accepted as children too.
  auto slash = [](auto& cx) { cx.chunk("/"); };
  // The lambda is the only initialiser and is not text, so the one-argument guide keeps its own
  // type.
  const auto custom = BreadcrumbSeparator{.children = slash};
  static_assert(std::is_same_v<decltype(custom), const BreadcrumbSeparator<decltype(slash)>>);
  EXPECT_EQ(html(custom), html(BreadcrumbSeparator<decltype(slash)>{.children = slash}));
  // With two initialisers the guide takes the content's type from the second and ignores the
  // class.
  const auto classed = BreadcrumbSeparator{.class_ = "x", .children = slash};
  static_assert(std::is_same_v<decltype(classed), const BreadcrumbSeparator<decltype(slash)>>);
  EXPECT_EQ(html(classed), html(BreadcrumbSeparator<decltype(slash)>{.class_ = "x", .children = slash}));

  // A text literal must render just as the default text form does, with or without a class before
  // it.
  EXPECT_EQ(html(BreadcrumbSeparator{.children = "|"}), html(BreadcrumbSeparator<>{.children = "|"}));
  EXPECT_EQ(html(BreadcrumbSeparator{.class_ = "x", .children = "|"}),
            html(BreadcrumbSeparator<>{.class_ = "x", .children = "|"}));
  // Guides see positions and not member names, so the lone class arrives where content would.
  // Being text, it maps to the default type, and children stays absent.
  const auto chevron = BreadcrumbSeparator{.class_ = "x"};
  static_assert(std::is_same_v<decltype(chevron), const BreadcrumbSeparator<>>);
  // The svg tag shows that the class was not taken for content, which would have replaced the
  // chevron.
  EXPECT_THAT(html(chevron), HasSubstr("<svg"));
  EXPECT_EQ(html(chevron), html(BreadcrumbSeparator<>{.class_ = "x"}));

  // A list holding one item is not taken for a copy of the item.
  const auto list = BreadcrumbList{.children = BreadcrumbItem{.children = "Home"}};
  static_assert(std::is_same_v<decltype(list), const BreadcrumbList<BreadcrumbItem<>>>);
  // The inner braces initialise the item in place, as the list's type already names it.
  EXPECT_EQ(html(list), html(BreadcrumbList<BreadcrumbItem<>>{.children = {.children = "Home"}}));
}

}  // namespace breadcrumb_test
