/*
 * Runs a regular expression over the text and collects group one of each match, leaving an empty
 * string where that group took no part.
 */
#include "qovi_catalog/tests/support/matches.hpp"

#include <regex>

namespace qovi_catalog_test {

std::vector<std::string> all_matches(const std::string& s, const std::string& pattern) {
  std::vector<std::string> out;
  // The iterators keep a pointer to this object, so it must outlive the loop.
  const std::regex re(pattern);
  for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it)
    out.push_back((*it)[1]);
  return out;
}

}  // namespace qovi_catalog_test
