/*
 * Defines the members that the header's macros declare for patterns and statements, and writes
 * both as debug text from the variant currently held.
 */
#include "qovi_ir/src/stmt.hpp"

#include "qovi_ir/src/debug.hpp"

namespace qovi_ir::stmt {

// The FROM_RECORD macros take only the name from each table row, so a row added to a table is
// covered here too.
QOVI_IR_OUT_OF_LINE_DEFINITIONS(Pattern)
QOVI_IR_RECORD_CONSTRUCTOR(Pattern)
#define QOVI_IR_PATTERN_FROM_RECORD(Name, ...) QOVI_IR_FROM_RECORD(Pattern, Name)
QOVI_IR_PATTERN_VARIANTS(QOVI_IR_PATTERN_FROM_RECORD)
QOVI_IR_OUT_OF_LINE_DEFINITIONS(Stmt)
QOVI_IR_RECORD_CONSTRUCTOR(Stmt)
#define QOVI_IR_STMT_FROM_RECORD(Name, ...) QOVI_IR_FROM_RECORD(Stmt, Name)
QOVI_IR_STMT_VARIANTS(QOVI_IR_STMT_FROM_RECORD)

void write_debug(const Stmt& s, std::string& out) {
  std::visit([&](const auto& v) { debug::write_record(v, out); }, s.node);
}

void write_debug(const Pattern& p, std::string& out) {
  std::visit([&](const auto& v) { debug::write_record(v, out); }, p.node);
}

}  // namespace qovi_ir::stmt
