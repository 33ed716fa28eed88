// Writes a dropdown menu and a menubar with every kind of row, for the HTML check.
#include <cstdio>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/tests/support/menu_sample.hpp"

int main() {
  qovi_core::shared::ByteBuf buf;
  qovi_core::web::WebContext<qovi_core::shared::ByteBuf> cx(buf);
  if (!menu_sample::dropdown(cx).ok() || !menu_sample::menubar(cx).ok()) return 1;
  std::fwrite(buf.view().data(), 1, buf.view().size(), stdout);
  return 0;
}
