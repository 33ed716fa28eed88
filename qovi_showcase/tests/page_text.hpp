// The page text helpers under the short name some showcase tests use; they are defined
// once, in qovi_core/tests/support/text.hpp.
#pragma once

#include "qovi_core/tests/support/text.hpp"

namespace page_text {
using qovi_test::body_of;
using qovi_test::count;
using qovi_test::lines_of;
using qovi_test::values_between;
}  // namespace page_text
