// The matchers the playground tests read replies and output with, in the tests' own namespace.
#pragma once

#include <gmock/gmock.h>

namespace qovi_demo::playground::testing {

using ::testing::ElementsAre, ::testing::EndsWith, ::testing::HasSubstr, ::testing::MatchesRegex, ::testing::Not,
    ::testing::StartsWith;

}  // namespace qovi_demo::playground::testing
