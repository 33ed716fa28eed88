// Writes the content components in their variants, with hostile texts and URLs, for the
// HTML check: a browser must build exactly the elements the markup writes.
#include <cstdio>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/alert/alert.hpp"
#include "qovi_ui/src/components/avatar/avatar.hpp"
#include "qovi_ui/src/components/card/card.hpp"
#include "qovi_ui/src/components/chat/chat.hpp"
#include "qovi_ui/src/components/color_palette/color_palette.hpp"
#include "qovi_ui/src/components/emoji_picker/emoji_picker.hpp"
#include "qovi_ui/src/components/icon/icon.hpp"
#include "qovi_ui/src/components/icon/icon_sets.hpp"
#include "qovi_ui/src/components/image/image.hpp"

namespace alert = qovi_ui::alert;
namespace avatar = qovi_ui::avatar;
namespace card = qovi_ui::card;
namespace image = qovi_ui::image;
namespace chat = qovi_ui::chat;
namespace color = qovi_ui::color_palette;
namespace emoji = qovi_ui::emoji_picker;
namespace icon = qovi_ui::icon;
using qovi_ui::Seq;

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

  (void)chat::ChatContainer<Seq<chat::ChatBubble, chat::ChatBubble, chat::ChatTypingIndicator>>{
      .class_ = "h-[400px]",
      .children = Seq{chat::ChatBubble{.avatar = kHostile, .name = kHostile, .time = kHostile, .content = kHostile},
                      chat::ChatBubble{.content = kHostile, .role = chat::ChatRole::System},
                      chat::ChatTypingIndicator{.name = kHostile}}}
      .render(cx);
  (void)chat::ChatInput{.placeholder = kHostile, .disabled = true}.render(cx);

  // Every Lucide icon, so that each record's markup parses as it should (the brand logos
  // are one path each, which the icon tests check), and the two logos pages use.
  for (const auto& row : icon::lucide::all())
    (void)icon::Icon{.icon = &row.icon, .size = icon::IconSize::Sm}.render(cx);
  for (std::string_view slug : {"github", "google"})
    (void)icon::Icon{.icon = icon::brands::find(slug), .class_ = "text-foreground"}.render(cx);
  const icon::IconData hostile_icon{.view_box = kHostile, .fill = kHostile, .stroke = kHostile};
  (void)icon::Icon{.icon = &hostile_icon}.render(cx);

  const color::Swatch swatches[] = {{"#ef4444", "Red"}, {kHostile, kHostile}};
  (void)color::ColorPicker{.swatches = swatches, .name = kHostile, .placeholder = kHostile, .value = kHostile}.render(cx);
  const emoji::EmojiEntry entries[] = {{"\xF0\x9F\x98\x80", "Grinning"}, {kHostile, kHostile}};
  const emoji::EmojiCategory categories[] = {{kHostile, entries}, {"Empty", {}}};
  (void)emoji::EmojiPicker{.categories = categories, .name = kHostile, .placeholder = kHostile, .value = kHostile,
                           .searchable = true}
      .render(cx);

  std::fwrite(out.view().data(), 1, out.view().size(), stdout);
  return 0;
}
