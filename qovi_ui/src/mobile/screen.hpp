// A mobile screen: an ordered list of identified sections of nodes, and the patches that
// replace, insert or remove sections by id instead of resending the whole screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "qovi_ui/src/mobile/components.hpp"
#include "qovi_ui/src/mobile/enum_names.hpp"
#include "qovi_ui/src/mobile/expected.hpp"

namespace qovi_ui::mobile::screen {

using components::ComponentList;
using components::MobileComponent;

// Any JSON document; members keep the order they were written in.
using JsonValue = nlohmann::ordered_json;

struct Section {
  std::string id{};  // the key patches and diffs address the section by (byte for byte)
  std::string title{};
  std::string subtitle{};
  std::uint8_t style = 0;
  ComponentList components{};

  // Append one node, or a whole list (consumed); the section is taken by value and returned.
  Section component(MobileComponent node) &&;
  Section with_components(ComponentList list) &&;
  Section component(MobileComponent node) const& { return Section(*this).component(std::move(node)); }
  Section with_components(ComponentList list) const& { return Section(*this).with_components(std::move(list)); }

  bool operator==(const Section&) const = default;
};

struct Screen {
  std::string id{};
  std::string title{};
  std::vector<Section> sections{};  // in display order

  // The first section with the id, or null.
  const Section* get_section(std::string_view section_id) const;
  Section* get_section_mut(std::string_view section_id);

  // Append one section, or a whole list (consumed); the screen is taken by value and returned.
  Screen section(Section s) &&;
  Screen with_sections(std::vector<Section> list) &&;
  Screen section(Section s) const& { return Screen(*this).section(std::move(s)); }
  Screen with_sections(std::vector<Section> list) const& { return Screen(*this).with_sections(std::move(list)); }

  bool operator==(const Screen&) const = default;
};

// The members of `Patch`, each a record of its fields.
namespace patch_member {

struct ReplaceSection {
  std::string section_id{};
  Section section{};
  bool operator==(const ReplaceSection&) const = default;
};
struct UpdateField {
  std::string section_id{};
  std::string path{};
  JsonValue value{};
  bool operator==(const UpdateField&) const = default;
};
struct InsertItem {
  std::string section_id{};
  std::string path{};
  JsonValue value{};
  std::size_t index = 0;
  bool operator==(const InsertItem&) const = default;
};
struct RemoveItem {
  std::string section_id{};
  std::string path{};
  std::size_t index = 0;
  bool operator==(const RemoveItem&) const = default;
};
struct RemoveSection {
  std::string section_id{};
  bool operator==(const RemoveSection&) const = default;
};
struct InsertSection {
  Section section{};
  std::size_t index = 0;
  bool operator==(const InsertSection&) const = default;
};

}  // namespace patch_member

struct Patch {
  using ReplaceSection = patch_member::ReplaceSection;
  using UpdateField = patch_member::UpdateField;
  using InsertItem = patch_member::InsertItem;
  using RemoveItem = patch_member::RemoveItem;
  using RemoveSection = patch_member::RemoveSection;
  using InsertSection = patch_member::InsertSection;

  std::variant<ReplaceSection, UpdateField, InsertItem, RemoveItem, RemoveSection, InsertSection> member;

  // Applies the patch to the screen. A failure leaves the screen unchanged and returns the
  // reason. Sections the patch puts in place are copies; the patch stays as it was.
  Expected<void, std::string> apply(Screen& screen) const;

  bool operator==(const Patch&) const = default;
};

// Applies the patches in order. A patch that fails is skipped and reported as
// "Patch <i> failed: <reason>"; the others stay applied (there is no rollback).
Expected<void, std::vector<std::string>> apply_patches(Screen& screen, std::span<const Patch> patches);

enum class FeedbackLevel : std::uint8_t { Info, Success, Warning, Error };

// The members of `ActionResponse`, each a record of its fields.
namespace response_member {

struct ReplaceScreen {
  Screen screen{};
  bool operator==(const ReplaceScreen&) const = default;
};
struct Patches {
  std::vector<Patch> patches{};
  bool operator==(const Patches&) const = default;
};
struct Navigate {
  std::string route{};
  bool operator==(const Navigate&) const = default;
};
struct Modal {
  Screen screen{};
  bool operator==(const Modal&) const = default;
};
struct Feedback {
  std::string message{};
  FeedbackLevel level = FeedbackLevel::Info;
  bool operator==(const Feedback&) const = default;
};

}  // namespace response_member

// The server's answer to a client action.
struct ActionResponse {
  using ReplaceScreen = response_member::ReplaceScreen;
  using Patches = response_member::Patches;
  using Navigate = response_member::Navigate;
  using Modal = response_member::Modal;
  using Feedback = response_member::Feedback;

  std::variant<ReplaceScreen, Patches, Navigate, Modal, Feedback> member;

  bool operator==(const ActionResponse&) const = default;
};

}  // namespace qovi_ui::mobile::screen

namespace qovi_ui::mobile {

template <>
struct EnumNames<screen::FeedbackLevel> {
  static constexpr std::array<std::string_view, 4> names{"Info", "Success", "Warning", "Error"};
  static constexpr std::string_view expected = "enum FeedbackLevel";
};

}  // namespace qovi_ui::mobile
