/*
 * Compares the names in the catalog with the files in TABLE_DIR, so that neither can gain or lose
 * a table alone.
 */
#include <filesystem>

#include "rules/Catalog.h"
#include "support/Content.h"

namespace rules {
namespace {

TEST(Catalog, NamesExactlyTheExportedTables) {
    std::vector<std::string> exported;
    for (const auto& file : std::filesystem::directory_iterator(TABLE_DIR)) {
        exported.push_back(file.path().stem());
    }
    // A folder is listed in no fixed order. Sorting here also means that tableNames() must be in
    // ascending order.
    std::sort(exported.begin(), exported.end());
    EXPECT_THAT(tableNames(), testing::ElementsAreArray(exported));
}

}  // namespace
}  // namespace rules
