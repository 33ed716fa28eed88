// Showcase test support: the names the tests read pages with (the matchers, the writers and
// the context, the render into text and counting), brought in with one
// `using namespace qovi_showcase_test;`, and a check that both page writers agree.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_core/tests/support/text.hpp"

namespace qovi_showcase_test {

using qovi_core::shared::ByteBuf, qovi_core::shared::ChainedBumpWriter, qovi_core::shared::PageWriter;
using qovi_core::web::EscapeContext, qovi_core::web::WebContext;
using qovi_test::count, qovi_test::html;
using ::testing::EndsWith, ::testing::HasSubstr, ::testing::Not, ::testing::StartsWith;

// Renders `data` with `render_into` into a byte buffer and into a chained page writer, expects
// the same bytes from both, and returns them.
template <class RenderInto, class Data>
std::string expect_writers_agree(RenderInto render_into, const Data& data) {
  ByteBuf vec;
  render_into(vec, data);
  PageWriter chained;
  render_into(chained, data);
  EXPECT_EQ(std::move(chained).into_string().view(), vec.view());
  return vec.str();
}

}  // namespace qovi_showcase_test
