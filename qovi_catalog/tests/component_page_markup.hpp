// Test support for the catalog's component pages: the elements of a page body taken
// apart, and the pages' inline icons written out in full.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "qovi_core/tests/support/text.hpp"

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
  return qovi_test::values_between(page, R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">)",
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

// The button's class texts that the pages use.
inline constexpr std::string_view kButtonBase =
    "inline-flex items-center justify-center gap-2 whitespace-nowrap text-sm font-medium transition-all cursor-pointer disabled:pointer-events-none disabled:opacity-50 [&_svg]:pointer-events-none [&_svg:not([class*='size-'])]:size-4 shrink-0 [&_svg]:shrink-0 outline-none focus-visible:border-ring focus-visible:ring-ring/50 focus-visible:ring-[3px] aria-invalid:ring-destructive/20 dark:aria-invalid:ring-destructive/40 aria-invalid:border-destructive";
inline constexpr std::string_view kButtonSm = "h-8 gap-1.5 px-3 has-[>svg]:px-2.5";
inline constexpr std::string_view kButtonMd = "h-9 px-4 py-2 has-[>svg]:px-3";
inline constexpr std::string_view kButtonLg = "h-10 px-6 has-[>svg]:px-4";
inline constexpr std::string_view kButtonIcon = "size-9";
inline constexpr std::string_view kSolidPrimary = "bg-primary text-primary-foreground hover:bg-primary/90";
inline constexpr std::string_view kSolidSecondary = "bg-secondary text-secondary-foreground hover:bg-secondary/80";
inline constexpr std::string_view kOutlinePrimary =
    "border border-primary bg-background text-primary shadow-xs hover:bg-primary/10 dark:bg-transparent dark:hover:bg-primary/20";

// A button as the component writes it with no id, flags or hooks.
inline std::string button(std::string_view size, std::string_view radius, std::string_view colour,
                          std::string_view content) {
  return R"(<button type="button" class=")" + std::string(kButtonBase) + ' ' + std::string(size) + ' ' +
         std::string(radius) + ' ' + std::string(colour) + R"(">)" + std::string(content) + "</button>";
}

// The opening of every page body, and of every section with an explanation.
inline std::string body_start(std::string_view title, std::string_view description) {
  return R"(<div><h1 class="text-3xl font-bold text-foreground mb-2">)" + std::string(title) +
         R"(</h1><p class="text-lg text-muted-foreground mb-8">)" + std::string(description) + "</p>";
}
inline std::string section_start(std::string_view title, std::string_view explanation) {
  return R"(<section class="mb-12"><h2 class="text-lg font-semibold text-foreground mb-2">)" + std::string(title) +
         R"(</h2><p class="text-muted-foreground mb-4">)" + std::string(explanation) + "</p>";
}

}  // namespace component_page
