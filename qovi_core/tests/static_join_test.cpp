#include "qovi_core/src/shared/static_join.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using qovi_core::shared::joined;
using qovi_core::shared::piece;
using qovi_core::shared::static_join;

constexpr std::string_view kOpen = "<b>";
constexpr std::string_view kEmpty = "";
constexpr std::string_view kClose = "</b>";

// Joined at compile time; the tests below check the bytes the writers would get.
static_assert(static_join<kOpen, kEmpty, kClose> == "<b></b>");
static_assert(joined<"<i>", piece<kOpen>, "", piece<kEmpty>, "x", piece<kClose>, "</i>"> == "<i><b>x</b></i>");

TEST(StaticJoin, NamedPiecesJoinWithoutSeparators) {
  EXPECT_EQ((static_join<kOpen, kClose, kOpen>), "<b></b><b>");
  EXPECT_EQ((static_join<kEmpty>), "");
}

TEST(StaticJoin, LiteralsAndLiftedConstantsJoinInOrder) {
  EXPECT_EQ((joined<R"(<a href="/">)", piece<kOpen>, "home", piece<kClose>, "</a>">), R"(<a href="/"><b>home</b></a>)");
  EXPECT_EQ((joined<"">), "");
  EXPECT_EQ((joined<piece<kEmpty>, piece<kEmpty>>).size(), 0u);
}

TEST(StaticJoin, KeepsEveryByteOfALiteralBeforeItsEnd) {
  // A literal with an inner NUL keeps it: the size comes from the array, not from strlen.
  constexpr std::string_view with_nul = joined<"a\0b">;
  EXPECT_EQ(with_nul, std::string_view("a\0b", 3));
  // The joined text is NUL-terminated one past its end, like a literal.
  EXPECT_EQ((joined<"ab", "cd">).data()[4], '\0');
}

}  // namespace
