// Writes every disclosure and navigation component, nested as pages nest them, for the
// HTML check.
#include <cstdio>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/tests/support/disclosure_sample.hpp"

int main() {
  namespace s = disclosure_sample;
  qovi_core::shared::ByteBuf buf;
  s::Cx cx(buf);
  for (auto section : {s::accordion, s::css_accordion, s::tabs, s::collapsible, s::breadcrumb, s::sidebar, s::carousel,
                       s::resizable, s::scroll_area})
    if (!section(cx).ok()) return 1;
  std::fwrite(buf.view().data(), 1, buf.view().size(), stdout);
  return 0;
}
