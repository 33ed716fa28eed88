// The mobile component model: a native screen is a tree of `MobileComponent` nodes, each
// one of sixteen kinds wrapping its record. The server builds trees with the builders
// below and sends their JSON form (json_writer.hpp) to the client, which lays them out
// with its own widgets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "qovi_ui/src/mobile/encoding_error.hpp"
#include "qovi_ui/src/mobile/enum_names.hpp"
#include "qovi_ui/src/mobile/expected.hpp"
#include "qovi_ui/src/mobile/modifier.hpp"

namespace qovi_ui::mobile::components {

using modifier::Color;
using modifier::FontWeight;
using modifier::HorizontalAlignment;
using modifier::TextAlignment;
using modifier::VerticalAlignment;

enum class ScrollAxis : std::uint8_t { Vertical, Horizontal };
enum class ImageContentMode : std::uint8_t { Fit, Fill };
// The mobile button style (the web button has a variant type of its own).
enum class ButtonVariant : std::uint8_t { Primary, Secondary, Destructive, Plain };

// The members of `Action`, each a record of its fields.
namespace action_member {

struct Navigate {
  std::string route{};
  bool operator==(const Navigate&) const = default;
};
struct ShowModal {
  std::string modal_id{};
  bool operator==(const ShowModal&) const = default;
};
struct DismissModal {
  bool operator==(const DismissModal&) const = default;
};
struct Custom {
  std::string handler{};
  std::vector<std::pair<std::string, std::string>> params{};  // key first, in order; keys may repeat
  bool operator==(const Custom&) const = default;
};

}  // namespace action_member

// What a button does when tapped.
struct Action {
  using Navigate = action_member::Navigate;
  using ShowModal = action_member::ShowModal;
  using DismissModal = action_member::DismissModal;
  using Custom = action_member::Custom;

  std::variant<Navigate, ShowModal, DismissModal, Custom> member = DismissModal{};

  bool operator==(const Action&) const = default;
};

struct MobileComponent;
using ComponentList = std::vector<MobileComponent>;

// The records below start with no children. Under clang their lists take no initialiser:
// clang would instantiate the vector's constexpr destructor over the node type, which is
// still incomplete there. GCC instantiates it later, and keeps the initialiser so that
// designated initialisers may leave the children out without a warning.
#if defined(__clang__)
#define QOVI_MOBILE_NO_CHILDREN
#else
#define QOVI_MOBILE_NO_CHILDREN \
  {}
#endif

// The two builders of the records that hold `children`: `child` appends one node and
// `with_children` appends a whole list (consumed). Each takes the record by value and
// returns it, so calls chain; on a named record the call works on a copy.
#define QOVI_MOBILE_CHILD_BUILDERS(Record) \
  Record child(MobileComponent component)&&; \
  Record with_children(ComponentList list)&&; \
  Record child(MobileComponent component) const&; \
  Record with_children(ComponentList list) const&;

struct VStackComponent {
  std::optional<float> spacing{};
  std::optional<HorizontalAlignment> alignment{};
  ComponentList children QOVI_MOBILE_NO_CHILDREN;

  QOVI_MOBILE_CHILD_BUILDERS(VStackComponent)
  bool operator==(const VStackComponent&) const = default;
};

struct HStackComponent {
  std::optional<float> spacing{};
  std::optional<VerticalAlignment> alignment{};
  ComponentList children QOVI_MOBILE_NO_CHILDREN;

  QOVI_MOBILE_CHILD_BUILDERS(HStackComponent)
  bool operator==(const HStackComponent&) const = default;
};

struct ZStackComponent {
  std::optional<HorizontalAlignment> alignment{};
  ComponentList children QOVI_MOBILE_NO_CHILDREN;

  QOVI_MOBILE_CHILD_BUILDERS(ZStackComponent)
  bool operator==(const ZStackComponent&) const = default;
};

struct ScrollViewComponent {
  ScrollAxis axis = ScrollAxis::Vertical;
  bool shows_indicators = true;
  ComponentList children QOVI_MOBILE_NO_CHILDREN;

  QOVI_MOBILE_CHILD_BUILDERS(ScrollViewComponent)
  bool operator==(const ScrollViewComponent&) const = default;
};

struct TextComponent {
  std::string content{};
  std::optional<float> font_size{};
  std::optional<FontWeight> font_weight{};
  std::optional<Color> color{};
  std::optional<TextAlignment> alignment{};

  bool operator==(const TextComponent&) const = default;
};

struct ImageComponent {
  std::string name{};
  std::optional<ImageContentMode> content_mode{};

  bool operator==(const ImageComponent&) const = default;
};

struct AsyncImageComponent {
  std::string url{};
  std::optional<std::string> placeholder{};
  std::optional<ImageContentMode> content_mode{};

  bool operator==(const AsyncImageComponent&) const = default;
};

struct ButtonComponent {
  std::string label{};
  Action action{};
  std::optional<ButtonVariant> variant{};

  // Replaces the action; the previous one is discarded.
  ButtonComponent with_action(Action a) && {
    action = std::move(a);
    return std::move(*this);
  }
  ButtonComponent with_action(Action a) const& { return ButtonComponent(*this).with_action(std::move(a)); }
  bool operator==(const ButtonComponent&) const = default;
};

struct TextFieldComponent {
  std::string placeholder{};
  std::string binding{};

  bool operator==(const TextFieldComponent&) const = default;
};

struct ToggleComponent {
  std::string label{};
  std::string binding{};

  bool operator==(const ToggleComponent&) const = default;
};

struct SpacerComponent {
  std::optional<float> min_length{};

  bool operator==(const SpacerComponent&) const = default;
};

struct DividerComponent {
  bool operator==(const DividerComponent&) const = default;
};

struct NavigationStackComponent {
  ComponentList children QOVI_MOBILE_NO_CHILDREN;

  QOVI_MOBILE_CHILD_BUILDERS(NavigationStackComponent)
  bool operator==(const NavigationStackComponent&) const = default;
};

struct NavigationLinkComponent {
  std::string destination{};
  std::string label{};

  bool operator==(const NavigationLinkComponent&) const = default;
};

struct ListComponent {
  ComponentList children QOVI_MOBILE_NO_CHILDREN;

  QOVI_MOBILE_CHILD_BUILDERS(ListComponent)
  bool operator==(const ListComponent&) const = default;
};

struct SectionComponent {
  std::optional<std::string> header{};
  std::optional<std::string> footer{};
  ComponentList children QOVI_MOBILE_NO_CHILDREN;

  QOVI_MOBILE_CHILD_BUILDERS(SectionComponent)
  bool operator==(const SectionComponent&) const = default;
};

#undef QOVI_MOBILE_CHILD_BUILDERS
#undef QOVI_MOBILE_NO_CHILDREN

// The node kinds, in the order of the alternatives of `MobileComponent::node`.
enum class ComponentKind : std::uint8_t {
  VStack,
  HStack,
  ZStack,
  ScrollView,
  Text,
  Image,
  AsyncImage,
  Button,
  TextField,
  Toggle,
  Spacer,
  Divider,
  NavigationStack,
  NavigationLink,
  List,
  Section
};

// The value of a node's "type" member, by kind.
inline constexpr std::array<std::string_view, 16> kKindNames{"VStack",          "HStack",         "ZStack",
                                                             "ScrollView",      "Text",           "Image",
                                                             "AsyncImage",      "Button",         "TextField",
                                                             "Toggle",          "Spacer",         "Divider",
                                                             "NavigationStack", "NavigationLink", "List",
                                                             "Section"};

using encode::Bytes;
using encode::EncodingError;

// One node: a tagged union of the sixteen records. Copies are deep. Copying, comparing
// and destroying work through a list of pending nodes rather than by recursion, so a tree
// of any depth built in code leaves the stack alone.
struct MobileComponent {
  using Node =
      std::variant<VStackComponent, HStackComponent, ZStackComponent, ScrollViewComponent, TextComponent, ImageComponent,
                   AsyncImageComponent, ButtonComponent, TextFieldComponent, ToggleComponent, SpacerComponent,
                   DividerComponent, NavigationStackComponent, NavigationLinkComponent, ListComponent, SectionComponent>;
  Node node;

  MobileComponent() = default;
  // Every record converts to its node, so records can be passed where nodes are expected.
  template <class R>
  requires(!std::is_same_v<std::remove_cvref_t<R>, MobileComponent> && std::is_constructible_v<Node, R&&>)
      MobileComponent(R&& record)
      : node(std::forward<R>(record)) {}  // NOLINT: implicit by design

  MobileComponent(const MobileComponent& other);
  MobileComponent(MobileComponent&&) noexcept = default;
  MobileComponent& operator=(const MobileComponent& other);
  MobileComponent& operator=(MobileComponent&&) noexcept = default;
  ~MobileComponent();

  ComponentKind kind() const noexcept { return static_cast<ComponentKind>(node.index()); }

  // The JSON form as text (compact or pretty) or bytes (compact); encode.cpp.
  Expected<std::string, EncodingError> to_json() const;
  Expected<std::string, EncodingError> to_json_pretty() const;
  Expected<Bytes, EncodingError> to_json_bytes() const;
  // The binary form is not defined yet: always the Binary error.
  Expected<Bytes, EncodingError> to_binary() const;

  bool operator==(const MobileComponent& other) const;
};

namespace detail {

template <class R>
R append_child(R&& record, MobileComponent component) {
  record.children.push_back(std::move(component));
  return std::move(record);
}

template <class R>
R append_children(R&& record, ComponentList list) {
  if (record.children.empty())
    record.children = std::move(list);
  else
    record.children.insert(record.children.end(), std::make_move_iterator(list.begin()),
                           std::make_move_iterator(list.end()));
  return std::move(record);
}

}  // namespace detail

#define QOVI_MOBILE_CHILD_BUILDERS_DEFINE(Record) \
  inline Record Record::child(MobileComponent component)&& { \
    return detail::append_child(std::move(*this), std::move(component)); \
  } \
  inline Record Record::with_children(ComponentList list)&& { \
    return detail::append_children(std::move(*this), std::move(list)); \
  } \
  inline Record Record::child(MobileComponent component) const& { return Record(*this).child(std::move(component)); } \
  inline Record Record::with_children(ComponentList list) const& { \
    return Record(*this).with_children(std::move(list)); \
  }

QOVI_MOBILE_CHILD_BUILDERS_DEFINE(VStackComponent)
QOVI_MOBILE_CHILD_BUILDERS_DEFINE(HStackComponent)
QOVI_MOBILE_CHILD_BUILDERS_DEFINE(ZStackComponent)
QOVI_MOBILE_CHILD_BUILDERS_DEFINE(ScrollViewComponent)
QOVI_MOBILE_CHILD_BUILDERS_DEFINE(NavigationStackComponent)
QOVI_MOBILE_CHILD_BUILDERS_DEFINE(ListComponent)
QOVI_MOBILE_CHILD_BUILDERS_DEFINE(SectionComponent)

#undef QOVI_MOBILE_CHILD_BUILDERS_DEFINE

}  // namespace qovi_ui::mobile::components

namespace qovi_ui::mobile {

template <>
struct EnumNames<components::ScrollAxis> {
  static constexpr std::array<std::string_view, 2> names{"Vertical", "Horizontal"};
  static constexpr std::string_view expected = "enum ScrollAxis";
};
template <>
struct EnumNames<components::ImageContentMode> {
  static constexpr std::array<std::string_view, 2> names{"Fit", "Fill"};
  static constexpr std::string_view expected = "enum ImageContentMode";
};
template <>
struct EnumNames<components::ButtonVariant> {
  static constexpr std::array<std::string_view, 4> names{"Primary", "Secondary", "Destructive", "Plain"};
  static constexpr std::string_view expected = "enum ButtonVariant";
};

}  // namespace qovi_ui::mobile
