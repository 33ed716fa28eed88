#include "qovi_core/src/shared/attr.hpp"

#include <gtest/gtest.h>

#include "qovi_core/src/shared/elem.hpp"

using namespace qovi_core::shared;
using qovi_core::web::WebContext;

namespace {

TEST(AttrNames, TableMatchesTheCodes) {
  EXPECT_EQ(attr_name(AttrName::class_), "class");
  EXPECT_EQ(attr_name(AttrName::aria_label), "aria-label");
  EXPECT_EQ(attr_name(AttrName::width), attr_name(AttrName::width2));
  EXPECT_EQ(static_cast<int>(AttrName::path_length), 196);
  EXPECT_EQ(kAttrPrefix[57], " href=\"");
  EXPECT_EQ(kAttrSpaced[6], " hidden");
  EXPECT_EQ(attr_name(AttrName::view_box), "viewBox");
}

TEST(Attr, ValidateDataNames) {
  EXPECT_EQ(Attr::data("data-", "").validate(), kInvalidDataAttrName);
  EXPECT_EQ(Attr::data("aria-x", "").validate(), kInvalidDataAttrName);
  EXPECT_EQ(Attr::data("data-Foo", "").validate(), kInvalidDataAttrName);
  EXPECT_EQ(Attr::data("", "").validate(), kInvalidDataAttrName);
  EXPECT_EQ(Attr::data("data-x", "").validate(), std::nullopt);
  EXPECT_EQ(Attr::data("data-state", "").validate(), std::nullopt);
  EXPECT_EQ(Attr::known(AttrName::id, "X").validate(), std::nullopt);
  EXPECT_EQ(Attr::boolean(AttrName::hidden, true).validate(), std::nullopt);
  EXPECT_EQ(kInvalidDataAttrName.size(), 127u);
}

TEST(Attr, DangerousUrlSchemes) {
  struct { std::string_view url; bool dangerous; } cases[] = {
      {"  JaVaScRiPt:alert(1)", true},
      {"\tvbscript:msgbox", true},
      {"javascript:", true},
      {"\x0Cjavascript:alert(1)", true},        // leading form feed, as browsers strip it
      {std::string_view("\0javascript:x", 13), true},
      {"\x01\x1F javascript:", true},
      {"java\tscript:alert(1)", true},          // tab inside the scheme is ignored
      {"java\nscr\ript:x", true},
      {"vb\tscript:x", true},
      {"javascript", false},
      {"java script:x", false},                 // a space inside is not ignored
      {"data:text/html,<b>", false},
      {"/path/page", false},
      {"", false},
      {"   ", false},
      {"https://example.com/javascript:", false},
  };
  for (auto& c : cases) EXPECT_EQ(has_dangerous_url_scheme(c.url), c.dangerous) << c.url;
}

std::string write(std::initializer_list<Attr> attrs, bool bare = false) {
  ByteBuf out;
  WebContext<ByteBuf> cx(out);
  cx.bare_bool_attrs = bare;
  write_attrs(std::span<const Attr>(attrs.begin(), attrs.size()), cx);
  return out.str();
}

TEST(WriteAttrs, WritesKnownBoolAndDataAttributes) {
  EXPECT_EQ(write({Attr::known(AttrName::id, "a\"b"), Attr::boolean(AttrName::hidden, true),
                   Attr::boolean(AttrName::disabled, false), Attr::data("data-props", "<x>")}),
            " id=\"a&quot;b\" hidden=\"\" data-props=\"&lt;x&gt;\"");
  EXPECT_EQ(write({Attr::boolean(AttrName::hidden, true)}, true), " hidden");
}

TEST(WriteAttrs, BlanksScriptUrlsOnlyInUrlAttributes) {
  EXPECT_EQ(write({Attr::known(AttrName::href, " javascript:x")}), " href=\"\"");
  EXPECT_EQ(write({Attr::known(AttrName::src, "java\tscript:x")}), " src=\"\"");
  EXPECT_EQ(write({Attr::known(AttrName::formaction, "vbscript:x")}), " formaction=\"\"");
  EXPECT_EQ(write({Attr::known(AttrName::title, "javascript:x")}), " title=\"javascript:x\"");
  EXPECT_EQ(write({Attr::known(AttrName::href, "/a?b=1&c=2")}), " href=\"/a?b=1&amp;c=2\"");
}

TEST(WriteAttrsDeath, InvalidDataNameStops) {
  EXPECT_DEATH(write({Attr::data("data-X", "v")}), "invalid attribute passed to writer: data-\\* attribute names");
}

}  // namespace
