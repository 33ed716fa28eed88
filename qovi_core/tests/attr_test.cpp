/*
 * Checks the attribute layer from its name tables up to the markup it writes. The first tests
 * compare the tables indexed by attribute code, then the rules for data-* names and the test for
 * script-running URL schemes are tried on their own. The last tests go through the local write
 * helper, which sends a list of attributes through a WebContext into a ByteBuf, so name
 * validation, blanking of URLs and escaping show up together in the output. There, a data-* name
 * that fails validation ends the process instead of being written.
 */
#include "qovi_core/src/shared/attr.hpp"

#include <gtest/gtest.h>

#include "qovi_core/src/shared/elem.hpp"

using namespace qovi_core::shared;
using qovi_core::web::WebContext;

namespace {

TEST(AttrNames, TableMatchesTheCodes) {
  EXPECT_EQ(attr_name(AttrName::class_), "class");
  EXPECT_EQ(attr_name(AttrName::aria_label), "aria-label");
  // Two codes share the name "width", and the full list in the next test holds it twice, so a name
  // alone does not tell its code.
  EXPECT_EQ(attr_name(AttrName::width), attr_name(AttrName::width2));
  // The last code of a table of 197 entries: one added or dropped before it shifts this number.
  EXPECT_EQ(static_cast<int>(AttrName::path_length), 196);
  EXPECT_EQ(kAttrPrefix[57], " href=\"");
  EXPECT_EQ(kAttrSpaced[6], " hidden");
  EXPECT_EQ(attr_name(AttrName::view_box), "viewBox");
}

TEST(AttrNames, EveryCodeHasItsNameAndBothWrittenForms) {
  // All 197 names in code order, separated by single spaces.
  const std::string_view all =
      "class id style title lang dir hidden tabindex accesskey contenteditable draggable "
      "spellcheck translate autofocus inputmode enterkeyhint inert popover is autocapitalize "
      "autocorrect writingsuggestions itemscope itemtype itemprop itemid itemref role "
      "aria-label aria-labelledby aria-describedby aria-hidden aria-live aria-atomic aria-busy "
      "aria-controls aria-current aria-disabled aria-expanded aria-haspopup aria-invalid "
      "aria-modal aria-multiselectable aria-orientation aria-pressed aria-readonly "
      "aria-required aria-selected aria-sort aria-valuemin aria-valuemax aria-valuenow "
      "aria-valuetext popovertarget popovertargetaction command commandfor href hreflang "
      "target rel download ping fetchpriority color src alt srcset sizes width height loading "
      "decoding crossorigin referrerpolicy ismap usemap poster preload autoplay loop muted "
      "controls playsinline action method enctype autocomplete novalidate accept "
      "accept-charset formaction formmethod formenctype formnovalidate formtarget type name "
      "value placeholder required readonly disabled checked selected multiple min max step "
      "pattern minlength maxlength size cols rows wrap for form list colspan rowspan headers "
      "scope abbr charset content http-equiv property async defer integrity nonce nomodule "
      "blocking open closedby media as imagesrcset imagesizes slot shadowrootmode "
      "shadowrootdelegatesfocus shadowrootclonable shadowrootserializable "
      "shadowrootcustomelementregistry headingoffset headingreset reversed start span dirname "
      "alpha colorspace coords shape data allow allowfullscreen sandbox srcdoc width height "
      "datetime cite high low optimum kind label default srclang viewBox fill stroke "
      "stroke-width stroke-linecap stroke-linejoin d xmlns x y cx cy r rx ry x1 y1 x2 y2 "
      "points transform opacity fill-opacity stroke-opacity pathLength";
  std::string joined;
  for (std::size_t code = 0; code < kAttrNameCount; ++code) {
    const std::string_view name = attr_name(static_cast<AttrName>(code));
    if (code) joined += ' ';
    joined += name;
    // Built in two steps: first the form without a value, such as " hidden", then with =" added
    // the form that opens a value, such as " href=\"". Both tables carry the leading space, so
    // attributes can follow each other directly.
    std::string form = " ";
    form += name;
    EXPECT_EQ(kAttrSpaced[code], form) << code;
    form += "=\"";
    EXPECT_EQ(kAttrPrefix[code], form) << code;
  }
  EXPECT_EQ(kAttrNameCount, 197u);
  // The loop only shows that the three tables agree with each other; this comparison with a
  // written-out list also catches a wrong name or two names in swapped order.
  EXPECT_EQ(joined, all);
}

TEST(Attr, ValidateDataNames) {
  // The prefix alone is refused, since at least one character must follow it.
  EXPECT_EQ(Attr::data("data-", "").validate(), kInvalidDataAttrName);
  EXPECT_EQ(Attr::data("aria-x", "").validate(), kInvalidDataAttrName);
  EXPECT_EQ(Attr::data("data-Foo", "").validate(), kInvalidDataAttrName);
  EXPECT_EQ(Attr::data("", "").validate(), kInvalidDataAttrName);
  EXPECT_EQ(Attr::data("data-x", "").validate(), std::nullopt);
  EXPECT_EQ(Attr::data("data-state", "").validate(), std::nullopt);
  // Only the names of data attributes are judged: the upper-case value "X" on a known attribute
  // passes.
  EXPECT_EQ(Attr::known(AttrName::id, "X").validate(), std::nullopt);
  EXPECT_EQ(Attr::boolean(AttrName::hidden, true).validate(), std::nullopt);
  EXPECT_EQ(kInvalidDataAttrName.size(), 127u);
  EXPECT_EQ(kInvalidDataAttrName,
            "data-* attribute names must start with `data-` followed by at least one character, and must not "
            "contain ASCII uppercase letters");
}

TEST(Attr, DataNamesHoldOnlyAttributeNameCharacters) {
  using namespace std::string_view_literals;
  // Characters that would end or split the name in markup come first, then controls and
  // noncharacters, then malformed UTF-8: a stray byte, a lead byte without its continuation, an
  // overlong form and an encoded surrogate. The sv suffix keeps the whole of the name with a NUL
  // in it; as a plain literal it would be cut to "data-" and earn the other message.
  const std::string_view refused[] = {
      "data-x\" onmouseover=\"alert(1)",
      "data-x onclick",
      "data-x'",
      "data-x>",
      "data-x/",
      "data-x=y",
      "data-<x",
      "data-x\t",
      "data-x\n",
      "data-x\x0C",
      "data-\0x"sv,
      "data-x\x7F",
      "data-x\u0085",  // C1 control
      "data-x\uFDD0",  // noncharacters
      "data-x\uFFFE",
      "data-x\U0001FFFF",
      "data-x\xFF",
      "data-x\xC3",
      "data-x\xC0\xAF",
      "data-\xED\xA0\x80",  // not UTF-8
  };
  for (std::string_view name : refused) EXPECT_EQ(Attr::data(name, "").validate(), kInvalidDataAttrChar) << name;
  // Characters outside ASCII are fine as long as they are well-formed UTF-8, and so is "&".
  const std::string_view accepted[] = {"data-x",          "data-a-b_c.d:e", "data-\u00e9t\u00e9",
                                       "data-\U0001F600", "data-x&y",       "data-1"};
  for (std::string_view name : accepted) EXPECT_EQ(Attr::data(name, "").validate(), std::nullopt) << name;
  // The upper-case rule keeps its own message.
  EXPECT_EQ(Attr::data("data-X\"", "").validate(), kInvalidDataAttrName);
}

TEST(Attr, DangerousUrlSchemes) {
  // Leading spaces and control bytes are skipped, tabs and line breaks inside the scheme are
  // dropped, and case is ignored. "java\nscr\ript:x" is java, newline, scr, carriage return, ipt,
  // and so reads as javascript:x. Without its colon the word is no scheme, and further on in a URL
  // it does not count. The case that starts with a NUL gives its length, 13, because a plain
  // literal would end at once.
  struct {
    std::string_view url;
    bool dangerous;
  } cases[] = {
      {"  JaVaScRiPt:alert(1)", true},
      {"\tvbscript:msgbox", true},
      {"javascript:", true},
      {"\x0Cjavascript:alert(1)", true},  // leading form feed, as browsers strip it
      {std::string_view("\0javascript:x", 13), true},
      {"\x01\x1F javascript:", true},
      {"java\tscript:alert(1)", true},  // tab inside the scheme is ignored
      {"java\nscr\ript:x", true},
      {"vb\tscript:x", true},
      {"javascript", false},
      {"java script:x", false},  // a space inside is not ignored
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
  // Has to be set before write_attrs runs, which reads it to choose between hidden="" and a bare
  // hidden.
  cx.bare_bool_attrs = bare;
  // The span only borrows the list, whose array lives until the call to write is over.
  write_attrs(std::span<const Attr>(attrs.begin(), attrs.size()), cx);
  return out.str();
}

TEST(WriteAttrs, WritesKnownBoolAndDataAttributes) {
  // A boolean attribute that is off leaves nothing behind, not even its space.
  EXPECT_EQ(write({Attr::known(AttrName::id, "a\"b"), Attr::boolean(AttrName::hidden, true),
                   Attr::boolean(AttrName::disabled, false), Attr::data("data-props", "<x>")}),
            " id=\"a&quot;b\" hidden=\"\" data-props=\"&lt;x&gt;\"");
  EXPECT_EQ(write({Attr::boolean(AttrName::hidden, true)}, true), " hidden");
}

TEST(WriteAttrs, BlanksScriptUrlsOnlyInUrlAttributes) {
  // The attribute itself stays and only its value is emptied. The same text in title is kept, as
  // that is not a URL, and an ordinary link is merely escaped.
  EXPECT_EQ(write({Attr::known(AttrName::href, " javascript:x")}), " href=\"\"");
  EXPECT_EQ(write({Attr::known(AttrName::src, "java\tscript:x")}), " src=\"\"");
  EXPECT_EQ(write({Attr::known(AttrName::formaction, "vbscript:x")}), " formaction=\"\"");
  EXPECT_EQ(write({Attr::known(AttrName::action, "\x0C JAVASCRIPT:x")}), " action=\"\"");
  EXPECT_EQ(write({Attr::known(AttrName::title, "javascript:x")}), " title=\"javascript:x\"");
  EXPECT_EQ(write({Attr::known(AttrName::href, "/a?b=1&c=2")}), " href=\"/a?b=1&amp;c=2\"");
}

TEST(WriteAttrsDeath, InvalidDataNameStops) {
  // The expected text is a regular expression, hence the escaped star. Both messages open with the
  // same words, so the second pattern goes on to "must hold only" to pick out the character rule.
  EXPECT_DEATH(write({Attr::data("data-X", "v")}), "invalid attribute passed to writer: data-\\* attribute names");
  EXPECT_DEATH(write({Attr::data("data-x\" onmouseover=\"alert(1)", "v")}),
               "invalid attribute passed to writer: data-\\* attribute names must hold only");
}

}  // namespace
