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

}  // namespace picker_markup
