// The Markdown rendition of the home page: title, description, the three modes and one
// entry per built-in listing with a link to the listing page.
#pragma once

#include "qovi_core/src/shared/byte_buf.hpp"

namespace qovi_catalog::pages::showcase::airbnb::home {

qovi_core::shared::ByteBuf render_md();

}  // namespace qovi_catalog::pages::showcase::airbnb::home
