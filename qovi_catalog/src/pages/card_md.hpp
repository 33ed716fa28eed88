// The Markdown version of the card component's catalog page.
#pragma once

#include "qovi_core/src/shared/byte_buf.hpp"

namespace qovi_catalog::pages::card {

// Heading, description and the page's three example sections: the basic card with its two
// buttons, the three stat cards and the API key card with its badge.
qovi_core::shared::ByteBuf render_md();

}  // namespace qovi_catalog::pages::card
