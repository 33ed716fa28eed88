#pragma once
// A text matched whole against a POSIX extended regular expression on every platform:
// GoogleTest's own MatchesRegex falls back to a simple syntax without character classes or
// groups where the system has no POSIX regex (Windows).

#include <gmock/gmock.h>

#include <regex>
#include <string>

namespace qovi_test {

MATCHER_P(FullyMatchesExtended, pattern, "matches the extended regular expression " + std::string(pattern)) {
  return std::regex_match(std::string(arg), std::regex(std::string(pattern), std::regex::extended));
}

}  // namespace qovi_test
