// The Card page body, in document order.
#include "qovi_catalog/src/pages/card.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/card_examples.hpp"
#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/badge/badge.hpp"
#include "qovi_ui/src/components/button/button.hpp"
#include "qovi_ui/src/components/card/card.hpp"

namespace qovi_catalog::pages::card {

namespace {

using live_example::Markup;
using live_example::show;
using qovi_ui::badge::Badge;
using qovi_ui::badge::BadgeVariant;
using qovi_ui::button::Button;
using qovi_ui::button::ButtonVariant;
using qovi_ui::card::Card;
using qovi_ui::card::CardContent;
using qovi_ui::card::CardDescription;
using qovi_ui::card::CardFooter;
using qovi_ui::card::CardHeader;
using qovi_ui::card::CardTitle;
using qovi_ui::card::Seq;

// Opens a section up to its layout div; every example stands on the page background.
template <class W>
void section(qovi_core::web::WebContext<W>& cx, std::string_view title, std::string_view sentence,
             std::string_view layout) {
  // Three things are open when this returns: the section, the background div and the layout div.
  // Each call must be followed by the examples and then kSectionEnd.
  demo_frame::section_head(cx, title, sentence);
  cx.chunk(R"~(<div class="bg-background border border-border rounded-lg p-6">)~");
  // The layout has to be exactly one opening div, because kSectionEnd closes a fixed number of
  // tags. Two nested divs here would leave one open for the rest of the page.
  cx.chunk(layout);
}

// Closes, in this order, the layout div, the background div and the section that section() opened.
constexpr std::string_view kSectionEnd = "</div></div></section>";
constexpr std::string_view kNarrow = R"~(<div class="max-w-sm">)~";

// A footer of a quiet outline button on the left and a solid one pushed to the right.
template <class W>
void footer_pair(qovi_core::web::WebContext<W>& cx, std::string_view quiet, std::string_view main) {
  // The labels are captured by reference, so the callback has to run before this function returns.
  // The footer is a temporary that lives just for this show call and must not be kept for later.
  show(cx, CardFooter{.children = [&](auto& f) {
         show(f, Button{.variant = ButtonVariant::Outline, .children = quiet});
         // In a flex row an automatic left margin takes up the free space, which moves this
         // wrapper and its button to the right edge while the first button stays on the left.
         f.chunk(R"~(<div class="ml-auto">)~");
         show(f, Button{.children = main});
         f.chunk("</div>");
       }});
}

// Shows the two ways of giving a card its content: a Seq for parts that simply follow each other,
// and a callback for the card as a whole, which writes its parts in turn to the context it
// receives.
template <class W>
void basic_card(qovi_core::web::WebContext<W>& cx) {
  show(cx, Card{.children = [](auto& c) {
         show(c, CardHeader{.children = Seq{CardTitle{.children = "Notifications"},
                                            CardDescription{.children = "You have 3 unread messages."}}});
         show(c,
              CardContent{
                  .children = Markup{
                      R"~(<p class="text-sm text-foreground">Your recent notifications will appear here. Stay up to date with the latest updates from your team.</p>)~"}});
         footer_pair(c, "Dismiss", "View All");
       }});
}

// A static form: the fields are plain HTML inside the card content, and the buttons sit in the
// footer, outside the form element. The labels find their fields through the ids "name" and
// "framework", so those ids must stay unique on the finished page.
template <class W>
void form_card(qovi_core::web::WebContext<W>& cx) {
  show(cx, Card{.children = [](auto& c) {
         show(c, CardHeader{.children = Seq{CardTitle{.children = "Create Project"},
                                            CardDescription{.children = "Deploy your new project in one click."}}});
         show(c,
              CardContent{
                  .children = Markup{
                      R"~(<form><div class="space-y-4"><div class="space-y-2"><label class="text-sm font-medium text-foreground" for="name">Name</label><input type="text" id="name" placeholder="Name of your project" class="flex h-9 w-full rounded-md border border-input bg-transparent px-3 py-1 text-sm shadow-sm transition-colors placeholder:text-muted-foreground focus-visible:outline-none focus-visible:ring-1 focus-visible:ring-ring"></div><div class="space-y-2"><label class="text-sm font-medium text-foreground" for="framework">Framework</label><select id="framework" class="flex h-9 w-full rounded-md border border-input bg-transparent px-3 py-1 text-sm shadow-sm transition-colors focus-visible:outline-none focus-visible:ring-1 focus-visible:ring-ring"><option value="">Select a framework</option><option value="next">Next.js</option><option value="remix">Remix</option><option value="astro">Astro</option><option value="vite">Vite</option></select></div></div></form>)~"}});
         // "flex" comes twice in the footer's class: base and extra both hold it.
         show(c, CardFooter{.class_ = "flex justify-between",
                            .children = Seq{Button<>{.variant = ButtonVariant::Outline, .children = "Cancel"},
                                            Button<>{.children = "Deploy"}}});
       }});
}

// Title and description go in as component children, while the figure and its note are written by
// hand in their own tags. For the first entry the body shows "$45,231.89" in large type and
// "+20.1% from last month" beneath it.
template <class W>
void stat_card(qovi_core::web::WebContext<W>& cx, const examples::Stat& stat) {
  show(cx, Card{.children = [&](auto& c) {
         show(c, CardHeader{.children =
                                Seq{CardTitle{.children = stat.title}, CardDescription{.children = stat.description}}});
         show(c, CardContent{.children = [&](auto& body) {
                body.chunk(R"~(<div class="text-2xl font-bold text-foreground">)~");
                // Values from the data go through text and the fixed tags around them through
                // chunk. Keep that split when adding fields, as chunk is the call for strings that
                // are already HTML.
                body.text(stat.value);
                body.chunk(R"~(</div><p class="text-xs text-muted-foreground">)~");
                body.text(stat.note);
                body.chunk("</p>");
              }});
       }});
}

// One line of the key card: label on the left, value on the right in its own class.
template <class W>
void key_row(qovi_core::web::WebContext<W>& cx, std::string_view label, std::string_view value_class,
             std::string_view value) {
  cx.chunk(R"~(<div class="flex items-center justify-between text-sm"><span class="text-muted-foreground">)~");
  cx.text(label);
  cx.chunk(R"~(</span><span class=")~");
  // The class list is written with chunk in the middle of an attribute, so it must be a literal
  // that is fit for that place, with no quotes in it. The label and the value go through text
  // instead.
  cx.chunk(value_class);
  cx.chunk(R"~(">)~");
  cx.text(value);
  cx.chunk("</span></div>");
}

// The header uses a callback and not a Seq, because the title and badge share a div that pushes
// them to opposite ends, while the description stands below that div.
template <class W>
void key_card(qovi_core::web::WebContext<W>& cx) {
  show(cx, Card{.children = [](auto& c) {
         show(c, CardHeader{.children = [](auto& h) {
                h.chunk(R"~(<div class="flex items-center justify-between">)~");
                show(h, CardTitle{.children = "API Key"});
                show(h, Badge<>{.variant = BadgeVariant::Success, .children = "Active"});
                h.chunk("</div>");
                show(h, CardDescription{.children = "Manage your API key and permissions."});
              }});
         show(c, CardContent{.children = [](auto& body) {
                body.chunk(R"~(<div class="space-y-2">)~");
                // The masked key comes from the shared examples header, and it alone is set in a
                // monospaced font. The other two rows are literals that belong to this page.
                key_row(body, "Key ID", "font-mono text-foreground", examples::kMaskedKey);
                key_row(body, "Created", "text-foreground", "Mar 1, 2024");
                key_row(body, "Last used", "text-foreground", "2 hours ago");
                body.chunk("</div>");
              }});
         footer_pair(c, "Revoke", "Regenerate");
       }});
}

// A card in its own colours: header with a title only, one paragraph, no footer.
template <class W>
void coloured_card(qovi_core::web::WebContext<W>& cx, std::string_view card_class, std::string_view title,
                   std::string_view title_class, std::string_view paragraph) {
  // A single child such as the title needs no Seq around it. The paragraph is passed on as Markup,
  // so the caller supplies the whole element with its own text colours, light and dark.
  show(cx, Card{.class_ = card_class,
                .children = Seq{CardHeader{.children = CardTitle{.class_ = title_class, .children = title}},
                                CardContent{.children = Markup{paragraph}}}});
}

}  // namespace

// Each block below is a section call, the cards, and kSectionEnd. The card helpers know nothing of
// the layout around them, so width and columns are decided here.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Card", "Displays a card with header, content, and footer.");

  section(cx, "Basic Card", "A simple card with header, content, and footer sections.", kNarrow);
  basic_card(cx);
  cx.chunk(kSectionEnd);

  section(cx, "Card with Form", "Cards can contain form elements for user input.", kNarrow);
  form_card(cx);
  cx.chunk(kSectionEnd);

  section(cx, "Multiple Cards", "Cards in a grid layout showing different content.",
          R"~(<div class="grid grid-cols-1 md:grid-cols-3 gap-6">)~");
  // One card for each entry of kStats. The three entries fill the three columns on medium and
  // wider screens; a fourth would start a second row.
  for (const examples::Stat& stat : examples::kStats) stat_card(cx, stat);
  cx.chunk(kSectionEnd);

  section(cx, "Card with Badge", "Cards combined with badges for status indicators.", kNarrow);
  key_card(cx);
  cx.chunk(kSectionEnd);

  section(cx, "Custom Styling", "Cards can be customized with additional classes.",
          R"~(<div class="grid grid-cols-1 md:grid-cols-2 gap-6">)~");
  coloured_card(
      cx, "border-border bg-accent dark:border-blue-800 dark:bg-blue-950", "Info", "text-blue-900 dark:text-blue-100",
      R"~(<p class="text-sm text-accent-foreground dark:text-blue-200">This is an informational card with custom blue styling.</p>)~");
  coloured_card(
      cx, "border-green-200 bg-green-50 dark:border-green-800 dark:bg-green-950", "Success",
      "text-green-900 dark:text-green-100",
      R"~(<p class="text-sm text-green-800 dark:text-green-200">This is a success card with custom green styling.</p>)~");
  cx.chunk(kSectionEnd);
  // Closes the page wrapper, which kSectionEnd leaves open so that sections can follow one
  // another.
  cx.chunk("</div>");
}

// Wrapping content in a generic lambda leaves the choice of writer to render_page.
qovi_core::shared::ByteBuf render() {
  return render_page({"Card", "card", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// content is defined in this source file, so a writer type used elsewhere must be listed here to
// link.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::card
