// Reading the mobile model back from JSON: nodes by their "type" member, the component
// records, actions, the enumerations, screens, sections, patches and action responses.
// Patches and action responses are tagged like nodes, by a "type" member. Members the
// reader does not know are skipped; a key given twice is refused. Nesting deeper than
// `kMaxDepth` arrays and objects is refused before anything is built, so hostile input
// cannot exhaust the stack.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "qovi_ui/src/mobile/components.hpp"
#include "qovi_ui/src/mobile/expected.hpp"
#include "qovi_ui/src/mobile/json_writer.hpp"
#include "qovi_ui/src/mobile/screen.hpp"

namespace qovi_ui::mobile::json {

struct ReadError {
  std::string message;
  bool operator==(const ReadError&) const = default;
};

using screen::JsonValue;

// Parses any JSON document (the values that patches carry).
Expected<JsonValue, ReadError> parse(std::string_view text);

// Reads one value of the model from a parsed document.
template <class T>
Expected<T, ReadError> from_value(const JsonValue& value);

// Parses the text and reads one value of the model from it.
template <class T>
Expected<T, ReadError> read(std::string_view text) {
  auto doc = parse(text);
  if (!doc) return unexpected(std::move(doc).error());
  return from_value<T>(*doc);
}

// The types `from_value` reads (instantiated in json_reader.cpp).
// clang-format off
#define QOVI_MOBILE_READABLE(X)                                                                          \
  X(components::MobileComponent) X(components::VStackComponent) X(components::HStackComponent)          \
  X(components::ZStackComponent) X(components::ScrollViewComponent) X(components::TextComponent)        \
  X(components::ImageComponent) X(components::AsyncImageComponent) X(components::ButtonComponent)       \
  X(components::TextFieldComponent) X(components::ToggleComponent) X(components::SpacerComponent)       \
  X(components::DividerComponent) X(components::NavigationStackComponent)                               \
  X(components::NavigationLinkComponent) X(components::ListComponent) X(components::SectionComponent)   \
  X(components::Action) X(components::ScrollAxis) X(components::ImageContentMode)                        \
  X(components::ButtonVariant) X(modifier::HorizontalAlignment) X(modifier::TextAlignment)              \
  X(modifier::VerticalAlignment) X(modifier::FontWeight) X(modifier::Color) X(modifier::Modifier)       \
  X(screen::Screen) X(screen::Section) X(screen::Patch) X(screen::ActionResponse) X(screen::FeedbackLevel)
// clang-format on

#define QOVI_MOBILE_DECLARE_READ(T) extern template Expected<T, ReadError> from_value<T>(const JsonValue&);
QOVI_MOBILE_READABLE(QOVI_MOBILE_DECLARE_READ)
#undef QOVI_MOBILE_DECLARE_READ

}  // namespace qovi_ui::mobile::json
