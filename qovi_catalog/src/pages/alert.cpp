// The Alert page body, in document order.
#include "qovi_catalog/src/pages/alert.hpp"

#include <string_view>

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/alert/alert.hpp"

namespace qovi_catalog::pages::alert {

namespace {

using live_example::show;
using qovi_ui::alert::AlertVariant;

// An alert whose children are a title followed by a description.
template <class W>
void titled(qovi_core::web::WebContext<W>& cx, AlertVariant variant, std::string_view title,
            std::string_view description) {
  // The type argument spells out the Seq that the initialiser builds from title and description,
  // so a child added to one must be added to the other. Designated initialisers also have to
  // follow member order, children before variant.
  show(cx, qovi_ui::alert::Alert<qovi_ui::alert::Seq<qovi_ui::alert::AlertTitle, qovi_ui::alert::AlertDescription>>{
               .children = qovi_ui::alert::Seq{qovi_ui::alert::AlertTitle{.children = title},
                                               qovi_ui::alert::AlertDescription{.children = description}},
               .variant = variant});
}

}  // namespace

template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  demo_frame::header(cx, "Alert", "Displays a callout for important information to attract user attention.");
  demo_frame::section(cx, "Variants", "Alerts come in Default and Destructive variants.", "space-y-4");
  // Alert<> takes its default child type, filled here with plain text instead of a title and
  // description pair.
  show(cx, qovi_ui::alert::Alert<>{.children = "This is a default alert.", .variant = AlertVariant::Default});
  show(cx, qovi_ui::alert::Alert<>{.children = "This is a destructive alert.", .variant = AlertVariant::Destructive});
  // The sections given "space-y-4" end with layout_section_end and the last one, without a class,
  // with section_end; change the class argument and the closing call together.
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "With Title and Description",
                      "Alerts can include a title and description for structured content.", "space-y-4");
  titled(cx, AlertVariant::Default, "Heads up!", "You can add components to your app using the CLI.");
  titled(cx, AlertVariant::Destructive, "Error", "Your session has expired. Please log in again.");
  demo_frame::layout_section_end(cx);
  demo_frame::section(cx, "Informational", "An alert showing an informational message.");
  titled(cx, AlertVariant::Default, "Did you know?", "Qovi renders UI components on the server in microseconds.");
  demo_frame::section_end(cx);
  // Comes after the last section's own end, so a section added to the page goes above this line.
  cx.chunk("</div>");
}

qovi_core::shared::ByteBuf render() {
  // "alert" has to equal the Alert row's match slug in nav.cpp for that entry to be marked;
  // "alert_dialog" is a separate row.
  return render_page({"Alert", "alert", SectionKind::Components}, [](auto& cx) { content(cx); });
}

template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::alert
