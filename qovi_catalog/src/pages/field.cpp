// The Field page body, in document order.
#include "qovi_catalog/src/pages/field.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/field/field.hpp"
#include "qovi_ui/src/components/icon/icon.hpp"
#include "qovi_ui/src/components/icon/icon_sets.hpp"

namespace qovi_catalog::pages::field {

namespace {

using live_example::show;
using qovi_ui::field::FieldOrientation;

// The page's own controls are plain markup: three input classes.
constexpr std::string_view kStandardInputClass =
    "flex h-9 w-full rounded-md border border-input bg-transparent px-3 py-1 text-sm shadow-sm transition-colors placeholder:text-muted-foreground focus-visible:outline-none focus-visible:ring-1 focus-visible:ring-ring";
// Same as the standard class except for two colours: border-destructive replaces border-input, and
// the focus ring is ring-destructive. A change to the size or spacing of one has to be made in the
// other to keep the inputs alike.
constexpr std::string_view kErrorInputClass =
    "flex h-9 w-full rounded-md border border-destructive bg-transparent px-3 py-1 text-sm shadow-sm transition-colors placeholder:text-muted-foreground focus-visible:outline-none focus-visible:ring-1 focus-visible:ring-destructive";
// Leaves out the transition, placeholder and focus-visible classes of the standard input. Only the
// separator example uses it.
constexpr std::string_view kShortInputClass =
    "flex h-9 w-full rounded-md border border-input bg-transparent px-3 py-1 text-sm shadow-sm";

// `<input` with its attributes up to the class, then the class and the tag's end.
template <class W>
void literal_input(qovi_core::web::WebContext<W>& cx, std::string_view attrs, std::string_view class_) {
  // Both arguments are written without escaping, so they must already be valid attribute text.
  // attrs carries no class of its own and no outer spaces, because the spaces around it are
  // written here. For example, `type="text" id="last-name"` becomes `<input type="text"
  // id="last-name" class="...">`. An input has no end tag, so nothing needs closing later.
  cx.chunk("<input ");
  cx.chunk(attrs);
  cx.chunk(R"( class=")");
  cx.chunk(class_);
  cx.chunk(R"(">)");
}

// A sign-in button: the brand's logo, then its name.
template <class W>
void sign_in_button(qovi_core::web::WebContext<W>& cx, std::string_view brand, std::string_view name) {
  // The brand table is generated at build time; a missing logo draws an empty icon
  // rather than reading through a null record.
  const qovi_ui::icon::IconData* logo = qovi_ui::icon::brands::find(brand);
  // The button is left open here so that the logo and the name land inside it. The flex-1 class
  // lets the two buttons of the page share their row equally.
  cx.chunk(
      R"(<button class="flex-1 inline-flex h-9 items-center justify-center gap-2 rounded-md border border-input bg-background px-4 text-sm font-medium text-foreground shadow-sm hover:bg-accent hover:text-accent-foreground focus-visible:outline-none focus-visible:ring-1 focus-visible:ring-ring">)");
  show(cx, qovi_ui::icon::Icon{.icon = logo ? logo : &qovi_ui::icon::EMPTY_ICON, .size = qovi_ui::icon::IconSize::Sm});
  cx.chunk(name);
  cx.chunk("</button>");
}

// Stored already escaped: written as they stand.
constexpr std::string_view kNotes[] = {
    R"(FieldSet renders semantic &lt;fieldset&gt; for grouping)",
    R"(FieldLegend renders &lt;legend&gt; for group labels)",
    R"(Field uses role="group" for accessibility)",
    R"(FieldError uses role="alert" for screen readers)",
    R"(Labels are properly associated with inputs via for/id)",
};

}  // namespace

// The alias Cx gives the nested lambdas a concrete parameter type. They capture nothing and write
// through the context they are handed, which shadows the outer cx at each level. A component's
// children are therefore written at the point where that component calls them, and the nesting of
// the lambdas mirrors the nesting of the markup. Input ids are fixed strings and must stay unique
// across the whole page.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  using namespace demo_frame;
  using Cx = qovi_core::web::WebContext<W>;
  header(cx, "Field",
         "Composable form field components for building accessible forms with labels, controls, and help text.");

  section(cx, "Basic Field", "A simple field with label, input, and description.");
  show(cx, qovi_ui::field::Field{.children = [](Cx& cx) {
         // html_for has to equal the id in the literal input below it; the browser links the two
         // by that value alone, and nothing checks it at compile time.
         show(cx, qovi_ui::field::FieldLabel{.html_for = "email", .children = "Email"});
         literal_input(cx, R"(type="email" id="email" placeholder="name@example.com")", kStandardInputClass);
         show(cx, qovi_ui::field::FieldDescription{.children = "Enter your email address"});
       }});
  section_end(cx);

  section(cx, "Horizontal Orientation", "Fields can be laid out horizontally with label and input side-by-side.");
  show(cx, qovi_ui::field::Field{.orientation = FieldOrientation::Horizontal, .children = [](Cx& cx) {
                                   show(cx, qovi_ui::field::FieldLabel{.html_for = "username", .children = "Username"});
                                   // FieldContent groups the input and its description into one
                                   // child, so the horizontal field lays out two items, the label
                                   // and this group. Placed directly in the field, the description
                                   // would be a third item in the row.
                                   show(cx, qovi_ui::field::FieldContent{.children = [](Cx& cx) {
                                          literal_input(cx, R"(type="text" id="username" placeholder="johndoe")",
                                                        kStandardInputClass);
                                          show(cx, qovi_ui::field::FieldDescription{
                                                       .children = "This will be your public display name."});
                                        }});
                                 }});
  section_end(cx);

  section(cx, "FieldSet with Legend", "Group related fields with FieldSet and FieldLegend.");
  show(cx, qovi_ui::field::FieldSet{.children = [](Cx& cx) {
         // The legend comes before the group because HTML takes a legend as the caption of its
         // fieldset when it is the first child. The empty `<>` selects the template's default
         // arguments.
         show(cx, qovi_ui::field::FieldLegend<>{.children = "Personal Information"});
         // The two fields sit in a FieldGroup of their own, so the legend stays outside the
         // group's layout.
         show(cx, qovi_ui::field::FieldGroup{.children = [](Cx& cx) {
                show(cx, qovi_ui::field::Field{.children = [](Cx& cx) {
                       show(cx, qovi_ui::field::FieldLabel{.html_for = "first-name", .children = "First Name"});
                       literal_input(cx, R"(type="text" id="first-name")", kStandardInputClass);
                     }});
                show(cx, qovi_ui::field::Field{.children = [](Cx& cx) {
                       show(cx, qovi_ui::field::FieldLabel{.html_for = "last-name", .children = "Last Name"});
                       literal_input(cx, R"(type="text" id="last-name")", kStandardInputClass);
                     }});
              }});
       }});
  section_end(cx);

  section(cx, "Error State", "Fields can display validation errors.");
  // The error state is set in three places: the invalid flag on the field, aria-invalid in the
  // input's attributes and the error class. The input is literal markup that receives nothing from
  // the field, so removing the error means changing all of them, along with the message.
  show(cx, qovi_ui::field::Field{.invalid = true, .children = [](Cx& cx) {
                                   show(cx, qovi_ui::field::FieldLabel{.html_for = "password", .children = "Password"});
                                   literal_input(cx, R"(type="password" id="password" aria-invalid="true")",
                                                 kErrorInputClass);
                                   show(cx, qovi_ui::field::FieldError<>{.class_ = "block",
                                                                         .children =
                                                                             "Password must be at least 8 characters"});
                                 }});
  section_end(cx);

  section(cx, "Field Separator", "Separate sections with FieldSeparator.");
  show(cx, qovi_ui::field::FieldGroup{.children = [](Cx& cx) {
         show(cx, qovi_ui::field::Field{.children = [](Cx& cx) {
                show(cx, qovi_ui::field::FieldLabel{.html_for = "email-sep", .children = "Email"});
                // The id is "email-sep" because "email" is already taken by the first example. A
                // repeated id would make this label point at the earlier input.
                literal_input(cx, R"(type="email" id="email-sep" placeholder="name@example.com")", kShortInputClass);
              }});
         show(cx, qovi_ui::field::FieldSeparator{.children = "or continue with"});
         // This wrapper puts both buttons into a single child of the group, side by side, instead
         // of stacking them as separate children.
         cx.chunk(R"(<div class="flex gap-2">)");
         sign_in_button(cx, "google", "Google");
         sign_in_button(cx, "github", "GitHub");
         cx.chunk("</div>");
       }});
  section_end(cx);

  section(cx, "With FieldTitle", "Use FieldTitle for checkbox/radio groups.");
  show(cx, qovi_ui::field::Field{.children = [](Cx& cx) {
         // The flex row sets the checkbox beside the text block, and items-start aligns it with
         // the title instead of the middle of both lines. The checkbox is written directly because
         // it has classes of its own.
         cx.chunk(R"(<div class="flex items-start gap-3">)");
         cx.chunk(R"(<input type="checkbox" id="newsletter" class="mt-0.5 h-4 w-4 rounded border-border">)");
         show(cx, qovi_ui::field::FieldContent{.children = [](Cx& cx) {
                // Wrapping the label in Markup passes it on as markup, so its tags are not shown
                // as text. Its `for` value matches the checkbox id, which makes the title
                // clickable.
                show(cx, qovi_ui::field::FieldTitle{.children = live_example::Markup{
                                                        R"(<label for="newsletter">Subscribe to newsletter</label>)"}});
                show(cx,
                     qovi_ui::field::FieldDescription{.children = "Get weekly updates on new features and promotions."});
              }});
         cx.chunk("</div>");
       }});
  section_end(cx);

  // The notes need no end call of their own, so the page is closed straight after them.
  notes(cx, "Accessibility", kNotes);
  page_end(cx);
}

// The lambda is generic, so the same body serves whichever writer render_page uses.
qovi_core::shared::ByteBuf render() {
  return render_page({"Field", "field", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// Instantiates content for both writers; the helpers in the unnamed namespace are instantiated
// along with it and stay private to this file.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::field
