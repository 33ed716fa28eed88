// The catalog's Chat page: a full assistant conversation, the three message roles, the
// typing indicator, the composer bar in both states and a support widget.
#pragma once

#include <string_view>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_catalog::pages::chat {

// The demo people of the conversations: the assistant, the user (shown by initials) and
// the support widget's customer (with the initial in their avatar).
inline constexpr std::string_view kAssistantName = "Iris";
inline constexpr std::string_view kUserInitials = "MR";
inline constexpr std::string_view kCustomerName = "Tomas";
inline constexpr std::string_view kCustomerInitial = "T";

// The page body: title, lead and the example sections, appended to the writer.
template <class W>
void content(qovi_core::web::WebContext<W>& cx);

// The whole page: the body in the catalog frame, with the page's own navigation item active.
qovi_core::shared::ByteBuf render();

extern template void content(qovi_core::web::WebContext<qovi_core::shared::ByteBuf>&);
extern template void content(qovi_core::web::WebContext<qovi_core::shared::PageWriter>&);

}  // namespace qovi_catalog::pages::chat
