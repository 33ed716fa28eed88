// Writes a sample e-mail document built from every e-mail component to standard output,
// for the browser-parse check of the table layout.
#include <cstdio>
#include <string>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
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

using namespace qovi_ui::email;
using namespace qovi_ui::email::components;
using Cx = qovi_core::web::WebContext<qovi_core::shared::ByteBuf>;

int main() {
  qovi_core::shared::ByteBuf buf;
  Cx cx(buf);
  // The doctype, the head and the html tag are written by hand; the components begin with the
  // body, and the html element is closed after it has been rendered.
  cx.chunk("<!DOCTYPE html><html><head><title>Order shipped</title></head>");
  // The Outlook helpers return strings instead of writing to a context. They are built first and
  // placed by the content function, which writes them as they are.
  const std::string button = outlook::vml::vml_button("https://x.test/o", "#111", "#fff", 200, 40, "Track", 8);
  // VML is drawn by Outlook on Windows only, so the plain span is wrapped for the other mail
  // clients.
  const std::string fallback = outlook::conditional::mso_not_conditional("<span>Track your order</span>");
  // Nothing is written here: the container calls this function while the body renders below, which
  // fixes the place of its output. The captures by reference hold because that happens before main
  // returns. Each nested function writes to the context it is given.
  auto content = [&](Cx& c) {
    (void)preview::EmailPreview{.text = "Your order shipped"}.render(c);
    (void)blocks::header::EmailHeader{.logo_src = "/logo.png", .logo_alt = "Acme"}.render(c);
    (void)blocks::header::EmailHeader{.title = "Acme"}.render(c);
    (void)section::EmailSection{
        .bgcolor = "#fff",
        .children = [&](Cx& s) {
          (void)heading::EmailHeading{.level = 2, .children = "Shipped"}.render(s);
          (void)text::EmailText{.children = link::EmailLink{.href = "https://x.test", .children = "Details"}}.render(s);
          (void)row::EmailRow{.children = [&](Cx& r) {
                                (void)column::EmailColumn{.width = "50%", .children = "Item"}.render(r);
                                (void)column::EmailColumn{
                                    .align = "right",
                                    .children = image::EmailImage{.src = "/i.png", .alt = "Item"}}.render(r);
                              }}.render(s);
          (void)divider::EmailDivider{}.render(s);
          (void)blocks::receipt::Divider{}.render(s);
        }}.render(c);
    c.chunk(button);
    c.chunk(fallback);
    // The last argument is finished markup that is to stand on top of the background image.
    c.chunk(outlook::vml::vml_background("/bg.png", 600, 200, "<p>Thanks</p>"));
    (void)blocks::hero::HeroButton{.href = "/shop", .label = "Shop"}.render(c);
    (void)blocks::cta::EmailCTA{.text = "More?", .href = "/more", .label = "More"}.render(c);
  };
  (void)body::EmailBody{.style = "margin: 0;",
                        .children = container::EmailContainer{.style = "max-width: 600px;", .children = content}}
      .render(cx);
  cx.chunk("</html>");
  // Nothing is sent out before the document is complete; the size is passed explicitly, so no
  // terminating zero is needed.
  std::fwrite(buf.data(), 1, buf.size(), stdout);
  return 0;
}
