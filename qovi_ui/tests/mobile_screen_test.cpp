// Screens, sections and patches: lookups, builders, each patch member and apply_patches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qovi_ui/src/mobile/screen.hpp"
#include "qovi_ui/tests/mobile_test_support.hpp"

namespace {

using namespace qovi_ui::mobile::screen;
using qovi_ui::mobile::components::DividerComponent;
using qovi_ui::mobile::components::TextComponent;
using mobile_test::ids;
using mobile_test::screen_of;
using mobile_test::section;
using Ids = std::vector<std::string>;

// The error text of a patch that must fail, and a check that the screen stayed as it was.
std::string failure(const Patch& p, Screen& s) {
  // The copy must be taken before apply, because apply edits the caller's screen in place.
  // Comparing whole screens afterwards also catches a patch that changed something and then
  // reported an error.
  const Screen before = s;
  auto r = p.apply(s);
  EXPECT_FALSE(r);
  EXPECT_EQ(s, before) << "a failed patch changed the screen";
  // When a patch wrongly succeeds there is no error to read, so a marker text is returned and the
  // caller's text comparison fails as well.
  return r ? std::string("(applied)") : r.error();
}

TEST(MobileScreen, BuildersAndLookupFindTheFirstSection) {
  // The section added first stays in front of the two from with_sections, so the id "a" stands at
  // index 0 and again at index 2.
  Screen s = Screen{}.section(section("a", "first")).with_sections({section("b"), section("a", "second")});
  EXPECT_EQ(ids(s), (Ids{"a", "b", "a"}));
  ASSERT_NE(s.get_section("a"), nullptr);
  // Comparing addresses rather than values proves two things: the hit is index 0 and not index 2,
  // and the pointer leads into the screen itself.
  EXPECT_EQ(s.get_section("a"), &s.sections[0]);
  EXPECT_EQ(s.get_section("A"), nullptr);  // ids are case-sensitive
  s.get_section_mut("b")->title = "changed";
  EXPECT_EQ(s.sections[1].title, "changed");
  EXPECT_EQ(Section{}.with_components({TextComponent{.content = "x"}}).component(DividerComponent{}).components.size(),
            2u);
}

TEST(MobileScreen, InsertSectionAtEachPositionAndPastTheEnd) {
  Screen s = screen_of({section("a"), section("b"), section("c")});
  // Index 3 equals the current size, which is still valid and appends.
  EXPECT_TRUE((Patch{Patch::InsertSection{section("d"), 3}}.apply(s)));
  EXPECT_EQ(ids(s), (Ids{"a", "b", "c", "d"}));
  EXPECT_TRUE((Patch{Patch::InsertSection{section("e"), 0}}.apply(s)));
  // The index counts against the list as it is now, e a b c d, so position 2 puts the new "a" just
  // before "b".
  EXPECT_TRUE((Patch{Patch::InsertSection{section("a"), 2}}.apply(s)));  // ids may repeat
  EXPECT_EQ(ids(s), (Ids{"e", "a", "a", "b", "c", "d"}));
  // The screen holds six sections here, so 6 would still append and 7 is the first index refused.
  EXPECT_EQ(failure(Patch{Patch::InsertSection{section("x"), 7}}, s), "Index out of bounds: 7");

  Screen three = screen_of({section("a"), section("b"), section("c")});
  EXPECT_EQ(failure(Patch{Patch::InsertSection{section("x"), 4}}, three), "Index out of bounds: 4");
}

TEST(MobileScreen, ReplaceAndRemoveWithRepeatedIds) {
  Screen s = screen_of({section("a", "1"), section("b"), section("a", "2")});
  // The patch is const, so apply has to copy the new section out of it; the last check of this
  // part would fail if the section had been moved away.
  const Patch replace{Patch::ReplaceSection{"a", section("z", "new")}};
  ASSERT_TRUE(replace.apply(s));
  EXPECT_EQ(ids(s), (Ids{"z", "b", "a"}));  // only the first, and the slot takes the new id
  EXPECT_EQ(s.sections[0], section("z", "new"));
  EXPECT_EQ(std::get<Patch::ReplaceSection>(replace.member).section, section("z", "new"));  // the patch is kept

  s = screen_of({section("a"), section("b"), section("a")});
  // Removal takes out each section with the id, unlike replacement, which stops at the first: a b
  // a becomes b.
  ASSERT_TRUE(Patch{Patch::RemoveSection{"a"}}.apply(s));
  EXPECT_EQ(ids(s), (Ids{"b"}));

  Screen empty;
  EXPECT_EQ(failure(Patch{Patch::RemoveSection{"a"}}, empty), "Section not found: a");
  EXPECT_EQ(failure(Patch{Patch::ReplaceSection{"q", section("q")}}, s), "Section not found: q");
}

TEST(MobileScreen, FieldAndItemEditsAreNotImplemented) {
  Screen s = screen_of({section("a")});
  const JsonValue v = JsonValue::parse(R"({"k":1})");
  EXPECT_EQ(failure(Patch{Patch::UpdateField{"a", "title", v}}, s), "UpdateField not yet implemented for path: title");
  EXPECT_EQ(failure(Patch{Patch::InsertItem{"a", "components", v, 2}}, s),
            "InsertItem not yet implemented for path: components at index 2");
  EXPECT_EQ(failure(Patch{Patch::RemoveItem{"a", "components", 0}}, s),
            "RemoveItem not yet implemented for path: components at index 0");
  // A missing section is reported first.
  EXPECT_EQ(failure(Patch{Patch::UpdateField{"nope", "title", v}}, s), "Section not found: nope");
  EXPECT_EQ(failure(Patch{Patch::InsertItem{"nope", "p", v, 2}}, s), "Section not found: nope");
  EXPECT_EQ(failure(Patch{Patch::RemoveItem{"nope", "p", 2}}, s), "Section not found: nope");
}

TEST(MobileScreen, ApplyPatchesKeepsGoingAndReportsEachFailure) {
  Screen s = screen_of({section("a")});
  EXPECT_TRUE(apply_patches(s, {}));

  // Traced from a screen holding only "a": patch 0 finds no "ghost", patch 1 gives n a, and patch
  // 2 asks for index 9 in a list of two.
  const std::vector<Patch> patches{Patch{Patch::RemoveSection{"ghost"}}, Patch{Patch::InsertSection{section("n"), 0}},
                                   Patch{Patch::InsertSection{section("m"), 9}}};
  auto r = apply_patches(s, patches);
  ASSERT_FALSE(r);
  // The number in each message is the position in the patch list, not a count of failures, so the
  // second failure reads "Patch 2".
  EXPECT_EQ(r.error(), (Ids{"Patch 0 failed: Section not found: ghost", "Patch 2 failed: Index out of bounds: 9"}));
  EXPECT_EQ(ids(s), (Ids{"n", "a"}));  // no rollback of the patch that succeeded
}

}  // namespace
