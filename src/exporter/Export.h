#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "table/Sheets.h"

namespace exporter {

/// Writes `folder`/<Name>.tbl for every source. All tables are packed before the first is written, and each
/// file appears whole or not at all. Throws an error that names the table at fault.
void exportTables(std::span<const table::TableSource> sources, const std::filesystem::path& folder);

/// Reads every table file of `tableFolder` as the client does, and writes `jsonFolder`/<Name>.json.
void exportJson(const std::filesystem::path& tableFolder, const std::filesystem::path& jsonFolder);

}  // namespace exporter
