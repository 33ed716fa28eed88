// Writes every action and toggle component with its flags set, for the HTML check.
#include <cstdio>

#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/tests/support_action_samples.hpp"

int main() {
  qovi_core::shared::ByteBuf buf;
  qovi_core::web::WebContext<qovi_core::shared::ByteBuf> cx(buf);
  if (!action_samples::write_all(cx).ok()) return 1;
  std::fwrite(buf.view().data(), 1, buf.view().size(), stdout);
  return 0;
}
