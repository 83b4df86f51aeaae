/*
 * Measures how fast the drop table is opened and searched, against the same records parsed from
 * JSON into a hash map, and how long it takes to open all tables. The JSON text is produced from
 * the table file itself, so both sides hold the same data. Both look-ups run through one template
 * that draws the same monsters in the same order. The look-ups report allocations, counted by a
 * replaced global operator new, and the other benchmarks report sizes in bytes.
 */
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <unordered_map>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "exporter/Json.h"
#include "rules/Catalog.h"
#include "rules/drops/DropShow.h"

// The table files against the obvious alternative: JSON, parsed into a hash map of plain structs.
namespace {

using namespace rules;
using namespace rules::drops;
using nlohmann::json;

// Counts operator new calls from anywhere in the program, so a reader has to take the difference
// of two values.
std::size_t allocations = 0;

const std::string kTableFolder = TABLE_DIR;
const std::string kDropFile = kTableFolder + "/DropShowData.tbl";

// The order of the members matters: `plainDrop` fills them by position.
struct PlainDrop {
    Int id, desc_type, merge_cnt, req_days;
    std::vector<Int> drop_show_item, drop_show_canyu, drop_show_star;
    std::optional<Int> drop_rate;
};

using PlainDrops = std::unordered_map<Int, std::vector<PlainDrop>>;

// Only drop_rate may be absent. The other keys must be there, since operator[] on a const json
// object cannot insert a missing one.
PlainDrop plainDrop(const json& record) {
    const auto rate = record.find("drop_rate");
    return {record["id"],
            record["desc_type"],
            record["merge_cnt"],
            record["req_days"],
            record["drop_show_item"],
            record["drop_show_canyu"],
            record["drop_show_star"],
            rate == record.end() ? std::nullopt : std::optional(rate->get<Int>())};
}

// A key holds either one record or an array of them. Both become a vector, so a look-up can take
// element 0 in either case.
PlainDrops parseDrops(const std::string& text) {
    const json root = json::parse(text);
    PlainDrops drops;
    for (const auto& [key, stored] : root.items()) {
        std::vector<PlainDrop>& group = drops[std::stoll(key)];
        if (stored.is_object()) {
            group.push_back(plainDrop(stored));
        } else {
            for (const json& record : stored) group.push_back(plainDrop(record));
        }
    }
    return drops;
}

/// Without white space, which would only slow the parser.
std::string dropJson() {
    std::stringstream text;
    exporter::writeJson(text, table::TableFile::open(kDropFile));
    return json::parse(text).dump();
}

/// Looks random monsters up with `firstRecord`, and reads each one's gate and items.
template <class FirstRecord>
void lookUpMonsters(benchmark::State& state, FirstRecord firstRecord) {
    constexpr std::size_t kDraws = 1 << 16;
    std::vector<Int> keys;
    // Declared in the loop's init statement, the tables stay open while their groups are walked.
    for (const Tables tables(kTableFolder); const DropGroup group : tables[DropShowData]) {
        keys.push_back(group.key());
    }
    // The fixed seed gives both look-up benchmarks the same draws. They are made before the timed
    // loop, so the generator's cost is not measured.
    std::mt19937 random(1);
    std::vector<Int> monsters(kDraws);
    for (Int& monster : monsters) monster = keys[random() % keys.size()];

    std::size_t draw = 0;
    // Read after the vectors above are filled, so their allocations stay out of the count.
    const std::size_t before = allocations;
    for (auto _ : state) {
        // The reference binds to a record returned by reference, or extends the life of one
        // returned by value. The index wraps, so draw 65536 reads entry 0 again.
        const auto& record = firstRecord(monsters[draw++ % kDraws]);
        Int sum = record.merge_cnt + record.req_days;
        for (const Int item : record.drop_show_item) sum += item;
        benchmark::DoNotOptimize(sum);
    }
    const std::size_t made = allocations - before;
    state.counters["allocations"] = static_cast<double>(made);
}

void DropLookup(benchmark::State& state) {
    const Tables tables(kTableFolder);
    const Groups<DropShow>& drops = tables[DropShowData];
    lookUpMonsters(state, [&](Int monster) { return drops.find(monster)[0]; });
}
BENCHMARK(DropLookup);

void DropLookupHashMap(benchmark::State& state) {
    const PlainDrops drops = parseDrops(dropJson());
    // Without the explicit return type the lambda would return a copy, whose vectors would add
    // allocations to the count. The key is known to be present, as it came from the same table.
    lookUpMonsters(state, [&](Int monster) -> const PlainDrop& { return drops.find(monster)->second[0]; });
}
BENCHMARK(DropLookupHashMap);

void DropOpen(benchmark::State& state) {
    for (auto _ : state) {
        const Tables tables(kTableFolder);
        benchmark::DoNotOptimize(&tables[DropShowData]);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(kDropFile));
}
BENCHMARK(DropOpen)->Unit(benchmark::kMicrosecond);

void DropOpenJson(benchmark::State& state) {
    // Made outside the loop, so that only parsing and building the map are timed.
    const std::string text = dropJson();
    for (auto _ : state) benchmark::DoNotOptimize(parseDrops(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(DropOpenJson)->Unit(benchmark::kMicrosecond);

void AllTablesOpen(benchmark::State& state) {
    for (auto _ : state) {
        const Tables tables(kTableFolder);
        for (const std::string_view name : tableNames()) benchmark::DoNotOptimize(&tables.open(name));
    }
    double bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(kTableFolder)) {
        bytes += static_cast<double>(file.file_size());
    }
    state.counters["bytes"] = bytes;
}
BENCHMARK(AllTablesOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

// Counts allocations, for the lookups' counter.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like a failure here, so at least one byte is
    // requested.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory) throw std::bad_alloc();
    return memory;
}

// Has to be replaced along with operator new, because the memory comes from malloc.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
