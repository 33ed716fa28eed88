// Screen diffing: the listed cases, and diff-then-apply reproducing the new screen for
// random screens (fixed seed).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "qovi_ui/src/mobile/diff.hpp"
#include "qovi_ui/tests/mobile_test_support.hpp"

namespace {

using namespace qovi_ui::mobile::diff;
using qovi_ui::mobile::screen::apply_patches;
using qovi_ui::mobile::screen::Section;
using mobile_test::ids;
using mobile_test::screen_of;
using mobile_test::section;
using Patches = std::vector<Patch>;

// A removal carries only the id, while an insertion carries the whole section and its index.
Patch remove(const char* id) { return Patch{Patch::RemoveSection{id}}; }
Patch insert(const Section& s, std::size_t at) { return Patch{Patch::InsertSection{s, at}}; }
// The id is taken from the new section itself, so the target and the content cannot disagree.
Patch replace(const Section& s) { return Patch{Patch::ReplaceSection{s.id, s}}; }

TEST(MobileDiff, EqualSectionListsGiveNothingWhateverTheScreenIds) {
  Screen a = screen_of({section("a"), section("b")});
  Screen b = a;
  // Only the sections are compared. A changed screen id or title yields no patch, so neither can
  // be carried over by applying a diff.
  b.id = "other";
  b.title = "Other";
  EXPECT_TRUE(diff_screens(a, b).empty());
  EXPECT_TRUE(diff_screens_with_reorder(a, b).empty());
  EXPECT_TRUE(screens_equal(a, b));
  EXPECT_TRUE(screens_equal(Screen{}, Screen{}));
}

TEST(MobileDiff, SwappedSections) {
  const Screen old_s = screen_of({section("A"), section("B")});
  const Screen new_s = screen_of({section("B"), section("A")});
  // `diff_screens` does not report a pure change of order, and `count_differences` and
  // `screens_equal` agree with it. Here "equal" therefore does not mean that the section lists are
  // identical.
  EXPECT_TRUE(diff_screens(old_s, new_s).empty());
  EXPECT_EQ(count_differences(old_s, new_s), 0u);
  EXPECT_TRUE(screens_equal(old_s, new_s));
  // Removals come before insertions, and each index refers to the list as the earlier patches left
  // it. Both sections go, B enters the empty list at 0, then A follows at 1.
  EXPECT_EQ(diff_screens_with_reorder(old_s, new_s),
            (Patches{remove("A"), remove("B"), insert(section("B"), 0), insert(section("A"), 1)}));
}

TEST(MobileDiff, ReversedThreeKeepTheMiddle) {
  const Screen old_s = screen_of({section("A"), section("B"), section("C")});
  const Screen new_s = screen_of({section("C"), section("B"), section("A")});
  // B stays and gets no patch. Traced: removing A and C leaves [B], C at 0 gives [C, B], and A at
  // 2 gives [C, B, A].
  EXPECT_EQ(diff_screens_with_reorder(old_s, new_s),
            (Patches{remove("A"), remove("C"), insert(section("C"), 0), insert(section("A"), 2)}));
}

TEST(MobileDiff, EmptyScreens) {
  const Screen empty;
  // The id a occurs twice with different content. Insertion does not merge the two: each entry
  // gets its own patch at its own index.
  const Screen full = screen_of({section("a"), section("b"), section("a", "again")});
  const Patches inserts{insert(section("a"), 0), insert(section("b"), 1), insert(section("a", "again"), 2)};
  EXPECT_EQ(diff_screens(empty, full), inserts);
  EXPECT_EQ(diff_screens_with_reorder(empty, full), inserts);
  // Each distinct old id is removed once.
  EXPECT_EQ(diff_screens(full, empty), (Patches{remove("b"), remove("a")}));
  EXPECT_EQ(diff_screens_with_reorder(full, empty), (Patches{remove("b"), remove("a")}));
  // The count follows the patches, not the sections: three old sections with two distinct ids
  // count as 2.
  EXPECT_EQ(count_differences(full, empty), 2u);
}

TEST(MobileDiff, ChangedSectionInPlaceIsReplaced) {
  const Screen old_s = screen_of({section("a"), section("b")});
  const Screen new_s = screen_of({section("a"), section("b", "changed")});
  // Same id, same place and new content give one replacement, not a removal with an insertion.
  EXPECT_EQ(diff_screens(old_s, new_s), (Patches{replace(section("b", "changed"))}));
  EXPECT_EQ(diff_screens_with_reorder(old_s, new_s), (Patches{replace(section("b", "changed"))}));
  EXPECT_FALSE(screens_equal(old_s, new_s));
}

TEST(MobileDiff, InsertedAtTheFront) {
  const Screen old_s = screen_of({section("A"), section("B")});
  const Screen new_s = screen_of({section("X"), section("A"), section("B")});
  // A and B shift from 0 and 1 to 1 and 2 without patches of their own, since inserting X already
  // pushes them along.
  EXPECT_EQ(diff_screens(old_s, new_s), (Patches{insert(section("X"), 0)}));
  EXPECT_EQ(diff_screens_with_reorder(old_s, new_s), (Patches{insert(section("X"), 0)}));
}

TEST(MobileDiff, MovedAndChangedIsRemovedAndInsertedWithNewContent) {
  const Screen old_s = screen_of({section("A"), section("B")});
  const Screen new_s = screen_of({section("B", "new"), section("A")});
  // The insertion of B already carries the new content, so no separate replacement follows.
  EXPECT_EQ(diff_screens_with_reorder(old_s, new_s),
            (Patches{remove("A"), remove("B"), insert(section("B", "new"), 0), insert(section("A"), 1)}));
}

// Random screens with unique ids: `keep_order` keeps the common sections in their
// relative order (what `diff_screens` needs); otherwise the new screen is shuffled.
class RandomScreens {
 public:
  // A fixed seed makes a failing round repeatable with the same standard library. Distributions
  // and shuffling may give other values in another library.
  explicit RandomScreens(unsigned seed) : rng_(seed) {}

  Screen old_screen() {
    std::vector<Section> sections;
    // Zero is a possible count, so empty old screens are covered too.
    const int n = pick(0, 8);
    for (int i = 0; i < n; ++i) sections.push_back(section(fresh_id(), body()));
    return screen_of(std::move(sections));
  }

  Screen changed(const Screen& old_s, bool keep_order) {
    std::vector<Section> sections;
    for (const Section& s : old_s.sections) {
      // Of the ten rolls, 0 and 1 drop the section, 2 and 3 give it a new body, and 4 to 9 keep
      // it.
      const int roll = pick(0, 9);
      if (roll < 2) continue;                                    // removed
      sections.push_back(roll < 4 ? section(s.id, body()) : s);  // changed or kept
    }
    // The shuffle comes before the additions. New sections are then placed at random in both
    // modes, and inserting them never alters the relative order of the common ones.
    if (!keep_order) std::shuffle(sections.begin(), sections.end(), rng_);
    for (int added = pick(0, 3); added > 0; --added) {
      // The upper bound is the size itself, so a section can also be appended, and an empty list
      // gives position 0.
      const auto at = static_cast<std::size_t>(pick(0, static_cast<int>(sections.size())));
      sections.insert(sections.begin() + static_cast<std::ptrdiff_t>(at), section(fresh_id(), body()));
    }
    return screen_of(std::move(sections));
  }

 private:
  // Both bounds are inclusive.
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  // With only four texts, a "changed" section gets its old body back in some rounds, which must
  // then count as unchanged.
  std::string body() { return "text " + std::to_string(pick(0, 3)); }
  std::string fresh_id() {
    // The counter never goes back, so ids (s0, s1, s2 and so on) stay unique across the screens of
    // one generator, and an added section cannot take a removed one's id.
    std::string id = std::to_string(next_id_++);
    id.insert(id.begin(), 's');
    return id;
  }

  std::mt19937 rng_;
  int next_id_ = 0;
};

TEST(MobileDiff, DiffThenApplyGivesTheNewScreen) {
  RandomScreens gen(20240611);
  for (int round = 0; round < 500; ++round) {
    const Screen old_s = gen.old_screen();
    for (bool keep_order : {true, false}) {
      const Screen new_s = gen.changed(old_s, keep_order);
      // `diff_screens` misses moves, so its patches can be expected to rebuild the new screen only
      // when the common sections kept their order.
      if (keep_order) {
        Screen patched = old_s;
        ASSERT_TRUE(apply_patches(patched, diff_screens(old_s, new_s)));
        ASSERT_EQ(patched.sections, new_s.sections) << "round " << round;
      }
      Screen patched = old_s;
      ASSERT_TRUE(apply_patches(patched, diff_screens_with_reorder(old_s, new_s)));
      ASSERT_EQ(patched.sections, new_s.sections) << "round " << round << (keep_order ? "" : " (shuffled)");
    }
  }
}

}  // namespace
