// The catalog's Avatar page: a basic avatar, the six sizes, both shapes, the fallback
// cases, a stacked group and avatars with a status dot.
#pragma once

#include <string_view>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::avatar {

// The demo pictures: the demo user's and two further accounts' on a public avatar host,
// and one on a host that can never resolve (the reserved ".invalid" top-level domain), so
// that the browser always fails to load it and shows the fallback.
inline constexpr std::string_view kUserImage = "https://github.com/pelrix.png";
inline constexpr std::string_view kSecondImage = "https://github.com/vercel.png";
inline constexpr std::string_view kThirdImage = "https://github.com/github.png";
inline constexpr std::string_view kBrokenImage = "https://broken-avatar.invalid/avatar.png";

// The demo user's initials, in every avatar that shows them.
inline constexpr std::string_view kUserInitials = "PX";

// The page body: title, lead and the example sections, appended to the writer.
template <class W>
void content(qovi_core::web::WebContext<W>& cx);

// The whole page: the body in the catalog frame, with the page's own navigation item active.
qovi_core::shared::ByteBuf render();

extern template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
extern template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::avatar
