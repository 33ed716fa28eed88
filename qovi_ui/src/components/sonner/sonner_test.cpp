// The toast region: every corner with its three words, every flag combination in the forms
// the runtime reads, the decimal numbers and the caller's class.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "qovi_core/tests/support/html.hpp"
#include "qovi_ui/src/components/sonner/sonner.hpp"
#include "qovi_ui/tests/overlay_test_support.hpp"

namespace sonner_test {

using namespace qovi_ui::sonner;
using qovi_test::html;
using overlay_test::kHostile;
using overlay_test::kHostileAttr;

// Stops inside the list's open tag, because what follows depends on the flags: data-rich-colors
// comes next when it is on, data-y-position when it is off. kClose therefore starts with a space
// and brings the last attribute and the bracket that ends the tag.
const std::string kOpen =
    R"(<section aria-label="Notifications" tabindex="-1"><ol data-sonner-toaster="" data-theme="light")";
const std::string kClose = R"( tabindex="-1"></ol></section>)";

// Compares the whole output, so the order of the attributes is fixed along with their values. With
// the defaults, data-rich-colors is missing altogether, while data-close-button and data-expand
// stand bare.
TEST(Toaster, DefaultsAreTheCatalogSettings) {
  EXPECT_EQ(html(Toaster{}), kOpen +
                                 R"( data-y-position="bottom" data-x-position="right" data-position="bottom-right")"
                                 R"( data-duration="4000" data-visible-toasts="3" data-close-button data-expand)" +
                                 kClose);
}

TEST(Toaster, EveryCornerAndFlagCombination) {
  // The words are spelled out here and not read from kPositions, so a wrong word in that table
  // fails the test. The columns run y, x, word, while PositionRow has word, y, x.
  struct Corner {
    ToasterPosition position;
    std::string_view y, x, word;
  };
  const Corner corners[] = {
      {ToasterPosition::TopLeft, "top", "left", "top-left"},
      {ToasterPosition::TopCenter, "top", "center", "top-center"},
      {ToasterPosition::TopRight, "top", "right", "top-right"},
      {ToasterPosition::BottomRight, "bottom", "right", "bottom-right"},
      {ToasterPosition::BottomCenter, "bottom", "center", "bottom-center"},
      {ToasterPosition::BottomLeft, "bottom", "left", "bottom-left"},
  };
  for (const Corner& c : corners) {
    // Each bit is one flag, so 0 to 7 covers every combination: 5 is binary 101, which means rich
    // colours and expand on, close button off. Over six corners that makes 48 renders.
    for (int flags = 0; flags < 8; ++flags) {
      const bool rich = flags & 1, close = flags & 2, expand = flags & 4;
      // Rich colours count as on only as "true"; the close button as off only as "false".
      const std::string want = kOpen + (rich ? R"( data-rich-colors="true")" : "") + R"( data-y-position=")" +
                               std::string(c.y) + R"(" data-x-position=")" + std::string(c.x) + R"(" data-position=")" +
                               std::string(c.word) + R"(" data-duration="4000" data-visible-toasts="3")" +
                               (close ? " data-close-button" : R"( data-close-button="false")") +
                               (expand ? " data-expand" : "") + kClose;
      EXPECT_EQ(html(Toaster{.position = c.position, .close_button = close, .expand = expand, .rich_colors = rich}), want)
          << c.word << " flags " << flags;
    }
  }
}

TEST(Toaster, NumbersAndClass) {
  // Zero is a value like any other: it is written as "0" and is neither left out nor replaced by
  // the default.
  EXPECT_THAT(html(Toaster{.duration = 0, .visible_toasts = 0}),
              ::testing::HasSubstr(R"( data-duration="0" data-visible-toasts="0")"));
  // The largest values the two fields can hold. visible_toasts is a one-byte integer that render
  // widens before writing, and it must come out as the digits 255, not as a character.
  EXPECT_THAT(html(Toaster{.duration = 4294967295u, .visible_toasts = 255}),
              ::testing::HasSubstr(R"( data-duration="4294967295" data-visible-toasts="255")"));
  EXPECT_THAT(html(Toaster{.duration = 10000, .visible_toasts = 10}),
              ::testing::HasSubstr(R"( data-duration="10000" data-visible-toasts="10")"));
  // A class that is present but empty still writes class="", unlike an absent one, where
  // data-expand is followed directly by kClose.
  EXPECT_THAT(html(Toaster{.class_ = ""}), ::testing::EndsWith(R"( data-expand class="")" + kClose));
  EXPECT_THAT(html(Toaster{.class_ = kHostile}),
              ::testing::EndsWith(R"( data-expand class=")" + std::string(kHostileAttr) + R"(")" + kClose));
}

}  // namespace sonner_test
