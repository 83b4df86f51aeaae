#include <cstdlib>

#include "rules/attributes/AttributeSet.h"
#include "rules/draws/DisplayDraw.h"
#include "rules/drops/DropShow.h"

namespace {

using namespace rules;

/// The input with the size and the checksum put right, so that it gets as far as a crafted file would.
std::string resealed(std::string file) {
    constexpr std::size_t kSizeOffset = 6;
    constexpr std::size_t kChecksumSize = 8;
    if (file.size() < kSizeOffset + sizeof(std::uint32_t) + kChecksumSize) return file;
    const auto size = static_cast<std::uint32_t>(file.size());
    std::memcpy(file.data() + kSizeOffset, &size, sizeof size);
    file.resize(file.size() - kChecksumSize);
    table::append(file, table::checksum(file));
    return file;
}

void readEveryWay(const table::TableFile& file) {
    table::fromValue<activities::StagedActivity<draws::DisplayDraw>>(file.root());

    const Groups<drops::DropShow> groups(file);
    const Rows<attributes::AttributeSet> rows(file);
    std::size_t records = 0;
    for (const drops::DropGroup group : groups) {
        records += group.size();
        for (const drops::DropShow& record : group) drops::shownDrops(record);
        drops::applicableRecord(groups.find(group.key()), {.openDay = 30});
        rows.find(group.key() ^ 1);
    }
    if (records != rows.size()) std::abort();
    drops::monstersOfMap(groups, 103);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        readEveryWay(table::TableFile::fromBytes("Fuzzed", resealed({data, data + size})));
    } catch (const table::TableError&) {
        // Refusing a file is the one fault allowed.
    }
    return 0;
}
