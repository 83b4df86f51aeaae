/*
 * Exports small sample tables to a temporary folder and checks the files, their JSON form and what
 * is left behind after a failure. A source pairs a table's name with a function that packs it;
 * exportTables turns sources into .tbl files, and exportJson reads those files back and writes
 * JSON. The last test packs the real workbooks and compares them with the files in TABLE_DIR.
 */
#include <nlohmann/json.hpp>

#include "common/Export.h"
#include "exporter/Export.h"
#include "support/Errors.h"
#include "support/Files.h"
#include "table/Samples.h"

namespace exporter {
namespace {

namespace fs = std::filesystem;
using namespace table::samples;
using nlohmann::json;
using support::FailsWith;
using support::readFile;
using Sources = std::vector<table::TableSource>;

TEST(Export, JsonShowsTheStoredForm) {
    const support::TempFolder folder;
    exportTables(Sources{{"Tasks", packedTasks}, {"Bundle", [] { return table::packHandWritten(bundle()); }}},
                 folder.path());
    exportJson(folder.path(), folder.path() / "json");

    // Key 7 has several records and becomes an array, while the single record of key 0 stands
    // bare. A link of 0 is written, but a record without a link has no such field.
    EXPECT_EQ(json::parse(readFile(folder.path() / "json/Tasks.json")), json::parse(R"({
        "0": {"id": 0, "level": 3129900250, "title": "", "prizes": [], "note": -9223372036854775808},
        "7": [{"id": 7, "level": 105, "link": 4, "title": "击败首领", "prizes": [14895516000, -2], "note": "甲"},
              {"id": 7, "level": 101, "title": "", "prizes": [0], "note": 0},
              {"id": 7, "level": 3, "link": 0, "title": "own", "prizes": [], "note": 0}]})"));
    EXPECT_EQ(json::parse(readFile(folder.path() / "json/Bundle.json")), json::parse(R"({
        "time_type": 2,
        "0": {"zk": 0.45, "rumor": false, "marks": {"60300105": true}},
        "4": {"req_recharge": 50, "1": ["a.png"], "2": {"3": [-2, 5]}}})"));
}

TEST(Export, AKeyWrittenTwiceIsNamedAndNothingIsWritten) {
    const support::TempFolder folder;
    const auto twice = [] {
        table::GroupSheet<Task> sheet(kTasks);
        sheet.add(7, {{}});
        sheet.add(7, {{}});
        return sheet.pack();
    };
    EXPECT_THAT(
        [&] {
            exportTables(Sources{{"Sound", packedTasks}, {"Twice", twice}}, folder.path());
        },
        FailsWith("table Twice: key 7 is written twice"));
    // The sound table comes first in the list, so an empty folder shows that no file is written
    // until every table has been packed.
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(Export, AFailedWriteLeavesNoDraft) {
    const support::TempFolder folder;
    // Writing a file below Tasks.tbl makes that name a folder with something in it, which the
    // exported file cannot replace.
    folder.write("Tasks.tbl/in-the-way", "");
    EXPECT_ANY_THROW(exportTables(Sources{{"Tasks", packedTasks}}, folder.path()));
    // The one entry left is the folder in the way; a forgotten draft would make two.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(Export, JsonOfADamagedFileFails) {
    const support::TempFolder folder;
    // The cut at 40 bytes leaves a file that begins properly but ends too early.
    folder.write("Tasks.tbl", packedTasks().substr(0, 40));
    EXPECT_THAT([&] { exportJson(folder.path(), folder.path() / "json"); }, FailsWith("table Tasks"));
}

TEST(Export, TheSameSourcesGiveTheSameBytes) {
    for (const auto& [name, pack] : workbooks::Export::all()) {
        // EXPECT_TRUE does not print its operands, so a mismatch shows the table's name and not
        // two binary files.
        EXPECT_TRUE(pack() == readFile(fs::path(TABLE_DIR) / (name + ".tbl"))) << name;
    }
}

}  // namespace
}  // namespace exporter
