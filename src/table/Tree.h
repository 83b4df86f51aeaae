#pragma once

#include <string>
#include <string_view>

#include "table/Value.h"

// The body of a hand-written table's file: one value, written depth first (docs/table-format.md).
namespace table {

std::string packTree(const Value& root);

/// Throws TableError if `body` is not one well-formed value. Allocates nothing.
void checkTree(std::string_view body);

Value unpackTree(std::string_view body);

}  // namespace table
