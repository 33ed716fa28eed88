// The two login blocks: their structure over the form components, stated lengths, and the
// forms that lead nowhere.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qovi_catalog/src/pages/blocks/login.hpp"
#include "qovi_catalog/src/pages/blocks/login_split.hpp"
#include "qovi_catalog/tests/support/page_test.hpp"
#include "qovi_core/tests/support/html.hpp"

namespace catalog_login_blocks_test {

using namespace qovi_catalog_test::page_test;

// Renders the block under the given escape setting. The default, Text, is the reference that the
// other settings are compared with.
std::string login(EscapeContext escape = EscapeContext::Text) {
  return html([](auto& cx) { qovi_catalog::pages::blocks::login::content(cx); }, escape);
}
std::string login_split(EscapeContext escape = EscapeContext::Text) {
  return html([](auto& cx) { qovi_catalog::pages::blocks::login_split::content(cx); }, escape);
}

using qovi_catalog_test::all_matches;

// The needle is a regular expression and not plain text, so special characters in it need care.
// The added parentheses make the whole match a captured group.
std::size_t count(const std::string& s, const std::string& needle) { return all_matches(s, "(" + needle + ")").size(); }

// The content's length without the parts whose bytes are ours to choose: the path data of
// the brand logos (in the social row) and the sample e-mail address.
std::size_t stated_length(const std::string& content, const std::string& social_row_open) {
  // The row is cut at the first "</div>" after its opening tag, so it must not contain a nested
  // div. The tag must match exactly: if it isn't found, substr throws.
  const std::size_t row = content.find(social_row_open);
  const std::string social = content.substr(row, content.find("</div>", row) - row);
  std::size_t length = content.size();
  // The space before d keeps attributes such as id from matching. Only the values are subtracted,
  // the empty attribute still counts, and paths outside the social row count in full.
  for (const std::string& d : all_matches(social, R"re( d="([^"]*)")re")) length -= d.size();
  for (const std::string& email : all_matches(content, R"re(placeholder="([^"]*@[^"]*)")re")) {
    // Thirteen is one character plus the twelve of "@example.com". Fixing the length means that a
    // sample address always takes the same amount off the total.
    EXPECT_EQ(email.size(), 13u) << email;
    EXPECT_THAT(email, testing::EndsWith("@example.com"));
    length -= email.size();
  }
  return length;
}

// The blocks consist of fixed markup, so the escape setting must not change a byte of them.
TEST(LoginBlocks, SameBytesInEveryEscapeContext) {
  for (EscapeContext escape : {EscapeContext::Script, EscapeContext::Style}) {
    EXPECT_EQ(login(escape), login());
    EXPECT_EQ(login_split(escape), login_split());
  }
}

TEST(LoginBlocks, StatedLengthsAndBalancedDivs) {
  const std::string one = login();
  const std::string split = login_split();
  // The social row is found by its exact opening tag, which differs between the blocks: two
  // columns here, three in the split block. A change to those classes must be repeated here.
  EXPECT_EQ(stated_length(one, R"(<div class="grid grid-cols-2 gap-4">)"), 5847u);
  EXPECT_EQ(stated_length(split, R"(<div data-field class="group/field flex gap-2 grid grid-cols-3 gap-4">)"), 6967u);
  // The class "[ >]" accepts a div with or without attributes, so the opening count can be
  // compared with the closing one.
  EXPECT_EQ(count(one, "<div[ >]"), 15u);
  EXPECT_EQ(count(one, "</div>"), 15u);
  EXPECT_EQ(count(split, "<div[ >]"), 19u);
  EXPECT_EQ(count(split, "</div>"), 19u);
}

TEST(LoginBlocks, OneColumnBlockStructure) {
  const std::string c = login();
  EXPECT_THAT(
      c,
      StartsWith(
          R"(<div class="flex flex-col gap-6"><div class="flex flex-col gap-2"><h1 class="text-3xl font-semibold tracking-tight text-foreground">Login</h1>)"));
  EXPECT_THAT(
      c,
      HasSubstr(
          R"(<div data-card-header="" class="flex flex-col gap-1.5 p-6 text-center"><h3 data-card-title="" class="leading-none font-semibold tracking-tight text-2xl">Login</h3><p data-card-description="" class="text-sm text-muted-foreground">Enter your email below to login to your account</p></div>)"));
  EXPECT_THAT(all_matches(c, R"re(<label [^>]*for="([^"]*)")re"), ElementsAre("email", "password", "remember"));
  // The third input is the checkbox. It has no placeholder, which is why the next check expects
  // two placeholders for three inputs.
  EXPECT_THAT(all_matches(c, R"re(<input type="([^"]*)")re"), ElementsAre("email", "password", "checkbox"));
  EXPECT_THAT(all_matches(c, R"re(placeholder="([^"]*)")re"), testing::SizeIs(2));
  EXPECT_THAT(c, HasSubstr(R"(placeholder="Enter your password")"));
  // This block marks no field as required, while the split block marks both of its fields.
  EXPECT_THAT(c, Not(HasSubstr("required")));
  EXPECT_THAT(c, HasSubstr(R"(id="remember" data-slot="checkbox">)"));
  EXPECT_THAT(c, HasSubstr(R"( font-normal" for="remember" data-slot="label">Remember me</label>)"));
  EXPECT_THAT(
      c,
      HasSubstr(
          R"(<div data-separator="" data-orientation="horizontal" role="none" class="shrink-0 bg-border h-px w-full"></div><span class="absolute bg-card px-2 text-xs text-muted-foreground">or continue with</span></div>)"));
  // The apostrophe is the typographic one, written as a plain character and not as an entity.
  EXPECT_THAT(c, HasSubstr(R"(<p class="text-sm text-muted-foreground">Don’t have an account? <a href="##")"));
  // The main button never submits; the social buttons are plain outline markup.
  EXPECT_THAT(all_matches(c, R"re(<button type="([a-z]+)" class="[^"]*">Sign in</button>)re"), ElementsAre("button"));
  // The name must stand directly between the icon and the closing tag, so a wrapping span or a
  // space would break the match.
  EXPECT_THAT(all_matches(c, R"re(</svg>([A-Za-z]+)</button>)re"), ElementsAre("GitHub", "Google"));
  // Only paths whose first attribute is a hex fill match, which picks out the four-coloured logo
  // and skips the other one.
  EXPECT_THAT(all_matches(c, R"re(<path fill="(#[0-9A-F]{6})")re"),
              ElementsAre("#4285F4", "#34A853", "#FBBC05", "#EA4335"));
  EXPECT_EQ(count(c, R"(data-button data-variant="outline" class="[^"]* w-full")"), 2u);
}

TEST(LoginBlocks, SplitBlockStructure) {
  const std::string c = login_split();
  EXPECT_THAT(
      c,
      HasSubstr(
          R"(<div data-card="" class="rounded-xl border bg-card text-card-foreground shadow-sm overflow-hidden p-0"><div data-card-content="" class="grid md:grid-cols-2"><form class="p-6 md:p-8">)"));
  // Here data-slot comes before for, while the labels of the other block have them the other way
  // round, so the two patterns can't be shared.
  EXPECT_THAT(all_matches(c, R"re(<label data-slot="label" for="([^"]*)")re"), ElementsAre("email", "password"));
  EXPECT_EQ(count(c, " required"), 2u);
  EXPECT_THAT(c, HasSubstr(R"(type="password")"));
  const std::size_t password = c.find(R"(<input type="password")");
  // Cuts out just the password tag, because the e-mail field does have a placeholder and a search
  // of the whole block would find that one.
  EXPECT_THAT(c.substr(password, c.find(R"( data-slot="input">)", password) - password), Not(HasSubstr(" placeholder=")));
  // Unlike the main button of the one-column block, this one does submit its form.
  EXPECT_THAT(all_matches(c, R"re(<button type="([a-z]+)" class="[^"]*">Login</button>)re"), ElementsAre("submit"));
  EXPECT_THAT(
      c,
      HasSubstr(
          R"(<div data-slot="field-separator" class="relative text-center text-sm *:data-[slot=field-separator-content]:bg-card">)"));
  // These buttons show only an icon, so the hidden text is what gives them a name for screen
  // readers.
  EXPECT_THAT(all_matches(c, R"re(<span class="sr-only">([^<]*)</span>)re"),
              ElementsAre("Login with Apple", "Login with Google", "Login with Meta"));
  EXPECT_EQ(count(c, R"(data-button data-variant="outline" class="[^"]*transition-colors")"), 3u);  // no w-full
  EXPECT_THAT(c, HasSubstr(R"(@md/field-group:text-balance text-center">Don’t have an account?)"));
  EXPECT_THAT(c, HasSubstr(R"(<span class="text-sm">Image placeholder</span>)"));
  // The ampersand of the class name is escaped in the attribute, and the browser reads it back as
  // "[&_a]:underline".
  EXPECT_THAT(c, HasSubstr(R"(class="text-balance text-center text-xs text-muted-foreground mt-4 [&amp;_a]:underline)"));
}

TEST(LoginBlocks, FormsLeadNowhere) {
  for (const std::string& c : {login(), login_split()}) {
    // Such an href holds only a fragment, so following it stays on the same page.
    EXPECT_THAT(all_matches(c, R"re(<a href="([^"]*)")re"), testing::Each("##"));
    EXPECT_THAT(c, Not(HasSubstr(" action=")));
    EXPECT_THAT(c, Not(HasSubstr(" method=")));
    // A browser sends only fields that have a name, so even the submit button of the split block
    // sends none of the typed values.
    EXPECT_THAT(c, Not(HasSubstr(" name=")));
    EXPECT_THAT(c, Not(HasSubstr("<script")));
    // Only the social buttons carry the outline hooks.
    EXPECT_EQ(count(c, "data-button"), count(c, R"(data-variant="outline")"));
  }
}

}  // namespace catalog_login_blocks_test
