// The Input page body, in document order.
#include "qovi_catalog/src/pages/input.hpp"

#include "qovi_catalog/src/pages/demo_frame.hpp"
#include "qovi_catalog/src/pages/live_example.hpp"
#include "qovi_catalog/src/pages/page.hpp"
#include "qovi_ui/src/components/input/input.hpp"

namespace qovi_catalog::pages::input {

namespace {

using live_example::show;
using qovi_ui::input::Input;
using qovi_ui::input::InputSize;
using qovi_ui::input::InputType;

// One input under a small caption paragraph (no label: nothing ties the two).
template <class W>
void captioned(qovi_core::web::WebContext<W>& cx, std::string_view caption, const Input& input) {
  // The wrapping div makes caption and input one item of the surrounding flex column, so its gap
  // falls between pairs and not between a caption and its input. The caption is written as markup,
  // unescaped.
  cx.chunk(R"(<div><p class="text-sm text-muted-foreground mb-1">)");
  cx.chunk(caption);
  cx.chunk("</p>");
  show(cx, input);
  cx.chunk("</div>");
}

}  // namespace

// Each section opens its own width-limiting div and closes it before section_end; swapping the two
// would close the elements in the wrong order.
template <class W>
void content(qovi_core::web::WebContext<W>& cx) {
  using namespace demo_frame;
  header(cx, "Input", "Displays a form input field for collecting user text input.");

  section(cx, "Default", "A basic text input with default settings.");
  cx.chunk(R"(<div class="max-w-sm">)");
  // No member is named, so this shows the component's defaults alone.
  show(cx, Input{});
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "Sizes", "Inputs are available in small, default, and large sizes.");
  cx.chunk(R"(<div class="flex flex-col gap-4 max-w-sm">)");
  // Designated initializers must follow the order in which Input declares its members, so size
  // stays ahead of placeholder here, as input_type does below.
  captioned(cx, "Small", Input{.size = InputSize::Sm, .placeholder = "Small input"});
  captioned(cx, "Default", Input{.size = InputSize::Default, .placeholder = "Default input"});
  captioned(cx, "Large", Input{.size = InputSize::Lg, .placeholder = "Large input"});
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "Types", "Inputs support various HTML input types for different kinds of data.");
  cx.chunk(R"(<div class="flex flex-col gap-4 max-w-sm">)");
  captioned(cx, "Email", Input{.input_type = InputType::Email, .placeholder = "you@example.com"});
  captioned(cx, "Password", Input{.input_type = InputType::Password, .placeholder = "Enter password"});
  // The limits are passed as text, like the attributes they become. The 42 is a placeholder and
  // not a value, so the field starts empty.
  captioned(cx, "Number", Input{.input_type = InputType::Number, .placeholder = "42", .min = "0", .max = "100"});
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "Disabled", "A disabled input prevents user interaction.");
  cx.chunk(R"(<div class="max-w-sm">)");
  // The disabled member takes a reactive attribute instead of a plain bool, so a constant state
  // has to be wrapped with fixed.
  show(cx, Input{.value = "Disabled value", .disabled = qovi_ir::reactive::ReactiveAttr<bool>::fixed(true)});
  cx.chunk("</div>");
  section_end(cx);

  section(cx, "With Placeholder", "Inputs can display placeholder text as a hint to the user.");
  cx.chunk(R"(<div class="max-w-sm">)");
  show(cx, Input{.placeholder = "Search for something..."});
  cx.chunk("</div>");
  section_end(cx);

  page_end(cx);
}

qovi_core::shared::ByteBuf render() {
  // The generic lambda lets render_page pick the context type that content is instantiated with.
  return render_page({"Input", "input", SectionKind::Components}, [](auto& cx) { content(cx); });
}

// These two instantiations are what other source files link against, since the template body is
// not in the header.
template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::input
