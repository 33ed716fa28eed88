// The card's sample.
#pragma once

#include "qovi_ui/src/components/card/card.hpp"
#include "qovi_ui/src/components/samples.hpp"

namespace qovi_ui::samples::card {

using namespace qovi_ui::card;
using qovi_ui::Seq;

// A card with a header (title and description), content and an empty footer, hostile
// texts in each.
template <class W>
RenderResult hostile(WebContext<W>& cx) {
  using Header = CardHeader<Seq<CardTitle, CardDescription>>;
  return Card<Seq<Header, CardContent<>, CardFooter<>>>{
      .class_ = "w-96",
      .children =
          Seq{Header{.children = Seq{CardTitle{.children = kHostileMarkup}, CardDescription{.children = kHostileMarkup}}},
              CardContent<>{.children = kHostileMarkup}, CardFooter<>{}}}
      .render(cx);
}

QOVI_UI_SAMPLES(hostile);

}  // namespace qovi_ui::samples::card
