// The month calendar component: one render over any writer type that works out the
// month, then writes the root, one of the two headers, the weekday row and the grid.
#pragma once

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/render/traits.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/shared/write_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/calendar/calendar_props.hpp"
#include "qovi_ui/src/components/calendar/grid.hpp"
#include "qovi_ui/src/components/calendar/month_model.hpp"

namespace qovi_ui::components::calendar::calendar {

template <class W>
qovi_core::RenderResult Calendar::render(qovi_core::web::WebContext<W>& cx) const {
  const CalendarMonth m = compute_month(*this);
  const YearText year_text(year);
  render::root(*this, m, year_text.view(), cx);
  return {};
}

static_assert(qovi_core::render::WebRender<const Calendar&, qovi_core::shared::ByteBuf>);
static_assert(qovi_core::render::WebRender<const Calendar&, qovi_core::shared::PageWriter>);

}  // namespace qovi_ui::components::calendar::calendar
