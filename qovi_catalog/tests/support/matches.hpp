// Test support: the first capture group of every match of a regular expression, in order.
#pragma once

#include <regex>
#include <string>
#include <vector>

namespace qovi_catalog_test {

inline std::vector<std::string> all_matches(const std::string& s, const std::string& pattern) {
  std::vector<std::string> out;
  const std::regex re(pattern);
  for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it)
    out.push_back((*it)[1]);
  return out;
}

}  // namespace qovi_catalog_test
