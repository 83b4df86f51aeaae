#pragma once

#include <string_view>
#include <vector>

#include "table/TableFile.h"

namespace rules {

/// What a table's constant says of the table's file.
struct CatalogEntry {
    std::string_view name;
    table::Shape shape{};
    /// Empty for a hand-written table.
    std::string_view workbook;
    /// The field in which a sheet repeats its key; empty if there is none.
    std::string_view keyField;
};

/// Every table that the client reads, ascending by name, each as its constant declares it.
std::vector<CatalogEntry> catalog();

/// The names of `catalog()`, in its order. The client opens these tables at start-up.
std::vector<std::string_view> tableNames();

}  // namespace rules
