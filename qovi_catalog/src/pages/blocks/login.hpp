// The "Login" block ("/blocks/login"): a one-column card with e-mail and password, remember
// me, a sign-in button and two social sign-in buttons.
#pragma once

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::blocks::login {

// The page body: heading, description and the block in its preview frame. Fixed values
// only; the form posts nowhere and every link is a placeholder ("##").
template <class W>
void content(qovi_core::web::WebContext<W>& cx);

// The whole page.
qovi_core::shared::ByteBuf render();

extern template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
extern template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::blocks::login
