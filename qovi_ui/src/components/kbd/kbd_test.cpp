// Keyboard keys: one key, escaping, the user class, and a group of keys.
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/components/kbd/kbd.hpp"

namespace kbd_test {

using namespace qovi_ui::kbd;
using qovi_test::html;

// Ends inside the class attribute, before its closing quote, so a test can add either the quote or
// a space and a user class. The classes are spelled out here, so a change to the component's base
// class must be repeated in this text.
const std::string kOpen =
    R"(<kbd data-slot="kbd" class="inline-flex h-5 w-fit min-w-5 items-center justify-center gap-1 rounded-sm bg-muted )"
    R"(px-1 font-sans text-xs font-medium text-muted-foreground pointer-events-none select-none)";

TEST(Kbd, Whole) {
  EXPECT_EQ(html(Kbd{.children = "Ctrl"}), kOpen + R"(">Ctrl</kbd>)");
  EXPECT_EQ(html(Kbd{.children = "<"}), kOpen + R"(">&lt;</kbd>)");
  EXPECT_EQ(html(Kbd{.class_ = "", .children = "Esc"}), kOpen + R"(">Esc</kbd>)");
  // Without children nothing stands between the tags; the user class follows the base after one
  // space.
  EXPECT_EQ(html(Kbd{.class_ = "ml-1"}), kOpen + R"( ml-1"></kbd>)");
}

TEST(KbdGroup, KeysAndTheCallersSeparatorInOrder) {
  const auto keys = [](auto& cx) -> qovi_core::RenderResult {
    QOVI_TRY(Kbd<>{.children = "Ctrl"}.render(cx));
    // The group adds no separator of its own: the "+" appears between the two keys only because
    // this callback writes it.
    cx.text("+");
    return Kbd<>{.children = "B"}.render(cx);
  };
  EXPECT_EQ(html(KbdGroup{.children = keys}), R"(<kbd data-slot="kbd-group" class="inline-flex items-center gap-1">)" +
                                                  kOpen + R"(">Ctrl</kbd>+)" + kOpen + R"(">B</kbd></kbd>)");
}

}  // namespace kbd_test
