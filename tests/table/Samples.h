/*
 * Builds small inputs for the table format's tests: packedTasks returns the finished bytes of a
 * grouped sheet, while bundle returns a plain value that the caller still has to pack. The values
 * sit on the edges of the encoding, so changing one may drop a form from the tests.
 */
#pragma once

#include <limits>

#include "table/Sheets.h"

// A sheet and a hand-written table that between them use every form of the model.
namespace table::samples {

struct Task {
    Int id = 0;
    Int level = 0;
    std::optional<Int> link;
    Text title;
    IntList prizes;
    std::variant<Int, Text> note;

    TABLE_RECORD(Task, id, level, groupWide(link), groupWide(title), prizes, note);
};

inline constexpr TwoLevels<Task> kTasks{"Tasks", "CfgSample", &Task::id};

inline std::string packedTasks() {
    GroupSheet<Task> sheet(kTasks);
    // Link is present as 4, absent, and present as 0, which must not be confused with absent. The
    // first prize is too large for 32 bits and the second is negative.
    sheet.add(7, {{.level = 105, .link = 4, .title = "击败首领", .prizes = {14895516000, -2}, .note = "甲"},
                  {.level = 101, .prizes = {0}},
                  {.level = 3, .link = 0, .title = "own"}});
    sheet.add(0, {{.level = 3129900250, .note = std::numeric_limits<Int>::min()}});
    return sheet.pack();
}

struct Triple {
    std::optional<std::string> image;
    std::optional<std::vector<Int>> size;
    std::optional<std::vector<Int>> offset;

    TABLE_TUPLE(Triple, image, size, offset);
};

struct Tier {
    Int req_recharge = 0;
    std::vector<Triple> entries;

    TABLE_RECORD(Tier, req_recharge, inlined(entries));
};

struct Cart {
    double zk = 0;
    std::optional<bool> rumor;
    IdSet marks;

    TABLE_RECORD(Cart, zk, rumor, marks);
};

struct Bundle {
    Int time_type = 0;
    Keyed<std::variant<Tier, Cart>> sections;

    TABLE_RECORD(Bundle, time_type, inlined(sections));
};

inline Bundle bundle() {
    // A false rumor is present, unlike an absent one, and the second entry has a value only in its
    // last member.
    return {.time_type = 2,
            .sections = {{0, Cart{.zk = 0.45, .rumor = false, .marks = {60300105}}},
                         {4, Tier{50, {{.image = "a.png"}, {.offset = std::vector<Int>{-2, 5}}}}}}};
}

}  // namespace table::samples
