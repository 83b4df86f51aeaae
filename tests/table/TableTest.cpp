/*
 * Packs sample records into table bytes, opens them through TableFile and reads them back through
 * Rows, Groups and fromValue, comparing the results with what went in. Damaged input falls into
 * two kinds: bytes refused on opening with an error that names the table, and stray cells or slots
 * in a file that opens normally, which read as absent. To reach the checks that lie behind the
 * checksum, CraftedSheet packs one small sheet, lets a case overwrite numbers at known offsets and
 * renews the checksum when it is opened.
 */
#include "support/Errors.h"
#include "support/Files.h"
#include "table/Samples.h"

namespace table {
namespace {

using namespace samples;
using support::FailsWith;
using testing::ElementsAre;

TEST(Sheet, ReadsGroupsWithTheirGroupWideColumnsFilled) {
    const auto file = TableFile::fromBytes("Tasks", packedTasks());
    const Groups<Task> tasks(file);
    EXPECT_EQ(file.workbook(), "CfgSample");

    // The rows of a group come in the order 105, 101, 3, so they are not sorted by ascending
    // level.
    EXPECT_THAT(tasks.find(7), ElementsAre(Task{7, 105, 4, "击败首领", {14895516000, -2}, "甲"},
                                           Task{7, 101, 4, "击败首领", {0}, 0}, Task{7, 3, 0, "own", {}, 0}));
    // Key 0 is an ordinary key, not a sign of absence, and 3129900250 exceeds 2147483647, the
    // largest signed 32-bit number.
    EXPECT_THAT(tasks.find(0), ElementsAre(Task{0, 3129900250, {}, "", {}, std::numeric_limits<Int>::min()}));
    EXPECT_TRUE(tasks.find(8).empty());

    EXPECT_EQ(tasks.find(7).findBy(&Task::level, 3)->title, "own");
    // Positions count from 1: position 2 is the row of level 101, and both 0 and 4 fall outside
    // this group of three.
    EXPECT_EQ(tasks.find(7).atPosition(2)->level, 101);
    EXPECT_FALSE(tasks.find(7).atPosition(0));
    EXPECT_FALSE(tasks.find(7).atPosition(4));
    // A list holding the single number 0 counts as none, while two zeros are a real list.
    EXPECT_TRUE(tasks.find(7)[1].prizes.isNone());
    EXPECT_FALSE((IntList{0, 0}.isNone()));
}

// The default of 9 shows what happens to a level that cannot be read: it has to come back as 0,
// not keep its initial value.
struct Plain {
    Int id = 0;
    Int level = 9;
    std::optional<Int> title;

    TABLE_RECORD(Plain, id, level, title);
};

// The counts take in the empty sheet and the step from 255 to 256. Keys start at -40000 for i = 1
// and pass through 0 at i = 5, and the number just above each key has to be missing.
TEST(Sheet, FindsEveryKeyAndNoOther) {
    for (const Int count : {0, 1, 2, 255, 256, 5000}) {
        RowSheet<Plain> sheet({"Plain", "CfgSample", &Plain::id});
        // Rows go in from the highest key down, yet rows[i - 1] is expected to be row i, so
        // packing has to put them in ascending key order. The id is left out here because add
        // fills it in from the key.
        for (Int i = count; i > 0; --i) sheet.add(i * 10000 - 50000, {.level = i});
        const auto file = TableFile::fromBytes("Plain", sheet.pack());
        const Rows<Plain> rows(file);

        ASSERT_EQ(std::ssize(rows), count);
        for (Int i = 1; i <= count; ++i) {
            ASSERT_EQ(rows.find(i * 10000 - 50000), (Plain{i * 10000 - 50000, i}));
            ASSERT_EQ(rows[i - 1].level, i);
            ASSERT_FALSE(rows.contains(i * 10000 - 49999));
        }
        // This would be the key of i = 0, one step below the smallest, and it has to be missing
        // from the empty sheet too.
        EXPECT_FALSE(rows.find(-50000));
    }
}

TEST(Record, NamesAMemberAsItIsStored) {
    EXPECT_EQ(fieldName(&Task::level), "level");
    EXPECT_EQ(fieldName(&Task::title), "title");  // A group-wide column.
    EXPECT_EQ((fieldName<Task, Int>(nullptr)), "");
}

TEST(Sheet, AFieldThatIsMissingOrOfAnotherKindIsNotGiven) {
    const auto tasks = TableFile::fromBytes("Tasks", packedTasks());
    // Task stores a text under title where Plain wants a number, so the title is dropped while id
    // and level are still read.
    EXPECT_EQ(Groups<Plain>(tasks).find(7)[0], (Plain{7, 105, std::nullopt}));

    const auto tree = TableFile::fromBytes("Bundle", packHandWritten(bundle()));
    // A hand-written tree has no rows to offer, and asking for them gives an empty view, not an
    // error.
    EXPECT_TRUE(Rows<Plain>(tree).empty());
    EXPECT_EQ(fromValue<Plain>(tree.root()), (Plain{0, 0, std::nullopt}));
}

TEST(HandWritten, ComesBackAsWritten) {
    EXPECT_EQ(fromValue<Bundle>(TableFile::fromBytes("Bundle", packHandWritten(bundle())).root()), bundle());

    // The number needs more than 32 bits and ends up beneath nine maps, since each round wraps the
    // value built so far.
    Value deep = toValue(Int{-14895516000});
    for (int level = 0; level < 9; ++level) deep = Value::Data(Value::Map{{"level", deep}});
    EXPECT_EQ(unpackTree(packTree(deep)), deep);
}

TEST(TableFile, RefusesEveryCutAndEveryFlippedBit) {
    for (const std::string& sound : {packedTasks(), packHandWritten(bundle())}) {
        for (std::size_t size = 0; size < sound.size(); ++size) {
            // Every shorter length, down to no bytes at all, has to give this message. A flipped
            // bit can strike any part of the file, so the loop below expects just the table's name
            // in the error.
            ASSERT_THAT([&] { TableFile::fromBytes("Tasks", sound.substr(0, size)); },
                        FailsWith("cut short"));
        }
        for (std::size_t bit = 0; bit < sound.size() * 8; ++bit) {
            std::string damaged = sound;
            // The remainder is taken before the shift: bit 11, for example, is bit 3 of byte 1.
            damaged[bit / 8] ^= static_cast<char>(1 << bit % 8);
            ASSERT_THAT([&] { TableFile::fromBytes("Tasks", damaged); }, FailsWith("table Tasks")) << bit;
        }
    }
}

TEST(TableFile, NamesAnotherFormatVersion) {
    std::string file = packedTasks();
    // The checksum is not renewed after this change, so the version has to be reported ahead of a
    // checksum fault.
    file[4] = 2;
    EXPECT_THAT([&] { TableFile::fromBytes("Tasks", file); }, FailsWith("format version 2"));
}

TEST(TableFile, RefusesEndlessNestingUnderASoundChecksum) {
    std::string body;
    // The explicit length of 3 keeps the zero byte, at which the literal would otherwise end. A
    // reader that recursed this deep without a limit could exhaust its stack.
    for (int level = 0; level < 100000; ++level) body += std::string("\x07\x01\x00", 3);
    EXPECT_THAT([&] { TableFile::fromBytes("Deep", packFile(Shape::HandWritten, "", body)); },
                FailsWith("nested too deeply"));
}

struct Named {
    Int id = 0;
    Text name;
    IntList ranks;

    TABLE_RECORD(Named, id, name, ranks);
};

/// A sheet of the one record {5, "ab", {1, 2}}, whose heap is those two nodes at the end of the file.
class CraftedSheet {
public:
    static constexpr std::size_t kBody = 21;  // After the preamble, the shape and the workbook "CfgSample".
    static constexpr std::size_t kRowSize = kBody + 4;
    static constexpr std::size_t kSlotCount = kBody + 6;
    static constexpr std::size_t kKeyColumn = kBody + 10;
    // The text node takes 5 bytes, three and then "ab"; the list node takes 10, two and then two
    // numbers of 4 bytes each.
    static constexpr std::size_t kHeapSize = 15;

    CraftedSheet() {
        RowSheet<Named> sheet({"Crafted", "CfgSample", &Named::id});
        sheet.add(5, {.name = "ab", .ranks = {1, 2}});
        file_ = sheet.pack();
    }

    /// Where a field's column begins.
    std::size_t column(std::string_view field) const {
        // A name is stored behind its length, so searching for both together keeps it from
        // matching inside a longer name. The field must exist: a failed search would yield a
        // meaningless offset.
        return file_.find(static_cast<char>(field.size()) + std::string(field)) + 1 + field.size();
    }
    std::size_t heap() const { return file_.size() - 8 - kHeapSize; }
    // The row size is stored in bytes, while columns give their place in bits.
    std::uint16_t rowBits() const { return 8 * load<std::uint16_t>(file_.data() + kRowSize); }

    // T decides how many bytes are overwritten, so callers name it explicitly. The copy goes
    // through memcpy because the offsets need not be aligned, and nothing checks that they lie in
    // the file.
    template <class T>
    void set(std::size_t offset, T value) {
        std::memcpy(file_.data() + offset, &value, sizeof value);
    }

    // The checksum is renewed for the opened bytes alone, so a sheet can be opened, changed and
    // opened again.
    TableFile open() const { return TableFile::fromBytes("Crafted", resealed(file_)); }

private:
    std::string file_;
};

TEST(TableFile, RefusesALayoutThatLeadsOutOfItsFileUnderAResealedChecksum) {
    using Craft = void (*)(CraftedSheet&);
    const std::pair<const char*, Craft> cases[] = {
        {"a column lies outside its row",
         [](CraftedSheet& f) { f.set<std::uint16_t>(f.column("ranks") + 1, f.rowBits()); }},
        {"a column lies outside its row",
         [](CraftedSheet& f) {
             // The row shrinks to 8 bytes, or 64 bits, and 7 + 57 is exactly 64, so this case sits
             // on the edge, unlike the column above that starts a whole row too far.
             f.set<std::uint16_t>(CraftedSheet::kRowSize, 8);
             f.set<std::uint16_t>(CraftedSheet::kKeyColumn + 1, 7);
             f.set<std::uint8_t>(CraftedSheet::kKeyColumn + 3, 57);
         }},
        {"its row layout is impossible",
         [](CraftedSheet& f) { f.set<std::uint16_t>(CraftedSheet::kRowSize, 0); }},
        {"its row layout is impossible",
         [](CraftedSheet& f) { f.set<std::uint32_t>(CraftedSheet::kSlotCount, 3); }},
        {"its row layout is impossible",
         [](CraftedSheet& f) { f.set<std::uint32_t>(CraftedSheet::kSlotCount, 0); }},
        {"its content runs past the end of the file",
         [](CraftedSheet& f) { f.set<std::uint32_t>(CraftedSheet::kBody, 20); }},
        {"its content runs past the end of the file",
         [](CraftedSheet& f) {
             // The product of these two is close to 2^48, which would wrap in 32-bit arithmetic
             // and could then look small enough to fit.
             f.set<std::uint32_t>(CraftedSheet::kBody, UINT32_MAX);
             f.set<std::uint16_t>(CraftedSheet::kRowSize, UINT16_MAX);
         }},
        {"its content runs past the end of the file",
         [](CraftedSheet& f) { f.set<std::uint32_t>(CraftedSheet::kSlotCount, 1u << 31); }},
    };
    for (const auto& [fault, craft] : cases) {
        CraftedSheet crafted;
        // Opening the untouched sheet first proves that the refusal below comes from the change.
        EXPECT_NO_THROW(crafted.open());
        craft(crafted);
        EXPECT_THAT([&] { crafted.open(); }, FailsWith(std::string("table Crafted (in memory): ") + fault));
    }
}

TEST(Sheet, ACellOrSlotThatPointsNowhereReadsAsAbsent) {
    using Craft = void (*)(CraftedSheet&);
    const struct {
        const char* what;
        Craft craft;
        Named record;
        // Whether key 5 can still be found. The last case spoils the slot and nothing else, so the
        // row stays readable by position but not by key.
        bool found = true;
    } cases[] = {
        {"a text just past the heap's end",  // Its code is 1.
         [](CraftedSheet& f) { f.set<std::uint64_t>(f.column("name") + 4, CraftedSheet::kHeapSize - 1); },
         {5, "", {1, 2}}},
        {"a text far past it",
         [](CraftedSheet& f) { f.set<std::uint64_t>(f.column("name") + 4, std::uint64_t{1} << 63); },
         {5, "", {1, 2}}},
        {"a text one byte longer than the heap holds",
         [](CraftedSheet& f) { f.set<std::uint16_t>(f.heap() + 1, CraftedSheet::kHeapSize - 2); },
         {5, "", {1, 2}}},
        {"a list one number longer than the heap holds",
         [](CraftedSheet& f) { f.set<std::uint8_t>(f.heap() + 6, 3); },
         {5, "ab", {}}},
        {"a list of 64-bit numbers in the room of 32-bit ones",
         [](CraftedSheet& f) { f.set<std::uint8_t>(f.heap() + 5, 3); },
         {5, "ab", {}}},
        {"a list at the heap's last byte",
         [](CraftedSheet& f) { f.set<std::uint64_t>(f.column("ranks") + 4, CraftedSheet::kHeapSize - 2); },
         {5, "ab", {}}},
        {"a slot that holds a row past the last",
         [](CraftedSheet& f) { f.set<std::uint8_t>(f.heap() - 1, 1); },
         {5, "ab", {1, 2}},
         false},
    };
    for (const auto& [what, craft, record, found] : cases) {
        CraftedSheet crafted;
        craft(crafted);
        const TableFile file = crafted.open();
        const Rows<Named> rows(file);
        EXPECT_EQ(rows[0], record) << what;
        EXPECT_EQ(rows.contains(5), found) << what;
    }
}

TEST(Tables, ANameCannotLeadOutOfTheFolder) {
    const support::TempFolder folder;
    // A real table waits outside the folder, so the refusal of "../Outside" cannot come from a
    // file that does not exist.
    folder.write("Outside.tbl", packedTasks());
    folder.write("config/Tasks.tbl", packedTasks());
    const Tables tables(folder.path() / "config");

    EXPECT_EQ(tables[kTasks].find(7).size(), 3u);
    EXPECT_THAT([&] { tables.open("../Outside"); }, FailsWith("not a table name"));
    EXPECT_THAT([&] { tables.open("Outside"); }, FailsWith("table Outside"));
}

}  // namespace
}  // namespace table
