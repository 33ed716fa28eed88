// The Kbd page body: the keys in order, the four shortcut groups with their separators,
// the custom-coloured keys and the notes whose angle brackets are entities.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "qovi_catalog/src/pages/kbd.hpp"
#include "qovi_catalog/tests/support/page_checks.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace kbd_page_test {

// Builds the expected Kbd page from small helpers and compares it with the rendered body as one
// string, so each byte and the order of sections count. A key is the smallest piece, a group joins
// keys with a separator, and a section opens the frame that the shared end string closes. A second
// test counts keys and groups in the full render, where the page frame is present too. The extra
// classes come after the fixed ones, with a space written only when there are some.
std::string key(std::string_view text, std::string_view extra = {}) {
  std::string out =
      R"(<kbd data-slot="kbd" class="inline-flex h-5 w-fit min-w-5 items-center justify-center gap-1 rounded-sm bg-muted px-1 font-sans text-xs font-medium text-muted-foreground pointer-events-none select-none)";
  if (!extra.empty()) out += " " + std::string(extra);
  return out + R"(">)" + std::string(text) + "</kbd>";
}

// The separator goes before each key except the first, so Cmd, Shift, P gives three keys and two
// separators, and a single key would get none.
std::string group(std::initializer_list<std::string_view> keys, std::string_view plus) {
  std::string out = R"(<kbd data-slot="kbd-group" class="inline-flex items-center gap-1">)";
  bool first = true;
  for (std::string_view k : keys) {
    if (!first) out += plus;
    first = false;
    out += key(k);
  }
  return out + "</kbd>";
}

// Leaves three elements open: the section, its card and the div that `inner` starts. `inner` must
// therefore open exactly one div, and kEnd must follow the content.
std::string section(std::string_view title, std::string_view sentence, std::string_view inner) {
  return R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">)" + std::string(title) +
         R"(</h2><p class="text-muted-foreground mb-4">)" + std::string(sentence) +
         R"(</p><div class="bg-card border border-border rounded-lg p-6">)" + std::string(inner);
}

// The separators differ only in text size: this one stands in the shortcut row, the smaller one
// inside the sentences of "In Context".
constexpr std::string_view kRowPlus = R"(<span class="text-muted-foreground text-sm">+</span>)";
constexpr std::string_view kInlinePlus = R"(<span class="text-muted-foreground text-xs">+</span>)";
constexpr std::string_view kEnd = "</div></div></section>";

TEST(KbdPage, WritesEveryKeyGroupAndNoteInOrder) {
  const std::string expected =
      R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">Kbd</h1><p class="text-lg text-muted-foreground mb-8">Displays keyboard input or keyboard shortcuts.</p>)" +
      section("Basic", "A single keyboard key.", R"(<div class="flex items-center gap-4">)") + key("K") + key("Ctrl") +
      key("Esc") + key("Enter") + std::string(kEnd) +
      section("Keyboard Shortcut", "Use KbdGroup to display keyboard shortcuts.",
              R"(<div class="flex items-center gap-6">)") +
      group({"Ctrl", "K"}, kRowPlus) + group({"Cmd", "Shift", "P"}, kRowPlus) + std::string(kEnd) +
      section("Mac Symbols", "Keyboard keys with Mac-style symbols.", R"(<div class="flex items-center gap-4">)") +
      key("⌘") + key("⇧") + key("⌥") + key("⌃") + key("↩") + std::string(kEnd) +
      section("In Context", "Keyboard shortcuts displayed inline with text.",
              R"(<div class="space-y-3 text-sm text-foreground">)") +
      R"(<p class="flex items-center gap-2">Press )" + group({"Ctrl", "C"}, kInlinePlus) +
      R"( to copy</p><p class="flex items-center gap-2">Press )" + group({"Ctrl", "V"}, kInlinePlus) +
      R"( to paste</p><p class="flex items-center gap-2">Press )" + key("Esc") + R"( to close</p>)" + std::string(kEnd) +
      section("Custom Styling", "Kbd can be customized with additional classes.",
              R"(<div class="flex items-center gap-4">)") +
      key("Enter", "bg-primary text-primary-foreground") + key("Delete", "bg-destructive text-destructive-foreground") +
      std::string(kEnd) +
      R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">Accessibility</h2><div class="bg-accent border border-border rounded-lg p-4"><ul class="list-disc list-inside text-sm text-accent-foreground space-y-1">)"
      "<li>Uses semantic &lt;kbd&gt; element for keyboard input</li><li>pointer-events-none prevents accidental interaction</li><li>select-none prevents text selection</li><li>Consistent sizing ensures readability</li></ul></div></section></div>";
  EXPECT_EQ(qovi_test::html([](auto& cx) { qovi_catalog::pages::kbd::content(cx); }), expected);
}

// Counted on the whole page, so that the frame adds no key of its own.
TEST(KbdPage, HoldsTwentyOneKeysInFourGroups) {
  // Held in a named variable because the views below point into its bytes and must not outlive
  // them.
  const auto bytes = qovi_catalog::pages::kbd::render();
  const std::string page = qovi_test::body_of({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  // The quote after kbd keeps groups out of this count. Twelve keys stand alone (4 basic, 5 Mac, 1
  // in context, 2 custom) and the groups hold 2 + 3 + 2 + 2 = 9, which makes 21.
  EXPECT_EQ(qovi_test::count(page, R"(<kbd data-slot="kbd" )"), 21u);
  EXPECT_EQ(qovi_test::count(page, R"(<kbd data-slot="kbd-group" )"), 4u);
  // 21 keys and 4 groups share this end tag. The element named in the notes is written with
  // entities and adds nothing.
  EXPECT_EQ(qovi_test::count(page, "</kbd>"), 25u);
  // Searched in all the rendered bytes, not in the part body_of returned.
  EXPECT_THAT(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
              testing::HasSubstr("<title>Kbd - Qovi UI</title>"));
}

TEST(KbdPage, GenericChecks) {
  qovi_catalog_test::expect_generic_page_checks("kbd", &qovi_catalog::pages::kbd::render);
}

}  // namespace kbd_page_test
