// A component's named samples: each is one use of the component, written as a page would
// write it. A component's `<name>_samples.hpp` declares each sample, in the namespace
// qovi_ui::samples::<name>, as a render template over the writer, and lists them by name
// in `kSamples<W>` for any writer: `QOVI_UI_SAMPLES(a, b_c, long_)` names each sample after
// its function, with "-" for "_" and without a last "_", which only keeps a name off a
// keyword ("a", "b-c", "long"). A sample that is one instance of a template is defined in a
// line, `QOVI_UI_SAMPLE_OF(sm, sized<W, DialogSize::Sm>);` (a floating panel's samples at
// every place through `QOVI_UI_SAMPLES_AT_EVERY_PLACE`). A list whose names cannot be
// functions' (they start with a digit) is written out as `Sample<W>` pairs. The component's
// tests, the sample tool behind the HTML checks and the runtime's browser tests
// (qovi_ui/tests/samples_tool.cpp) and its catalog page render the same samples;
// qovi_ui/tests/all_samples.hpp lists every component's.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_ui::samples {

using qovi_core::RenderResult;
using qovi_core::web::WebContext;

// One named sample, rendered into a writer W.
template <class W>
struct Sample {
  std::string_view name;
  RenderResult (*render)(WebContext<W>&);
};

// The names of a sample list, as the list's function names are spelt in the source
// ("a, b_c, long_"), with "-" for "_"; `named` drops a name's last "-".
template <std::size_t L>
struct SampleNames {
  char text[L] = {};

  constexpr SampleNames(const char (&spelt)[L]) {
    for (std::size_t i = 0; i < L; ++i) text[i] = spelt[i] == '_' ? '-' : spelt[i];
  }

  // How many names: one more than the commas.
  constexpr std::size_t count() const {
    std::size_t n = 1;
    for (const char c : text) n += c == ',' ? 1 : 0;
    return n;
  }
};

// The samples `renders`, each named after its function: the names are `Names` split at
// its commas. The count comes from the names and not from the list: Clang takes a list of
// one function template's name for the array itself and finds no match.
template <class W, SampleNames Names, std::size_t N = Names.count()>
constexpr std::array<Sample<W>, N> named(const std::array<RenderResult (*)(WebContext<W>&), N>& renders) {
  std::array<Sample<W>, N> out{};
  // Indexes only: the names live in a template parameter object, and pointer searches over it
  // are not constant expressions under the sanitizers' null checks.
  constexpr std::size_t kLength = sizeof(Names.text) - 1;
  std::size_t start = 0;
  for (std::size_t i = 0; i < N; ++i) {
    std::size_t end = start;
    while (end < kLength && Names.text[end] != ',') ++end;
    std::size_t first = start, last = end;
    while (first < last && Names.text[first] == ' ') ++first;
    while (last > first && Names.text[last - 1] == ' ') --last;
    if (last > first && Names.text[last - 1] == '-') --last;  // was a "_" that kept it off a keyword
    out[i] = Sample<W>{std::string_view(Names.text + first, last - first), renders[i]};
    start = end < kLength ? end + 1 : kLength;
  }
  return out;
}

// A component's samples under the component's name (its folder's name).
template <class W>
struct SampleSet {
  std::string_view component;
  std::span<const Sample<W>> samples;
};

// Caller texts that try to leave an attribute value and an element, and that open
// elements of their own: what every escape must hold.
inline constexpr std::string_view kHostile = R"(x" onmouseover='alert(1)' ></div><script>alert(2)</script>&)";
inline constexpr std::string_view kHostileMarkup = R"(x"><script>alert('1')</script><b a='&')";

// Fixed markup (an inline icon, a slide's face) as a component's child, copied as it stands.
struct Markup {
  std::string_view bytes{};

  template <class W>
  RenderResult render(WebContext<W>& cx) const {
    cx.chunk(bytes);
    return {};
  }
};

// A component's child that is either a text (escaped as the context says) or fixed markup
// (an icon, rich content) copied as it stands.
struct Child {
  std::string_view bytes{};
  bool markup = false;

  template <class W>
  RenderResult render(WebContext<W>& cx) const {
    if (markup)
      cx.chunk(bytes);
    else
      cx.text(bytes);
    return {};
  }
};

constexpr Child text(std::string_view s) { return {s, false}; }
constexpr Child markup(std::string_view s) { return {s, true}; }

}  // namespace qovi_ui::samples

// Lists the sample functions named, each under its function's name with "-" for "_" and
// without a last "_", as the component's `kSamples<W>`.
#define QOVI_UI_SAMPLES(...) \
  template <class W> \
  inline constexpr auto kSamples = ::qovi_ui::samples::named<W, #__VA_ARGS__>({__VA_ARGS__})

// Defines the sample `name` as an instance of a sample template over the writer W, called
// with the context: `QOVI_UI_SAMPLE_OF(sm, sized<W, DialogSize::Sm>);`. (The declaration
// that ends it takes the semicolon.)
#define QOVI_UI_SAMPLE_OF(name, ...) \
  template <class W> \
  ::qovi_core::RenderResult name(::qovi_core::web::WebContext<W>& cx) { \
    return __VA_ARGS__(cx); \
  } \
  template <class W> \
  ::qovi_core::RenderResult name(::qovi_core::web::WebContext<W>& cx)

// Defines a sample for every side and alignment of a floating panel, `top_center`,
// `top_start` ... `right_end`, each `placed<W, Side::Top, Align::Center>` and so on, where
// `placed` is the component's sample template; the component's list names those it shows.
#define QOVI_UI_SAMPLES_AT_EVERY_PLACE(placed, Side, Align) \
  QOVI_UI_SAMPLE_OF(top_center, placed<W, Side::Top, Align::Center>); \
  QOVI_UI_SAMPLE_OF(top_start, placed<W, Side::Top, Align::Start>); \
  QOVI_UI_SAMPLE_OF(top_end, placed<W, Side::Top, Align::End>); \
  QOVI_UI_SAMPLE_OF(bottom_center, placed<W, Side::Bottom, Align::Center>); \
  QOVI_UI_SAMPLE_OF(bottom_start, placed<W, Side::Bottom, Align::Start>); \
  QOVI_UI_SAMPLE_OF(bottom_end, placed<W, Side::Bottom, Align::End>); \
  QOVI_UI_SAMPLE_OF(left_center, placed<W, Side::Left, Align::Center>); \
  QOVI_UI_SAMPLE_OF(left_start, placed<W, Side::Left, Align::Start>); \
  QOVI_UI_SAMPLE_OF(left_end, placed<W, Side::Left, Align::End>); \
  QOVI_UI_SAMPLE_OF(right_center, placed<W, Side::Right, Align::Center>); \
  QOVI_UI_SAMPLE_OF(right_start, placed<W, Side::Right, Align::Start>); \
  QOVI_UI_SAMPLE_OF(right_end, placed<W, Side::Right, Align::End>)
