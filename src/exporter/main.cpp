/*
 * Command line of the exporter, where the count and form of the arguments choose between help,
 * table export and JSON export. The exit status is 0 on success, 1 if an export throws and 2 if
 * the arguments fit no form.
 */
#include <csignal>
#include <iostream>
#include <string_view>
#include <vector>

#include "common/Export.h"
#include "exporter/Export.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: export_tables DIR                        write every table to DIR/<Name>.tbl\n"
    "       export_tables --json TABLE_DIR JSON_DIR  write the tables of TABLE_DIR as JSON\n";

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGXFSZ, SIG_IGN);  // A file-size limit is then a failed write, which is cleaned up.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    try {
        // A lone argument that begins with a dash and is not --help falls through to the usage
        // error, so a mistyped option does not become an output folder.
        if (arguments.size() == 1 && arguments[0] == "--help") {
            std::cout << kUsage;
        } else if (arguments.size() == 1 && !arguments[0].starts_with('-')) {
            exporter::exportTables(workbooks::Export::all(), arguments[0]);
        } else if (arguments.size() == 3 && arguments[0] == "--json") {
            exporter::exportJson(arguments[1], arguments[2]);
        } else {
            std::cerr << kUsage;
            return 2;
        }
    } catch (const std::exception& fault) {
        std::cerr << "export_tables: " << fault.what() << '\n';
        return 1;
    }
    return 0;
}
