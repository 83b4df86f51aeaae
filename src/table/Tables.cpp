/*
 * Resolves a table name to an opened file. `entry` answers from the cache; on a miss
 * `openFirstUndamaged` checks the name, asks the locator for paths and tries them in order. The
 * result is stored only after it has opened, so a failure is tried afresh on the next call.
 */
#include "table/Tables.h"

#include <algorithm>

namespace table {

bool isTableName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

Tables::Tables(Locator locate, FaultHandler onDamagedFile)
    : locate_(std::move(locate)), onDamagedFile_(std::move(onDamagedFile)) {}

// `onDamagedFile_` stays empty: with a single path, the loop that calls it never runs.
Tables::Tables(const std::string& folder)
    : locate_([folder](const std::string& fileName) { return std::vector{folder + "/" + fileName}; }) {}

const TableFile& Tables::open(std::string_view name) const {
    return entry(name).file;
}

Tables::Entry& Tables::entry(std::string_view name) const {
    if (const auto known = entries_.find(name); known != entries_.end()) return known->second;
    return entries_.emplace(name, Entry{openFirstUndamaged(std::string(name))}).first->second;
}

TableFile Tables::openFirstUndamaged(const std::string& name) const {
    if (!isTableName(name)) throw TableError("\"" + name + "\" is not a table name");
    const std::string fileName = name + std::string(kTableExtension);
    const std::vector<std::string> paths = locate_(fileName);
    if (paths.empty()) throw TableError("table " + name + ": the file " + fileName + " is missing");

    // Stops before the last path, whose error goes to the caller: of three paths, only the first
    // two can be passed over.
    for (std::size_t i = 0; i + 1 < paths.size(); ++i) {
        try {
            return TableFile::open(paths[i]);
        } catch (const TableError&) {
            onDamagedFile_(std::current_exception());
        }
    }
    return TableFile::open(paths.back());
}

}  // namespace table
