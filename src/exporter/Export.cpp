/*
 * Writes packed tables to disk and converts table files to JSON. Both exports pass each file to
 * writeWhole, which fills a draft beside the target and then renames it into place. exportTables
 * holds all packed bytes in memory before it touches the folder, while exportJson opens and
 * converts one table at a time, so files finished before a failure stay.
 */
#include "exporter/Export.h"

#include <fstream>
#include <map>
#include <set>

#include <fmt/format.h>

#include "exporter/Json.h"

namespace exporter {
namespace {

namespace fs = std::filesystem;

void writeWhole(const fs::path& path, const std::function<void(std::ostream&)>& write) {
    const fs::path draft = path.string() + ".draft";
    try {
        std::ofstream out(draft, std::ios::binary);
        write(out);
        // Closing flushes the buffer, so a full disk may show in the stream state only afterwards.
        // The same check catches a draft that could not be opened.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + path.string());
        fs::rename(draft, path);
    } catch (...) {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing in place of the original
        // error.
        fs::remove(draft, ignored);
        throw;
    }
}

}  // namespace

void exportTables(std::span<const table::TableSource> sources, const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& [name, pack] : sources) {
        try {
            if (!table::isTableName(name)) throw table::TableError("that is not a table name");
            // On a duplicate, emplace keeps the first entry and returns false. An error thrown by
            // pack() reaches the same handler, which puts the table's name in front.
            if (!files.emplace(name, pack()).second) throw table::TableError("it is exported twice");
        } catch (const std::exception& fault) {
            throw table::TableError(fmt::format("table {}: {}", name, fault.what()));
        }
    }
    fs::create_directories(folder);
    for (const auto& file : files) {
        writeWhole(folder / (file.first + std::string(table::kTableExtension)),
                   [&](std::ostream& out) { out << file.second; });
    }
}

void exportJson(const fs::path& tableFolder, const fs::path& jsonFolder) {
    // Directory iteration has no specified order; the set sorts the paths, so tables are converted
    // in the same order on each run.
    std::set<fs::path> paths;
    for (const fs::path& path : fs::directory_iterator(tableFolder)) {
        if (path.extension() == table::kTableExtension) paths.insert(path);
    }
    fs::create_directories(jsonFolder);
    for (const fs::path& path : paths) {
        const auto file = table::TableFile::open(path);
        writeWhole(jsonFolder / (file.name() + ".json"), [&](std::ostream& out) { writeJson(out, file); });
    }
}

}  // namespace exporter
