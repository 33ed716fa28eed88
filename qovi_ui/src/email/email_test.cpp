// E-mail helpers: the Outlook comment wrappers, the VML shapes, the padding declaration
// and the table-layout components, each compared whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "qovi_core/tests/support/test_names.hpp"
#include "qovi_ui/src/email/blocks/cta.hpp"
#include "qovi_ui/src/email/blocks/header.hpp"
#include "qovi_ui/src/email/blocks/hero.hpp"
#include "qovi_ui/src/email/blocks/receipt.hpp"
#include "qovi_ui/src/email/components/body.hpp"
#include "qovi_ui/src/email/components/column.hpp"
#include "qovi_ui/src/email/components/container.hpp"
#include "qovi_ui/src/email/components/divider.hpp"
#include "qovi_ui/src/email/components/heading.hpp"
#include "qovi_ui/src/email/components/image.hpp"
#include "qovi_ui/src/email/components/link.hpp"
#include "qovi_ui/src/email/components/preview.hpp"
#include "qovi_ui/src/email/components/row.hpp"
#include "qovi_ui/src/email/components/section.hpp"
#include "qovi_ui/src/email/components/text.hpp"
#include "qovi_ui/src/email/components/types.hpp"
#include "qovi_ui/src/email/outlook/conditional.hpp"
#include "qovi_ui/src/email/outlook/vml.hpp"

namespace {

using namespace qovi_ui::email;
using namespace qovi_test::names;

// The count is signed, so the cast lets it be compared with unsigned literals such as 5u.
std::size_t line_feeds(const std::string& s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')); }

TEST(EmailOutlook, ConditionalComments) {
  // The whole text is one HTML comment, so a client that does not know the condition skips the
  // content along with it.
  EXPECT_EQ(outlook::conditional::mso_conditional("<b>x</b>"), "<!--[if mso]><b>x</b><![endif]-->");
  EXPECT_EQ(outlook::conditional::mso_conditional(""), "<!--[if mso]><![endif]-->");
  // Here the opener is a complete comment by itself and so is the closer, which leaves the content
  // between them as live markup for ordinary clients.
  EXPECT_EQ(outlook::conditional::mso_not_conditional("<b>x</b>"), "<!--[if !mso]><!--><b>x</b><!--<![endif]-->");
  // Empty content is no special case: both halves are still written, back to back.
  EXPECT_EQ(outlook::conditional::mso_not_conditional(""), "<!--[if !mso]><!--><!--<![endif]-->");
}

TEST(EmailOutlook, VmlButton) {
  // The bare ampersands in the address and the label show that values reach the markup unescaped,
  // unlike the href of EmailLink.
  const std::string button =
      outlook::vml::vml_button("https://example.com/go?a=1&b=2", "#0070f3", "#ffffff", 200, 40, "Go & see", 10);
  // Width is passed before height but written after it: 200 and 40 become height 40px, then width
  // 200px. The single fill colour appears twice, as stroke and as fill.
  EXPECT_EQ(button,
            "<!--[if mso]>\n"
            "<v:roundrect xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:w=\"urn:schemas-microsoft-com:office:word\" "
            "href=\"https://example.com/go?a=1&b=2\" style=\"height:40px;v-text-anchor:middle;width:200px;\" "
            "arcsize=\"10%\" strokecolor=\"#0070f3\" fillcolor=\"#0070f3\">\n"
            "<w:anchorlock/>\n"
            "<center style=\"color:#ffffff;font-family:sans-serif;font-size:16px;font-weight:bold;\">Go & see</center>\n"
            "</v:roundrect>\n"
            "<![endif]-->");
  // One feed follows the opening condition and one follows each of the four VML lines; nothing
  // follows the closing condition.
  EXPECT_EQ(line_feeds(button), 5u);

  // Numbers are written as they are, without clamping.
  const std::string extremes = outlook::vml::vml_button("h", "c", "t", 65535, 0, "x", 255);
  // 65535 and 255 are the largest values the parameter types hold. The 8-bit corner size must come
  // out as the digits 255, not as a single character.
  EXPECT_THAT(extremes, HasSubstr("style=\"height:0px;v-text-anchor:middle;width:65535px;\" arcsize=\"255%\""));
}

TEST(EmailOutlook, VmlBackground) {
  const std::string bg = outlook::vml::vml_background("https://example.com/bg.png", 600, 300, "<p>Hi</p>");
  // The rectangle and text box open in the first conditional comment and close in the second, so a
  // change to one half needs the matching change in the other.
  EXPECT_EQ(bg,
            "<!--[if mso]>\n"
            "<v:rect xmlns:v=\"urn:schemas-microsoft-com:vml\" fill=\"true\" stroke=\"false\" "
            "style=\"width:600px;height:300px;\">\n"
            "<v:fill type=\"tile\" src=\"https://example.com/bg.png\" />\n"
            "<v:textbox inset=\"0,0,0,0\">\n"
            "<![endif]-->\n"
            "<p>Hi</p>\n"
            "<!--[if mso]>\n"
            "</v:textbox>\n"
            "</v:rect>\n"
            "<![endif]-->");
  // Splitting at the content lets the feeds of the two halves be counted apart.
  const auto at = bg.find("<p>Hi</p>");
  // Four feeds lie inside the first comment and the fifth separates it from the content.
  EXPECT_EQ(line_feeds(bg.substr(0, at)), 5u);
  // The first feed ends the content line; the other three lie inside the closing comment.
  EXPECT_EQ(line_feeds(bg.substr(at)), 4u);
}

TEST(EmailPadding, WritesOneDeclaration) {
  using components::types::EmailPadding;
  // The added parentheses protect the commas in the braces from the macro. The sides run top,
  // right, bottom, left.
  EXPECT_EQ((EmailPadding{10, 20, 10, 20}.to_style()), "padding: 10px 20px 10px 20px;");
  // Zero sides are written out with their unit; the declaration is neither shortened nor dropped.
  EXPECT_EQ(EmailPadding{}.to_style(), "padding: 0px 0px 0px 0px;");
  // Four different values expose a swap of opposite sides, which the symmetric case above would
  // miss. 65535 is the largest value a side can hold.
  EXPECT_EQ((EmailPadding{65535, 1, 0, 7}.to_style()), "padding: 65535px 1px 0px 7px;");
}

TEST(EmailComponents, LayoutTables) {
  using components::body::EmailBody;
  using components::column::EmailColumn;
  using components::container::EmailContainer;
  using components::row::EmailRow;
  using components::section::EmailSection;

  // One style value lands on both the body and its table, while the background colour goes on the
  // table alone.
  EXPECT_EQ(html(EmailBody{.style = "margin: 0;", .bgcolor = "#f6f6f6", .children = "Hi"}),
            R"(<body style="margin: 0;"><table role="presentation" width="100%" height="100%" cellpadding="0" )"
            R"(cellspacing="0" border="0" bgcolor="#f6f6f6" style="margin: 0;"><tbody><tr><td align="center" )"
            R"(valign="top">Hi</td></tr></tbody></table></body>)");
  // Unset attributes vanish from both elements, and an empty child still leaves the centred cell
  // in place.
  EXPECT_EQ(html(EmailBody{.children = ""}),
            R"(<body><table role="presentation" width="100%" height="100%" cellpadding="0" cellspacing="0" )"
            R"(border="0"><tbody><tr><td align="center" valign="top"></td></tr></tbody></table></body>)");
  // Both attributes belong to the outer table; the cell that holds the content stays bare.
  EXPECT_EQ(html(EmailContainer{.bgcolor = "#fff", .style = "max-width: 600px;", .children = "c"}),
            R"(<table role="presentation" align="center" width="100%" cellpadding="0" cellspacing="0" border="0" )"
            R"(bgcolor="#fff" style="max-width: 600px;"><tbody><tr><td>c</td></tr></tbody></table>)");
  // The colour is repeated on table and cell, but the padding style appears on the cell only.
  EXPECT_EQ(html(EmailSection{.bgcolor = "#eee", .style = "padding: 8px;", .children = "s"}),
            R"(<table role="presentation" width="100%" cellpadding="0" cellspacing="0" border="0" bgcolor="#eee">)"
            R"(<tbody><tr><td bgcolor="#eee" style="padding: 8px;">s</td></tr></tbody></table>)");
  // The row supplies the table row and the column only its cell, so neither is complete alone.
  // Column attributes follow the order of the struct's fields.
  EXPECT_EQ(html(EmailRow{.children = EmailColumn{.width = "50%",
                                                  .valign = "top",
                                                  .bgcolor = "#fafafa",
                                                  .style = "padding: 4px;",
                                                  .align = "left",
                                                  .children = "a"}}),
            R"(<table role="presentation" width="100%" cellpadding="0" cellspacing="0" border="0"><tbody><tr>)"
            R"(<td width="50%" valign="top" bgcolor="#fafafa" style="padding: 4px;" align="left">a</td>)"
            R"(</tr></tbody></table>)");
  // The style is passed through without being checked as CSS, and a column with nothing set is a
  // plain cell.
  EXPECT_EQ(html(EmailRow{.style = "x", .children = EmailColumn{.children = "b"}}),
            R"(<table role="presentation" width="100%" cellpadding="0" cellspacing="0" border="0" style="x">)"
            R"(<tbody><tr><td>b</td></tr></tbody></table>)");
}

TEST(EmailComponents, TextHeadingsLinksAndImages) {
  using components::heading::EmailHeading;
  using components::image::EmailImage;
  using components::link::EmailLink;
  using components::text::EmailText;

  // A string child is treated as text, so its less-than sign is escaped.
  EXPECT_EQ(html(EmailText{.style = "color: #333;", .children = "a < b"}), R"(<p style="color: #333;">a &lt; b</p>)");
  EXPECT_EQ(html(EmailText{.children = "t"}), "<p>t</p>");
  for (int level = 1; level <= 6; ++level) {
    const std::string n = std::to_string(level);
    // Braces reject narrowing from int to the 8-bit level, hence the cast.
    EXPECT_EQ(html(EmailHeading{.level = static_cast<std::uint8_t>(level), .children = "H"}),
              "<h" + n + ">H</h" + n + ">");
  }
  // Levels outside 1 to 6 move to the nearest end: 0 becomes 1 here, and 9 becomes 6 below.
  EXPECT_EQ(html(EmailHeading{.level = 0, .style = "margin: 0;", .children = "H"}), R"(<h1 style="margin: 0;">H</h1>)");
  EXPECT_EQ(html(EmailHeading{.level = 9, .children = "H"}), "<h6>H</h6>");
  // Inside an attribute both the ampersand and the double quotes are escaped, so the value cannot
  // end early.
  EXPECT_EQ(html(EmailLink{.href = "https://x.test/?a=1&b=\"2\"", .style = "color: red;", .children = "go"}),
            R"(<a href="https://x.test/?a=1&amp;b=&quot;2&quot;" style="color: red;">go</a>)");
  // The style is left unset, so its default is written.
  EXPECT_EQ(html(EmailImage{.src = "https://x.test/a.png", .width = "120", .height = "40", .alt = "Logo"}),
            R"(<img src="https://x.test/a.png" width="120" height="40" style="display: block; border: 0;" alt="Logo">)");
  // An explicit nullopt removes the default style, whereas alt is written even when empty.
  EXPECT_EQ(html(EmailImage{.src = "a.png", .style = std::nullopt}), R"(<img src="a.png" alt="">)");
}

TEST(EmailComponents, DividerAndPreview) {
  using components::divider::EmailDivider;
  using components::preview::EmailPreview;

  // The defaults put the width on the table and the visible line on the cell; the table's own
  // style is absent.
  EXPECT_EQ(html(EmailDivider{}),
            R"(<table role="presentation" width="100%" cellpadding="0" cellspacing="0" border="0"><tbody><tr>)"
            R"(<td style="border-top: 1px solid #eaeaea; font-size: 1px; line-height: 1px;"></td></tr></tbody></table>)");
  // Clearing both defaulted fields leaves a bare cell, with no line drawn. The margin style goes
  // on the table, after the fixed attributes.
  EXPECT_EQ(html(EmailDivider{.width = std::nullopt, .style = "margin: 8px 0;", .line_style = std::nullopt}),
            R"(<table role="presentation" cellpadding="0" cellspacing="0" border="0" style="margin: 8px 0;">)"
            R"(<tbody><tr><td></td></tr></tbody></table>)");
  // A given style replaces the hiding default as a whole; nothing is merged. The angle brackets in
  // the text are escaped.
  EXPECT_EQ(html(EmailPreview{.text = "Your order <#12> shipped", .style = "display: none;"}),
            R"(<div style="display: none;">Your order &lt;#12&gt; shipped</div>)");
}

TEST(EmailBlocks, CellTablesAndReceiptDivider) {
  using blocks::cta::EmailCTA;
  using blocks::header::EmailHeader;
  using blocks::hero::HeroButton;
  using blocks::receipt::Divider;

  // No alignment is given, yet the cell is centred by default.
  EXPECT_EQ(html(HeroButton{.href = "https://x.test/s", .label = "Shop", .style = "color: #fff;"}),
            R"(<table role="presentation" width="100%" cellpadding="0" cellspacing="0" border="0"><tbody><tr>)"
            R"(<td align="center"><a href="https://x.test/s" style="color: #fff;">Shop</a></td></tr></tbody></table>)");
  EXPECT_EQ(html(EmailCTA{.text = "Ready?", .href = "/go", .label = "Go", .align = "left", .button_style = "b"}),
            R"(<table role="presentation" width="100%" cellpadding="0" cellspacing="0" border="0"><tbody><tr>)"
            R"(<td align="left"><p style="margin: 0 0 16px;">Ready?</p><a href="/go" style="b">Go</a></td>)"
            R"(</tr></tbody></table>)");
  // Without a text the paragraph is left out entirely, and a null alignment removes the attribute
  // from the cell.
  EXPECT_EQ(html(EmailCTA{.href = "/go", .label = "Go", .align = std::nullopt, .button_style = "b"}),
            R"(<table role="presentation" width="100%" cellpadding="0" cellspacing="0" border="0"><tbody><tr>)"
            R"(<td><a href="/go" style="b">Go</a></td></tr></tbody></table>)");
  // The logo wins over the title: both are set, but only the image is written.
  EXPECT_EQ(html(EmailHeader{.logo_src = "/logo.png", .logo_alt = "Acme", .logo_width = "96", .title = "Acme"}),
            R"(<table role="presentation" width="100%" cellpadding="0" cellspacing="0" border="0"><tbody><tr>)"
            R"(<td align="left"><img src="/logo.png" width="96" style="display: block; border: 0;" alt="Acme">)"
            R"(</td></tr></tbody></table>)");
  // With no logo the title becomes a level 1 heading, escaped like other text.
  EXPECT_EQ(html(EmailHeader{.title = "Acme & Co"}),
            R"(<table role="presentation" width="100%" cellpadding="0" cellspacing="0" border="0"><tbody><tr>)"
            R"(<td align="left"><h1 style="margin: 0; font-size: 24px;">Acme &amp; Co</h1></td></tr></tbody></table>)");
  // The receipt's divider is a single hr element, not the table that EmailDivider draws.
  EXPECT_EQ(html(Divider{}), R"(<hr style="width: 100%; border: none; border-top: 1px solid #eaeaea; margin: 0;">)");
}

}  // namespace
