// Helpers shared by the JSON reader tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qovi_demo/src/json_types/json_types.hpp"

namespace qovi_demo::json_types::testing {

// A text and what reading it must give ("ok" or the error as shown).
struct Case {
  std::string input;
  std::string expected;
};

// "ok" for a text that reads, else the error as shown: message, line and column.
template <class T>
std::string outcome(std::string_view text) {
  auto result = from_json<T>(text);
  return result.ok() ? std::string("ok") : result.error().to_string();
}

// Reads each case's text as T and checks the outcome; `what` names the table in failures.
template <class T>
void expect_outcomes(std::string_view what, const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(outcome<T>(c.input), c.expected) << what << ": " << c.input;
}

}  // namespace qovi_demo::json_types::testing
