// The matchers the playground tests read replies and output with, in the tests' own namespace.
#pragma once

#include <gmock/gmock.h>

namespace qovi_demo::playground::testing {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;
using ::testing::StartsWith;

}  // namespace qovi_demo::playground::testing
