// Test support: the names a catalog test reads its pages with (the matchers, the render into
// text, the escape settings, counting and collecting matches), brought in with one
// `using namespace qovi_catalog_test::page_test;`.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "qovi_catalog/tests/support/matches.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace qovi_catalog_test::page_test {

using qovi_catalog_test::all_matches;
using qovi_core::web::EscapeContext;
using qovi_test::count, qovi_test::html;
using ::testing::ElementsAre, ::testing::ElementsAreArray, ::testing::EndsWith, ::testing::HasSubstr, ::testing::Not,
    ::testing::StartsWith;

}  // namespace qovi_catalog_test::page_test
