// Writes the content components in their variants, with hostile texts and URLs, for the
// HTML check: a browser must build exactly the elements the markup writes.
#include <cstdio>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/alert/alert.hpp"
#include "qovi_ui/src/components/avatar/avatar.hpp"
#include "qovi_ui/src/components/card/card.hpp"
#include "qovi_ui/src/components/image/image.hpp"

namespace alert = qovi_ui::components::alert::alert;
namespace avatar = qovi_ui::components::avatar::avatar;
namespace card = qovi_ui::components::card::card;
namespace image = qovi_ui::components::image::image;
using qovi_ui::components::Seq;

constexpr std::string_view kHostile = R"(x"><script>alert('1')</script><b a='&')";

int main() {
  qovi_core::shared::ByteBuf out;
  qovi_core::web::WebContext cx(out);

  (void)card::Card<Seq<card::CardHeader<Seq<card::CardTitle, card::CardDescription>>, card::CardContent<>,
                       card::CardFooter<>>>{
      .class_ = "w-96",
      .children = Seq{card::CardHeader<Seq<card::CardTitle, card::CardDescription>>{
                          .children = Seq{card::CardTitle{.children = kHostile},
                                          card::CardDescription{.children = kHostile}}},
                      card::CardContent<>{.children = kHostile}, card::CardFooter<>{}}}
      .render(cx);

  for (auto variant : {alert::AlertVariant::Default, alert::AlertVariant::Destructive})
    (void)alert::Alert<Seq<alert::AlertTitle, alert::AlertDescription>>{
        .children = Seq{alert::AlertTitle{.children = kHostile}, alert::AlertDescription{.children = kHostile}},
        .variant = variant}
        .render(cx);

  (void)avatar::Avatar<>{.image = avatar::AvatarImage{.src = kHostile, .alt = kHostile},
                         .fallback = avatar::AvatarFallback{.children = kHostile},
                         .shape = avatar::AvatarShape::Square}
      .render(cx);
  (void)avatar::Avatar<avatar::NoImage>{.fallback = avatar::AvatarFallback{}}.render(cx);

  (void)image::Image{.src = kHostile, .alt = kHostile, .width = 4, .height = 3, .srcset = kHostile,
                     .sizes = kHostile, .placeholder = "/blur.jpg?a=1&b=2", .rounded = true}
      .render(cx);
  (void)image::Image{.src = "/a.jpg", .alt = "", .placeholder = kHostile}.render(cx);

  std::fwrite(out.view().data(), 1, out.view().size(), stdout);
  return 0;
}
