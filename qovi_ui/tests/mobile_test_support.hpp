// Small builders of sections and screens shared by the mobile screen and diff tests.
#pragma once

#include <string>
#include <vector>

#include "qovi_ui/src/mobile/screen.hpp"

namespace mobile_test {

using qovi_ui::mobile::components::TextComponent;
using qovi_ui::mobile::screen::Screen;
using qovi_ui::mobile::screen::Section;

// A section with one text node, so that two sections with other text differ.
inline Section section(const std::string& id, const std::string& text = "body") {
  return Section{.id = id, .title = "title " + id}.component(TextComponent{.content = text});
}

inline Screen screen_of(std::vector<Section> sections) {
  return Screen{.id = "screen", .title = "Screen"}.with_sections(std::move(sections));
}

inline std::vector<std::string> ids(const Screen& s) {
  std::vector<std::string> out;
  for (const Section& sec : s.sections) out.push_back(sec.id);
  return out;
}

}  // namespace mobile_test
