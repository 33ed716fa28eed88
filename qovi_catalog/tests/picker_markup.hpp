// Test support for the picker pages: cutting a page body into its pickers and the page's
// own markup around them. A picker is a `div` root; its end is the `</div>` that balances
// the `<div`s opened inside it (the pickers' inline scripts hold no such text).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace picker_markup {

// Where the element opened at `at` ends: just after the `</div>` that balances its `<div`s.
inline std::size_t div_end(std::string_view body, std::size_t at) {
  std::size_t depth = 0;
  for (std::size_t i = at; i < body.size(); ++i) {
    if (body.compare(i, 4, "<div") == 0) ++depth;
    if (body.compare(i, 6, "</div>") == 0 && --depth == 0) return i + 6;
  }
  ADD_FAILURE() << "unbalanced div at " << at;
  return body.size();
}

// The markup of each element that opens with `root`, in order.
inline std::vector<std::string> pickers_of(std::string_view body, std::string_view root) {
  std::vector<std::string> out;
  for (std::size_t at = body.find(root); at != std::string_view::npos; at = body.find(root, at + 1))
    out.emplace_back(body.substr(at, div_end(body, at) - at));
  return out;
}

// The body with each element that opens with `root` replaced by "[picker]".
inline std::string frame_of(std::string_view body, std::string_view root) {
  std::string frame;
  std::size_t from = 0;
  for (std::size_t at = body.find(root); at != std::string_view::npos; at = body.find(root, from)) {
    frame.append(body.substr(from, at - from)).append("[picker]");
    from = div_end(body, at);
  }
  return frame.append(body.substr(from));
}

// The picker pages' own frame, with each picker as "[picker]": the title and description,
inline std::string title(std::string_view title, std::string_view description) {
  return R"(<div><h1 class="mb-2 text-3xl font-bold text-foreground">)" + std::string(title) +
         R"(</h1><p class="mb-8 text-lg text-muted-foreground">)" + std::string(description) + "</p>";
}

// a section's heading and sentence,
inline std::string section(std::string_view title, std::string_view sentence) {
  return R"(<section class="mb-12"><h2 class="mb-2 text-lg font-semibold text-foreground">)" + std::string(title) +
         R"(</h2><p class="mb-4 text-muted-foreground">)" + std::string(sentence);
}

// the card of a section with one picker,
inline constexpr std::string_view kCard =
    R"(</p><div class="flex items-start gap-6 rounded-lg border border-border bg-card p-6">[picker]</div></section>)";

// and the last card, two labelled pickers side by side, closing the page.
inline std::string pair_card(std::string_view first_label, std::string_view second_label) {
  const auto labelled = [](std::string_view label) {
    return R"(<div class="space-y-2"><label class="text-sm font-medium text-foreground">)" + std::string(label) +
           "</label>[picker]</div>";
  };
  return R"(</p><div class="flex flex-wrap items-start gap-6 rounded-lg border border-border bg-card p-6">)" +
         labelled(first_label) + labelled(second_label) + "</div></section></div>";
}

}  // namespace picker_markup
