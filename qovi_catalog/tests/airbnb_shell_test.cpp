/*
 * Renders the showcase shell's footer into an empty byte buffer and checks success and an exact
 * 2022-byte length.
 */
#include <gtest/gtest.h>

#include "qovi_catalog/src/pages/showcase/airbnb/shell.hpp"
#include "qovi_core/src/shared/write_buf.hpp"

namespace airbnb = qovi_catalog::pages::showcase::airbnb;
using qovi_core::shared::ByteBuf;
using qovi_core::web::EscapeContext;

TEST(AirbnbFooter, IsOneChunkOf2022Bytes) {
  ByteBuf out;
  ASSERT_TRUE(airbnb::render_footer(out).ok());
  EXPECT_EQ(out.size(), 2022u);
}
