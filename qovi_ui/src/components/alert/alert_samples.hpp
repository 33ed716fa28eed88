// The alert's sample.
#pragma once

#include "qovi_ui/src/components/alert/alert.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::alert {

using namespace qovi_ui::alert;
using qovi_ui::Seq;

// An alert of each variant with a hostile title and description.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  for (auto variant : {AlertVariant::Default, AlertVariant::Destructive})
    QOVI_TRY((Alert<Seq<AlertTitle, AlertDescription>>{.children = Seq{AlertTitle{.children = kHostileMarkup},
                                                                       AlertDescription{.children = kHostileMarkup}},
                                                       .variant = variant}
                  .render(cx)));
  return {};
}

QOVI_UI_SAMPLES(hostile);

}  // namespace qovi_ui::samples::alert
