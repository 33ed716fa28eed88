// The e-mail components' sample: a whole document built from every e-mail component.
#pragma once

#include <string>
#include <string_view>

#include "qovi_ui/src/components/samples.hpp"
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
#include "qovi_ui/src/email/outlook/conditional.hpp"
#include "qovi_ui/src/email/outlook/vml.hpp"

namespace qovi_ui::samples::email {

namespace blocks = qovi_ui::email::blocks;
namespace outlook = qovi_ui::email::outlook;
namespace ec = qovi_ui::email::components;

// An order-shipped message: preview, two headers, a section with a heading, a linked text,
// a row of two columns and two dividers, Outlook's button, fallback and background, a
// hero button and a call to action.
template <class W>
RenderResult shipped(WebContext<W>& cx) {
  // The html element opened here is closed by hand after the body; EmailBody writes only the body
  // element and what it holds.
  cx.chunk("<!DOCTYPE html><html><head><title>Order shipped</title></head>");
  // The Outlook helpers return finished markup as strings instead of rendering into a context. The
  // numbers are width 200, height 40 and, last, a corner size of 8 percent.
  const std::string button = outlook::vml::vml_button("https://x.test/o", "#111", "#fff", 200, 40, "Track", 8);
  // Counterpart of the button above: Outlook's Word engine draws the VML shape and other clients
  // show this span, so a reader sees one of the two.
  const std::string fallback = outlook::conditional::mso_not_conditional("<span>Track your order</span>");
  // This callable serves as the container's child and writes straight into the context it is
  // handed. It holds the two strings by reference, which works because the body is rendered before
  // this function returns.
  auto content = [&](WebContext<W>& c) {
    (void)ec::preview::EmailPreview{.text = "Your order shipped"}.render(c);
    (void)blocks::header::EmailHeader{.logo_src = "/logo.png", .logo_alt = "Acme"}.render(c);
    (void)blocks::header::EmailHeader{.title = "Acme"}.render(c);
    (void)ec::section::EmailSection{
        .bgcolor = "#fff",
        .children =
            [&](WebContext<W>& s) {
              (void)ec::heading::EmailHeading{.level = 2, .children = std::string_view("Shipped")}.render(s);
              (void)ec::text::EmailText{
                  .children = ec::link::EmailLink{.href = "https://x.test", .children = std::string_view("Details")}}
                  .render(s);
              (void)ec::row::EmailRow{.children = [&](WebContext<W>& r) {
                (void)ec::column::EmailColumn{.width = "50%", .children = std::string_view("Item")}.render(r);
                (void)ec::column::EmailColumn{.align = "right",
                                              .children = ec::image::EmailImage{.src = "/i.png", .alt = "Item"}}
                    .render(r);
              }}.render(s);
              (void)ec::divider::EmailDivider{}.render(s);
              (void)blocks::receipt::Divider{}.render(s);
            }}
        .render(c);
    // Ready-made markup goes out through chunk, which does not escape; text would turn its angle
    // brackets into visible characters.
    c.chunk(button);
    c.chunk(fallback);
    // Only the rectangle is Outlook's: the paragraph sits between two conditional comments, so
    // every client shows it.
    c.chunk(outlook::vml::vml_background("/bg.png", 600, 200, "<p>Thanks</p>"));
    (void)blocks::hero::HeroButton{.href = "/shop", .label = "Shop"}.render(c);
    (void)blocks::cta::EmailCTA{.text = "More?", .href = "/more", .label = "More"}.render(c);
  };
  // Rendering starts here and nests: the body renders the container, which calls content. The
  // extra parentheses keep the preprocessor from splitting the macro argument at the commas inside
  // the braces.
  QOVI_TRY(
      (ec::body::EmailBody{.style = "margin: 0;",
                           .children = ec::container::EmailContainer{.style = "max-width: 600px;", .children = content}}
           .render(cx)));
  cx.chunk("</html>");
  return {};
}

QOVI_UI_SAMPLES(shipped);

}  // namespace qovi_ui::samples::email
