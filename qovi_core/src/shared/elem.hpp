// The runtime attribute writer: attributes whose names are only known at run time.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <span>

#include "qovi_core/src/shared/attr.hpp"
#include "qovi_core/src/shared/escape.hpp"
#include "qovi_core/src/web/context.hpp"

namespace qovi_core::shared {

[[noreturn]] inline void invalid_attribute(std::string_view why) {
  std::fprintf(stderr, "invalid attribute passed to writer: %.*s\n", static_cast<int>(why.size()), why.data());
  std::abort();
}

// Writes each attribute in order. A URL attribute whose value has a script scheme is
// written with an empty value. An invalid data name is a programming error and stops.
template <class W>
void write_attrs(std::span<const Attr> attrs, web::WebContext<W>& cx) {
  W& w = cx.writer;
  for (const Attr& a : attrs) {
    if (auto err = a.validate()) invalid_attribute(*err);
    switch (a.kind) {
      case Attr::Kind::Known: {
        const auto code = static_cast<std::uint8_t>(a.name);
        w.extend_static(kAttrPrefix[code]);
        if (!(is_url_attr(a.name) && has_dangerous_url_scheme(a.value))) escape_attr_value(a.value, w);
        w.push('"');
        break;
      }
      case Attr::Kind::Bool:
        if (!a.present) break;
        w.extend_static(kAttrSpaced[static_cast<std::uint8_t>(a.name)]);
        if (!cx.bare_bool_attrs) w.extend_static("=\"\"");
        break;
      case Attr::Kind::Data:
        w.push(' ');
        w.extend(a.data_name);
        w.extend_static("=\"");
        escape_attr_value(a.value, w);
        w.push('"');
        break;
    }
  }
}

}  // namespace qovi_core::shared
