// The names most render tests use, in one line: `using namespace qovi_test::names;` brings
// in `html`, the render result, the escape setting and gmock's text matchers.
#pragma once

#include <gmock/gmock.h>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_core/tests/support/html.hpp"

namespace qovi_test::names {

using qovi_core::RenderResult, qovi_core::web::EscapeContext, qovi_test::html;
using ::testing::ElementsAre, ::testing::EndsWith, ::testing::HasSubstr, ::testing::Not, ::testing::StartsWith;

}  // namespace qovi_test::names
