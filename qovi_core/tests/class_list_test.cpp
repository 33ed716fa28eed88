/*
 * Checks how class lists are joined and written, straight into a ByteBuf, and how optional and
 * boolean attributes come out of a WebContext over one. A component's own classes go out as they
 * stand, while the class handed in by the caller is escaped and is dropped when it is absent or
 * empty.
 */
#include "qovi_core/src/shared/class_list.hpp"

#include <gtest/gtest.h>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"

using namespace qovi_core::shared;

namespace {

std::string classes(const ClassParts<3>& parts) {
  ByteBuf out;
  write_class_attr(parts, out);
  return out.str();
}

TEST(ClassParts, JoinsWithSingleSpacesSkipsAnEmptyUserClassAndEscapesIt) {
  EXPECT_EQ(classes(ClassParts<3>{}), "");
  EXPECT_EQ(classes(ClassParts<3>{}.add("base").add("v").add_user(std::string_view(""))), " class=\"base v\"");
  EXPECT_EQ(classes(ClassParts<3>{}.add("base").add_user(std::nullopt)), " class=\"base\"");
  // Only an empty user class is skipped. An empty part of the component's own still gets its
  // separator, hence the two spaces.
  EXPECT_EQ(classes(ClassParts<3>{}.add("base").add("").add_user(std::string_view("mine<"))),
            " class=\"base  mine&lt;\"");
  // Only the user class is escaped, wherever it stands; the component's own go as they are.
  EXPECT_EQ(classes(ClassParts<3>{}.add_user(std::string_view(R"(u"&)")).add("[&_p]:a")),
            " class=\"u&quot;&amp; [&_p]:a\"");
  EXPECT_EQ(classes(ClassParts<3>{}.add("[&>svg]:x").add_user(std::string_view("w-full"))),
            " class=\"[&>svg]:x w-full\"");
}

TEST(ClassParts, WriteUserClassEscapesAfterOneSpace) {
  struct Case {
    std::optional<std::string_view> user;
    std::string_view out;
  };
  const Case cases[] = {
      {std::nullopt, ""},
      {"", ""},
      {"w-full", " w-full"},
      {R"(<script>"'&)", " &lt;script&gt;&quot;&#39;&amp;"},
  };
  for (const Case& c : cases) {
    ByteBuf out;
    // With nothing to add, not even the separating space is written.
    write_user_class(c.user, out);
    EXPECT_EQ(out.view(), c.out);
  }
}

TEST(ClassPartsDeath, TooManyPartsStops) {
  ClassParts<1> parts;
  parts.add("a");
  // The capacity is the template argument, so the second part has no place and the process ends.
  EXPECT_DEATH(parts.add("b"), "bounds failure");
}

TEST(MarkupAttrs, OptionalAndBooleanAttributes) {
  ByteBuf out;
  qovi_core::web::WebContext<ByteBuf> cx(out);
  // Present but empty still writes the pair, unlike the absent title after it.
  cx.attr_if("id", std::optional<std::string_view>(""));
  cx.attr_if("title", std::nullopt);
  cx.flag("disabled", false);
  cx.flag("hidden", true);
  cx.attr_if("aria-label", std::optional<std::string_view>("a\"b"));
  EXPECT_EQ(out.view(), " id=\"\" hidden aria-label=\"a&quot;b\"");
}

}  // namespace
