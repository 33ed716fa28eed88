#include "qovi_ui/src/mobile/screen.hpp"

#include <algorithm>
#include <iterator>

namespace qovi_ui::mobile::screen {

namespace {

template <class T>
void append_all(std::vector<T>& to, std::vector<T>&& from) {
  if (to.empty())
    to = std::move(from);
  else
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

std::vector<Section>::iterator find_section(Screen& screen, std::string_view id) {
  return std::find_if(screen.sections.begin(), screen.sections.end(), [&](const Section& s) { return s.id == id; });
}

Unexpected<std::string> not_found(std::string_view id) { return unexpected("Section not found: " + std::string(id)); }

// Field and item edits inside a section are not implemented: the section must exist, and
// then the patch is refused with `what` for its path.
Expected<void, std::string> refuse_inside_section(Screen& screen, std::string_view id, std::string what) {
  if (find_section(screen, id) == screen.sections.end()) return not_found(id);
  return unexpected(std::move(what));
}

}  // namespace

Section Section::component(MobileComponent node) && {
  components.push_back(std::move(node));
  return std::move(*this);
}

Section Section::with_components(ComponentList list) && {
  append_all(components, std::move(list));
  return std::move(*this);
}

const Section* Screen::get_section(std::string_view section_id) const {
  for (const Section& s : sections)
    if (s.id == section_id) return &s;
  return nullptr;
}

Section* Screen::get_section_mut(std::string_view section_id) {
  auto it = find_section(*this, section_id);
  return it == sections.end() ? nullptr : &*it;
}

Screen Screen::section(Section s) && {
  sections.push_back(std::move(s));
  return std::move(*this);
}

Screen Screen::with_sections(std::vector<Section> list) && {
  append_all(sections, std::move(list));
  return std::move(*this);
}

Expected<void, std::string> Patch::apply(Screen& screen) const {
  if (const auto* p = std::get_if<ReplaceSection>(&member)) {
    auto it = find_section(screen, p->section_id);
    if (it == screen.sections.end()) return not_found(p->section_id);
    *it = p->section;  // the slot takes the new section's own id
    return {};
  }
  if (const auto* p = std::get_if<UpdateField>(&member))
    return refuse_inside_section(screen, p->section_id, "UpdateField not yet implemented for path: " + p->path);
  if (const auto* p = std::get_if<InsertItem>(&member))
    return refuse_inside_section(screen, p->section_id,
                                 "InsertItem not yet implemented for path: " + p->path + " at index " +
                                     std::to_string(p->index));
  if (const auto* p = std::get_if<RemoveItem>(&member))
    return refuse_inside_section(screen, p->section_id,
                                 "RemoveItem not yet implemented for path: " + p->path + " at index " +
                                     std::to_string(p->index));
  if (const auto* p = std::get_if<RemoveSection>(&member)) {
    const auto removed = std::erase_if(screen.sections, [&](const Section& s) { return s.id == p->section_id; });
    if (removed == 0) return not_found(p->section_id);
    return {};
  }
  const auto& p = std::get<InsertSection>(member);
  if (p.index > screen.sections.size()) return unexpected("Index out of bounds: " + std::to_string(p.index));
  screen.sections.insert(screen.sections.begin() + static_cast<std::ptrdiff_t>(p.index), p.section);
  return {};
}

Expected<void, std::vector<std::string>> apply_patches(Screen& screen, std::span<const Patch> patches) {
  std::vector<std::string> errors;
  for (std::size_t i = 0; i < patches.size(); ++i) {
    if (auto r = patches[i].apply(screen); !r) errors.push_back("Patch " + std::to_string(i) + " failed: " + r.error());
  }
  if (errors.empty()) return {};
  return unexpected(std::move(errors));
}

}  // namespace qovi_ui::mobile::screen
