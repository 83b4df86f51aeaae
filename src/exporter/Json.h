#pragma once

#include <iosfwd>

#include "table/TableFile.h"

namespace exporter {

/// Writes a table in its stored form, one record a line so that a change of content reads well as a diff.
/// A map is an object, a list or a group is an array, and a single-record group is the record itself.
void writeJson(std::ostream& out, const table::TableFile& file);

}  // namespace exporter
