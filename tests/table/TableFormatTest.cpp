/*
 * Decodes table files straight from their bytes and compares the result with what TableFile reads.
 * documentedRead checks the header and the checksum, then passes its cursor to sheet for shapes 1
 * and 2 or to tree for shape 3. A sheet is rows of bit-packed codes, some of which lead to a node
 * in the heap behind them; a tree is values nested in one another. Failed expectations are
 * recorded while reading goes on, but a number read past the end throws.
 */
#include <bit>
#include <filesystem>

#include "common/Export.h"
#include "support/Files.h"
#include "table/Samples.h"

// A reader written from docs/table-format.md alone: it shares nothing with table/ but the Value that it
// fills. That it checks every shipped file, finds every key through the index and reads what TableFile
// reads shows that the page is complete.
namespace table {
namespace {

namespace fs = std::filesystem;

/// `size` bytes at `at` as a little-endian number; past the end is an error.
std::uint64_t number(std::string_view bytes, std::uint64_t at, std::size_t size) {
    std::uint64_t value = 0;
    // Going from the last byte down leaves the first one lowest. Without the unsigned cast, a byte
    // of 0x80 or more could be sign-extended over the bits above it.
    for (std::size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

/// `count` bits from the bit `at`, the lowest first.
std::uint64_t bits(std::string_view bytes, std::uint64_t at, std::uint64_t count) {
    // A width of zero reads nothing and gives 0, so a column may take no room in the row.
    std::uint64_t value = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        value |= std::uint64_t{number(bytes, (at + i) / 8, 1) >> (at + i) % 8 & 1} << i;
    }
    return value;
}

std::uint64_t mix(std::uint64_t state, std::uint64_t word) {
    return std::rotl((state ^ word) * 0xD6E8FEB86659FD93, 29);
}

std::uint64_t documentedChecksum(std::string_view bytes) {
    // The length seeds the fourth lane, so inputs that differ in length start from different
    // states.
    std::uint64_t lanes[4] = {1, 2, 3, bytes.size()};
    std::size_t at = 0;
    for (; bytes.size() - at >= 32; at += 32) {
        for (int lane = 0; lane < 4; ++lane) lanes[lane] = mix(lanes[lane], number(bytes, at + 8 * lane, 8));
    }
    // The tail goes byte by byte into the first lane: 80 bytes make two blocks of 32 and 16 single
    // steps.
    for (; at < bytes.size(); ++at) lanes[0] = mix(lanes[0], number(bytes, at, 1));
    return mix(mix(mix(lanes[0], lanes[1]), lanes[2]), lanes[3]);
}

std::uint64_t scramble(std::uint64_t word) {
    // The product wraps at 64 bits. An odd multiplier keeps different words different.
    return word * 0x9E3779B97F4A7C15;
}

std::uint64_t bucketOf(Int key) {
    // The upper half is taken because the low bits of a product depend on the low bits of the key
    // alone.
    return scramble(key) >> 32;
}

// Another seed sends the same key elsewhere, which is how the keys of one bucket can be given
// slots that are free. The caller reduces the result to the slot count.
std::uint64_t slotOf(Int key, std::uint64_t seed) {
    const std::uint64_t hash = scramble(key);
    return scramble(hash ^ hash >> 32 ^ seed) >> 32;
}

/// Reads fields front to back.
struct Cursor {
    std::string_view bytes;
    std::uint64_t at;

    std::uint64_t next(std::size_t size) {
        at += size;
        return number(bytes, at - size, size);
    }
    std::string text(std::size_t lengthSize) {
        const std::uint64_t length = next(lengthSize);
        at += length;
        return std::string(bytes.substr(at - length, length));
    }
};

// Says where a field lies in a row: offset and bits count bits from the row's start, and base is
// added to the stored code.
struct Column {
    bool inHeap;
    std::uint64_t offset;
    std::uint64_t bits;
    std::uint64_t base;
};

Column readColumn(Cursor& in) {
    // Braces evaluate from left to right, so the four reads follow the order in the file.
    // Arguments in parentheses would have no such guarantee.
    return {in.next(1) != 0, in.next(2), in.next(1), in.next(8)};
}

// Takes the cursor by value, because a cell jumps into the heap and must not move its caller's
// place.
Value node(Cursor in) {
    switch (in.next(1)) {
        case 0: return Value::Data(static_cast<Int>(in.next(8)));
        case 1: return Value::Data(in.text(2));
        case 2:
        case 3: {
            // The tag has already been read, so it is looked up again one byte back. Four-byte
            // elements are unsigned here, unlike the four-byte numbers in tree; a negative element
            // needs the eight-byte form.
            const std::size_t size = in.bytes.at(in.at - 1) == 2 ? 4 : 8;
            Value::List list;
            for (std::uint64_t count = in.next(1); count > 0; --count) {
                list.push_back(Value::Data(static_cast<Int>(in.next(size))));
            }
            return Value::Data(std::move(list));
        }
    }
    ADD_FAILURE() << "a heap node of tag " << int(in.bytes.at(in.at - 1));
    return {};
}

/// The records under their keys, each key found again through the index.
Value sheet(Cursor in, std::size_t heapEnd) {
    const std::uint64_t rowCount = in.next(4);
    const std::uint64_t rowSize = in.next(2);
    const std::uint64_t slotCount = in.next(4);
    const Column key = readColumn(in);
    const Column group = readColumn(in);
    std::vector<std::pair<std::string, Column>> fields(in.next(1));
    for (auto& [name, column] : fields) {
        name = in.text(1);
        column = readColumn(in);
    }
    const std::uint64_t rows = in.at;
    const std::uint64_t seeds = rows + rowCount * rowSize;
    // One seed of two bytes serves four slots, rounded up: 8 slots have 2 seeds.
    const std::uint64_t seedCount = (slotCount + 3) / 4;
    const std::uint64_t slots = seeds + 2 * seedCount;
    // Wide enough for rowCount itself and not just the last row's index: 5 rows take 3 bits, and
    // so do 4.
    const std::uint64_t slotBits = std::bit_width(rowCount);
    const std::uint64_t heap = slots + (slotCount * slotBits + 7) / 8;
    EXPECT_LE(heap, heapEnd);

    const auto code = [&](std::uint64_t row, const Column& column) {
        return bits(in.bytes, (rows + row * rowSize) * 8 + column.offset, column.bits);
    };
    const auto cell = [&](std::uint64_t row, const Column& column) -> Value {
        const std::uint64_t stored = code(row, column);
        // Code 0 is kept for an absent value, so a present one starts at base + 1. The sum wraps
        // as unsigned, which lets a base stand for a negative number. For a heap column the sum is
        // a byte offset into the heap.
        if (stored == 0) return {};
        const std::uint64_t value = column.base + stored;
        return column.inHeap ? node({in.bytes, heap + value}) : Value::Data(static_cast<Int>(value));
    };

    Value::Map groups;
    // Both faults are counted and checked once at the end, so a damaged sheet gives one message
    // instead of one for each row.
    std::size_t lost = 0;
    std::size_t unordered = 0;
    // The inner loop advances row, a whole group at a time.
    for (std::uint64_t row = 0; row < rowCount;) {
        // A key is never absent, so here code 0 is a real value, the base itself.
        const auto keyOfRow = static_cast<Int>(key.base + code(row, key));
        if (!groups.empty() && std::get<Int>(groups.back().key) >= keyOfRow) ++unordered;
        const std::uint64_t seed = number(in.bytes, seeds + 2 * (bucketOf(keyOfRow) % seedCount), 2);
        const std::uint64_t slot = slotOf(keyOfRow, seed) % slotCount;
        // The index leads to the first row of a key; the rest of its group follows directly.
        if (bits(in.bytes, slots * 8 + slot * slotBits, slotBits) != row) ++lost;

        Value::List records;
        // The group column holds the number of further rows, so 0 means a single record. The end
        // is fixed before row moves, since the code is read from the group's first row.
        for (const std::uint64_t end = row + code(row, group) + 1; row < end; ++row) {
            if (static_cast<Int>(key.base + code(row, key)) != keyOfRow) ++unordered;
            Value::Map record;
            for (const auto& [name, column] : fields) {
                if (Value value = cell(row, column); !value.isAbsent())
                    record.push_back({name, std::move(value)});
            }
            records.push_back(Value::Data(std::move(record)));
        }
        // A lone record stands directly under its key, and several become a list.
        groups.push_back({keyOfRow, records.size() == 1 ? records[0] : Value::Data(std::move(records))});
    }
    EXPECT_EQ(lost, 0u) << "keys whose slot does not hold their first row";
    EXPECT_EQ(unordered, 0u) << "rows out of key order";
    return Value::Data(std::move(groups));
}

// Shares its caller's cursor, so each nested value starts where the one before it ended.
Value tree(Cursor& in) {
    switch (in.next(1)) {
        case 0: return {};
        // The step through int32_t restores the sign: 0xFFFFFFFE becomes -2 and not 4294967294.
        case 1: return Value::Data(static_cast<Int>(static_cast<std::int32_t>(in.next(4))));
        case 2: return Value::Data(static_cast<Int>(in.next(8)));
        case 3: return Value::Data(std::bit_cast<double>(in.next(8)));
        case 4: return Value::Data(false);
        case 5: return Value::Data(true);
        case 6: return Value::Data(in.text(2));
        case 7: {
            Value::List list;
            for (std::uint64_t count = in.next(2); count > 0; --count) list.push_back(tree(in));
            return Value::Data(std::move(list));
        }
        case 8: {
            Value::Map map;
            for (std::uint64_t count = in.next(2); count > 0; --count) {
                // A key is stored as a value with its own tag and comes before its value, so it
                // must be read first.
                const Value key = tree(in);
                const Int* number = key.as<Int>();
                const std::string* name = key.as<std::string>();
                EXPECT_TRUE(number || name);
                map.push_back({number ? Key(*number) : Key(name ? *name : ""), tree(in)});
            }
            return Value::Data(std::move(map));
        }
    }
    ADD_FAILURE() << "a value of tag " << int(in.bytes.at(in.at - 1));
    return {};
}

/// The whole table, after checking the file's frame.
Value documentedRead(std::string_view file) {
    EXPECT_EQ(file.substr(0, 4), "GTBL");
    EXPECT_EQ(number(file, 4, 2), 1u);
    EXPECT_EQ(number(file, 6, 4), file.size());
    // The last eight bytes are the checksum and are not part of what it sums.
    const std::size_t summed = file.size() - 8;
    EXPECT_EQ(number(file, summed, 8), documentedChecksum(file.substr(0, summed)));

    Cursor in{file, 10};
    const std::uint64_t shape = in.next(1);
    // Steps over the name; the result is not needed, but the cursor must pass it.
    in.text(1);
    if (shape == 1 || shape == 2) return sheet(in, summed);
    EXPECT_EQ(shape, 3u);
    Value root = tree(in);
    // The tree must end exactly at the checksum, with no bytes left over.
    EXPECT_EQ(in.at, summed);
    return root;
}

TEST(TableFormat, ItsPageAloneChecksAndReadsEveryShippedTable) {
    std::size_t tables = 0;
    for (const auto& entry : fs::directory_iterator(TABLE_DIR)) {
        const std::string file = support::readFile(entry.path());
        SCOPED_TRACE(entry.path().stem().string());
        EXPECT_TRUE(documentedRead(file) == TableFile::open(entry.path()).root());
        ++tables;
    }
    // Catches a table that is missing from the folder or left there without an export.
    EXPECT_EQ(tables, workbooks::Export::all().size());
}

struct Ranks {
    Int id = 0;
    IntList ranks;

    TABLE_RECORD(Ranks, id, ranks);
};

TEST(TableFormat, ItsPageAloneReadsTheFormsThatNoShippedTableHas) {
    RowSheet<Ranks> sheet({"Ranks", "CfgSample", &Ranks::id});
    // The key is negative, and both ranks fit 32 bits only as unsigned numbers, so a reader that
    // extends the sign would get them wrong.
    sheet.add(-3, {.ranks = {4294967295, 2147483648}});
    const std::string ranks = sheet.pack();
    EXPECT_EQ(Rows<Ranks>(TableFile::fromBytes("Ranks", ranks)).find(-3)->ranks,
              (IntList{4294967295, 2147483648}));

    for (const std::string& file : {ranks, samples::packedTasks(), packHandWritten(samples::bundle())}) {
        EXPECT_TRUE(documentedRead(file) == TableFile::fromBytes("Sample", file).root());
    }
}

TEST(TableFormat, TheWorkedExampleIsTheShippedFile) {
    const std::string file = support::readFile(fs::path(TABLE_DIR) / "AttributeData143.tbl");
    std::string shown;
    for (const char byte : file) {
        // The mask also clears the sign bits that shifting a negative char brings in.
        for (const int half : {byte >> 4 & 15, byte & 15}) shown += "0123456789abcdef"[half];
    }
    EXPECT_EQ(
        shown,
        "4754424c010058000000010743666755736572050000000100080000000000000380113c550000000000030000000000"
        "000000000001016100030001ff86930300000000090a0b0c0d03000000018051f72d5880514f790e");
    EXPECT_EQ(documentedChecksum(std::string_view(file).substr(0, 0x50)), 0x0E794F5180582DF7u);

    // Follows one key through the index by hand: bucket 0 holds seed 3, which gives a hash ending
    // in the bits 111, so slot 7 of 8. Slots are 3 bits wide, and this one holds row 2.
    const Int key = 1430000003;
    EXPECT_EQ(scramble(key), 0xC4362C082346E3BFu);
    EXPECT_EQ(bucketOf(key) % 2, 0u);
    EXPECT_EQ(number(file, 0x49 + 2 * 0, 2), 3u);
    EXPECT_EQ(slotOf(key, 3), 0xC587F78Fu);
    EXPECT_EQ(bits(file, 0x4d * 8 + 7 * 3, 3), 2u);
    // Row 2 lies two bytes after the first row at 0x44, and its code 3 added to the base
    // 1430000000 gives the key back.
    EXPECT_EQ(0x553C1180 + bits(file, (0x44 + 2) * 8, 3), key);
}

}  // namespace
}  // namespace table
