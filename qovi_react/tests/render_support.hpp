// Test support: render into a fresh growable byte vector and hand back the bytes. Island
// ids count up from render to render, so these render once (`qovi_test::html_once`).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_core/tests/support/html.hpp"
#include "qovi_react/src/builder.hpp"

namespace qovi_react_test {

using Context = qovi_core::web::WebContext<qovi_core::shared::ByteBuf>;

// Runs `render` with a fresh context; expects success and the escape setting back at
// Text afterwards, and returns what was written.
template <class F>
std::string rendered(const F& render) {
  return qovi_test::html_once(render);
}

inline std::string render_island(qovi_react::builder::Island island) {
  return rendered([&island](Context& cx) { return std::move(island).render(cx); });
}

}  // namespace qovi_react_test
