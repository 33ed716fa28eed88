#include "qovi_ir/src/stmt.hpp"

#include "qovi_ir/src/debug.hpp"

namespace qovi_ir::stmt {

QOVI_IR_OUT_OF_LINE_DEFINITIONS(Pattern)
QOVI_IR_OUT_OF_LINE_DEFINITIONS(Stmt)

void write_debug(const Stmt& s, std::string& out) {
  std::visit([&](const auto& v) { debug::write_record(v, out); }, s.node);
}

void write_debug(const Pattern& p, std::string& out) {
  std::visit([&](const auto& v) { debug::write_record(v, out); }, p.node);
}

}  // namespace qovi_ir::stmt
