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

using qovi_ui::Seq;

// Written raw, the double quote would end an attribute and the angle brackets would start script
// and b elements that no component writes, so the element check would notice. The raw literal ends
// at the first parenthesis followed by a double quote; the one inside alert is followed by "<" and
// does not end it.
constexpr std::string_view kHostile = R"(x"><script>alert('1')</script><b a='&')";

int main() {
  // All components write into this one buffer, in the order of the statements below, and it goes
  // out as a single fragment at the end. It is declared before the context, which writes into it,
  // so it also outlives it.
  qovi_core::shared::ByteBuf out;
  qovi_core::web::WebContext cx(out);

  (void)qovi_ui::card::Card<Seq<qovi_ui::card::CardHeader<Seq<qovi_ui::card::CardTitle, qovi_ui::card::CardDescription>>, qovi_ui::card::CardContent<>,
                       qovi_ui::card::CardFooter<>>>{
      .class_ = "w-96",
      .children = Seq{qovi_ui::card::CardHeader<Seq<qovi_ui::card::CardTitle, qovi_ui::card::CardDescription>>{
                          .children = Seq{qovi_ui::card::CardTitle{.children = kHostile},
                                          qovi_ui::card::CardDescription{.children = kHostile}}},
                      qovi_ui::card::CardContent<>{.children = kHostile}, qovi_ui::card::CardFooter<>{}}}
      .render(cx);

  // The same hostile title and description go through both variants, so that only the variant
  // differs between the two alerts. Designated initialisers must follow the order of the fields,
  // which is why the variant stands after the children.
  for (auto variant : {qovi_ui::alert::AlertVariant::Default, qovi_ui::alert::AlertVariant::Destructive})
    (void)qovi_ui::alert::Alert<Seq<qovi_ui::alert::AlertTitle, qovi_ui::alert::AlertDescription>>{
        .children = Seq{qovi_ui::alert::AlertTitle{.children = kHostile}, qovi_ui::alert::AlertDescription{.children = kHostile}},
        .variant = variant}
        .render(cx);

  (void)qovi_ui::avatar::Avatar<>{.image = qovi_ui::avatar::AvatarImage{.src = kHostile, .alt = kHostile},
                         .fallback = qovi_ui::avatar::AvatarFallback{.children = kHostile},
                         .shape = qovi_ui::avatar::AvatarShape::Square}
      .render(cx);
  (void)qovi_ui::avatar::Avatar<qovi_ui::avatar::NoImage>{.fallback = qovi_ui::avatar::AvatarFallback{}}.render(cx);

  (void)qovi_ui::image::Image{.src = kHostile, .alt = kHostile, .width = 4, .height = 3, .srcset = kHostile,
                     .sizes = kHostile, .placeholder = "/blur.jpg?a=1&b=2", .rounded = true}
      .render(cx);
  (void)qovi_ui::image::Image{.src = "/a.jpg", .alt = "", .placeholder = kHostile}.render(cx);

  (void)qovi_ui::chat::ChatContainer<Seq<qovi_ui::chat::ChatBubble, qovi_ui::chat::ChatBubble, qovi_ui::chat::ChatTypingIndicator>>{
      .class_ = "h-[400px]",
      .children = Seq{qovi_ui::chat::ChatBubble{.avatar = kHostile, .name = kHostile, .time = kHostile, .content = kHostile},
                      qovi_ui::chat::ChatBubble{.content = kHostile, .role = qovi_ui::chat::ChatRole::System},
                      qovi_ui::chat::ChatTypingIndicator{.name = kHostile}}}
      .render(cx);
  (void)qovi_ui::chat::ChatInput{.placeholder = kHostile, .disabled = true}.render(cx);

  // Every Lucide icon, so that each record's markup parses as it should (the brand logos
  // are one path each, which the icon tests check), and the two logos pages use.
  for (const auto& row : qovi_ui::icon::lucide::all())
    (void)qovi_ui::icon::Icon{.icon = &row.icon, .size = qovi_ui::icon::IconSize::Sm}.render(cx);
  // The lookup result goes straight into the icon field, which takes a pointer like the one the
  // loop above passes for each Lucide record.
  for (std::string_view slug : {"github", "google"})
    (void)qovi_ui::icon::Icon{.icon = qovi_ui::icon::brands::find(slug), .class_ = "text-foreground"}.render(cx);
  // The icon component takes a pointer, so the record is a named local that lives until its render
  // call is over. The view box, fill and stroke carry the hostile text; the other fields keep
  // their defaults.
  const qovi_ui::icon::IconData hostile_icon{.view_box = kHostile, .fill = kHostile, .stroke = kHostile};
  (void)qovi_ui::icon::Icon{.icon = &hostile_icon}.render(cx);

  // A plain swatch stands next to a hostile one. The picker's value is the same text as the second
  // swatch's first field, so the hostile string appears both as a choice and as the current value.
  const qovi_ui::color_palette::Swatch swatches[] = {{"#ef4444", "Red"}, {kHostile, kHostile}};
  (void)qovi_ui::color_palette::ColorPicker{.swatches = swatches, .name = kHostile, .placeholder = kHostile, .value = kHostile}.render(cx);
  // The four bytes are the UTF-8 form of U+1F600, the grinning face. The second entry puts the
  // hostile text where the emoji would be as well as in its name.
  const qovi_ui::emoji_picker::EmojiEntry entries[] = {{"\xF0\x9F\x98\x80", "Grinning"}, {kHostile, kHostile}};
  // The second category has no entries, which covers the empty case beside the filled one.
  const qovi_ui::emoji_picker::EmojiCategory categories[] = {{kHostile, entries}, {"Empty", {}}};
  (void)qovi_ui::emoji_picker::EmojiPicker{.categories = categories, .name = kHostile, .placeholder = kHostile, .value = kHostile,
                           .searchable = true}
      .render(cx);

  // The length is passed explicitly, so the output does not depend on a terminating zero and the
  // emoji bytes go out unchanged.
  std::fwrite(out.view().data(), 1, out.view().size(), stdout);
  return 0;
}
