/*
 * Supplies the out-of-line members of Trigger by expanding its variant table, and prints a trigger
 * by visiting its node with the shared record writer.
 */
#include "qovi_ir/src/trigger.hpp"

#include "qovi_ir/src/debug.hpp"

namespace qovi_ir::trigger {

QOVI_IR_OUT_OF_LINE_DEFINITIONS(Trigger)
QOVI_IR_RECORD_CONSTRUCTOR(Trigger)
#define QOVI_IR_TRIGGER_FROM_RECORD(Name, ...) QOVI_IR_FROM_RECORD(Trigger, Name)
QOVI_IR_TRIGGER_VARIANTS(QOVI_IR_TRIGGER_FROM_RECORD)

void write_debug(const Trigger& t, std::string& out) {
  std::visit([&](const auto& v) { debug::write_record(v, out); }, t.node);
}

}  // namespace qovi_ir::trigger
