/*
 * Reads arbitrary bytes as a table file through several typed views, so that a crash, an
 * unexpected exception or a wrong record count ends the run.
 */
#include <cstdlib>

#include "rules/attributes/AttributeSet.h"
#include "rules/draws/DisplayDraw.h"
#include "rules/drops/DropShow.h"

namespace {

using namespace rules;

void readEveryWay(const table::TableFile& file) {
    table::fromValue<activities::StagedActivity<draws::DisplayDraw>>(file.root());

    const Groups<drops::DropShow> groups(file);
    const Rows<attributes::AttributeSet> rows(file);
    std::size_t records = 0;
    for (const drops::DropGroup group : groups) {
        records += group.size();
        for (const drops::DropShow& record : group) drops::shownDrops(record);
        drops::applicableRecord(groups.find(group.key()), {.openDay = 30});
        // Flipping the lowest bit, 6 to 7 for instance, probes for a key that may be absent.
        rows.find(group.key() ^ 1);
    }
    // Both views read the same file, so the groups together must hold as many records as there are
    // rows.
    if (records != rows.size()) std::abort();
    drops::monstersOfMap(groups, 103);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        readEveryWay(table::TableFile::fromBytes("Fuzzed", table::resealed({data, data + size})));
    } catch (const table::TableError&) {
        // Refusing a file is the one fault allowed.
    }
    return 0;
}
