// Test support: counting, slicing and splitting rendered text.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qovi_test {

// How many times `needle` occurs in `hay`, without overlaps (counting resumes after each
// occurrence). `needle` must not be empty.
inline std::size_t count(std::string_view hay, std::string_view needle) {
  std::size_t n = 0;
  for (std::size_t at = hay.find(needle); at != std::string_view::npos; at = hay.find(needle, at + needle.size())) ++n;
  return n;
}

// Every value that stands between `prefix` and the next `suffix` and holds no markup, in order.
inline std::vector<std::string> values_between(std::string_view text, std::string_view prefix, std::string_view suffix) {
  std::vector<std::string> out;
  for (std::size_t at = text.find(prefix); at != std::string_view::npos; at = text.find(prefix, at + 1)) {
    std::size_t start = at + prefix.size();
    std::size_t end = text.find(suffix, start);
    if (end == std::string_view::npos) break;
    std::string_view value = text.substr(start, end - start);
    if (value.find('<') == std::string_view::npos) out.emplace_back(value);
  }
  return out;
}

// The markup from the body tag on, so that counts are not thrown off by the head's stylesheet.
inline std::string body_of(std::string_view page) {
  std::size_t at = page.find("<body");
  EXPECT_NE(at, std::string_view::npos) << "no body tag";
  return at == std::string_view::npos ? std::string() : std::string(page.substr(at));
}

// The lines of `text`; after a final line feed comes one empty line.
inline std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl = text.find('\n'); nl != std::string_view::npos; nl = text.find('\n', start)) {
    lines.emplace_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace qovi_test
