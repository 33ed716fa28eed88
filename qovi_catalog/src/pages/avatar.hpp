// The catalog's Avatar page: a basic avatar, the six sizes, both shapes, the fallback
// cases, a stacked group and avatars with a status dot.
#pragma once

#include <string_view>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/avatar/avatar_samples.hpp"

namespace qovi_catalog::pages::avatar {

// The demo pictures and the demo user's initials (the component's samples hold them).
using qovi_ui::samples::avatar::kBrokenImage;
using qovi_ui::samples::avatar::kSecondImage;
using qovi_ui::samples::avatar::kThirdImage;
using qovi_ui::samples::avatar::kUserImage;
using qovi_ui::samples::avatar::kUserInitials;

// The page body: title, lead and the example sections, appended to the writer.
template <class W>
void content(qovi_core::web::WebContext<W>& cx);

// The whole page: the body in the catalog frame, with the page's own navigation item active.
qovi_core::shared::ByteBuf render();

extern template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
extern template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::avatar
