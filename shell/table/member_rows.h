// Script families told once with a table: each member class is a thin named class and its
// differences are one row of the family's table, found by the member's class name (the row's
// `script`). A class with no row is a fault naming the table and the class.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/script.h"

namespace rows {

// The row whose `script` is `className`, or nullptr.
template <class Row>
const Row* Find(const std::vector<Row>& table, const std::string& className) {
  auto it = std::find_if(table.begin(), table.end(), [&](const Row& r) { return className == r.script; });
  return it == table.end() ? nullptr : &*it;
}

// The row of `script`'s class; a fault naming `tableName` when there is none.
template <class Row>
const Row& Of(const std::vector<Row>& table, const cp::Script& script, const char* tableName) {
  if (const Row* r = Find(table, script.ClassName())) return *r;
  throw cp::ScriptFault(std::string("no ") + tableName + " table row for " + script.ClassName());
}

}  // namespace rows
