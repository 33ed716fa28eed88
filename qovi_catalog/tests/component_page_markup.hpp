// Test support for the catalog's component pages: the elements of a page body taken
// apart, and the pages' inline icons written out in full.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"
#include "qovi_ui/src/components/button/button.hpp"

namespace component_page {

// Every element that starts with `open` (for instance "<button"), from its start up to
// the first `close` after it, in document order. The elements must not nest.
inline std::vector<std::string> elements(std::string_view page, std::string_view open, std::string_view close) {
  std::vector<std::string> out;
  for (std::size_t at = page.find(open); at != std::string_view::npos; at = page.find(open, at + 1)) {
    const std::size_t end = page.find(close, at);
    if (end == std::string_view::npos) break;
    out.emplace_back(page.substr(at, end + close.size() - at));
  }
  return out;
}

// The start tag of every element that starts with `open`.
inline std::vector<std::string> start_tags(std::string_view page, std::string_view open) {
  return elements(page, open, ">");
}

// The section titles of a page body, in order.
inline std::vector<std::string> section_titles(std::string_view page) {
  return qovi_test::values_between(page,
                                   R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">)",
                                   "</h2>");
}

// An inline icon: the svg opening at `size` pixels, the shapes, the closing tag.
inline std::string icon(std::string_view shapes, int size = 16) {
  const std::string px = std::to_string(size);
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + px + R"(" height=")" + px +
         R"(" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)" +
         std::string(shapes) + "</svg>";
}

inline constexpr std::string_view kBoldShapes =
    R"(<path d="M6 4h8a4 4 0 0 1 4 4 4 4 0 0 1-4 4H6z"/><path d="M6 12h9a4 4 0 0 1 4 4 4 4 0 0 1-4 4H6z"/>)";
inline constexpr std::string_view kItalicShapes =
    R"(<line x1="19" x2="10" y1="4" y2="4"/><line x1="14" x2="5" y1="20" y2="20"/><line x1="15" x2="9" y1="4" y2="20"/>)";
inline constexpr std::string_view kUnderlineShapes =
    R"(<path d="M6 4v6a6 6 0 0 0 12 0V4"/><line x1="4" x2="20" y1="20" y2="20"/>)";

// A button as the component writes it, around the given markup (a label or an icon).
struct ButtonLook {
  qovi_ui::button::ButtonSize size = qovi_ui::button::ButtonSize::Md;
  qovi_ui::button::ButtonColor color = qovi_ui::button::ButtonColor::Primary;
  qovi_ui::button::ButtonVariant variant = qovi_ui::button::ButtonVariant::Solid;
};
inline std::string button(ButtonLook look, std::string_view content) {
  auto children = [content](auto& cx) { cx.chunk(content); };
  return qovi_test::html(qovi_ui::button::Button<decltype(children)>{.size = look.size,
                                                                     .color = look.color,
                                                                     .variant = look.variant,
                                                                     .children = children});
}
// The two looks the overlay pages' own buttons take.
inline constexpr ButtonLook kSolidPrimary{};
inline constexpr ButtonLook kOutlinePrimary{.variant = qovi_ui::button::ButtonVariant::Outline};

// The opening of every page body, and of every section with an explanation.
inline std::string body_start(std::string_view title, std::string_view description) {
  return R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">)" + std::string(title) +
         R"(</h1><p class="text-lg text-muted-foreground mb-8">)" + std::string(description) + "</p>";
}
// A keyboard notes section from its sentence to the end of the page: the sentence, then a
// card listing each key with what it does.
struct KeyNote {
  std::string_view keys, action;
};
inline std::string key_notes(std::string_view sentence, std::initializer_list<KeyNote> notes) {
  std::string out =
      R"(<p class="text-muted-foreground mb-4">)" + std::string(sentence) +
      R"(</p><div class="bg-card border border-border rounded-lg p-6"><ul class="list-disc list-inside space-y-2 text-sm text-muted-foreground">)";
  for (const KeyNote& note : notes)
    out += R"(<li><code class="bg-muted px-1 rounded">)" + std::string(note.keys) + "</code> - " +
           std::string(note.action) + "</li>";
  return out + "</ul></div></section></div>";
}

inline std::string section_start(std::string_view title, std::string_view explanation) {
  return R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">)" + std::string(title) +
         R"(</h2><p class="text-muted-foreground mb-4">)" + std::string(explanation) + "</p>";
}

}  // namespace component_page
