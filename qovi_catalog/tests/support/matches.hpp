// Test support: the first capture group of every match of a regular expression, in order.
#pragma once

#include <string>
#include <vector>

namespace qovi_catalog_test {

std::vector<std::string> all_matches(const std::string& s, const std::string& pattern);

}  // namespace qovi_catalog_test
