#pragma once

#include "common/Workbook.h"
#include "rules/shop/Goods.h"

namespace workbooks::shop {

using namespace rules::shop;

struct Limit {
    Int purchases = 0;
    bool renews = false;
};

inline constexpr Limit kNoLimit;

constexpr Limit renewing(Int purchases) {
    return {purchases, true};
}

constexpr Limit forLife(Int purchases) {
    return {purchases, false};
}

/// When a good is on offer.
struct Season {
    Int firstDay = 0;
    Int lastDay = 0;
    ServerDay merge;
};

inline constexpr Season kAlways;

constexpr Season fromDay(Int first) {
    return {.firstDay = first};
}

constexpr Season untilDay(Int last) {
    return {.lastDay = last};
}

constexpr Season days(Int first, Int last) {
    return {.firstDay = first, .lastDay = last};
}

constexpr Season fromMerge(Int count, Int day = 0) {
    return {.merge = {count, day}};
}

enum class Mark { None, Rich, Red };

/// What tells one good of a tab from the next.
struct Line {
    /// Left out, the good's position.
    Int id = 0;
    /// Left out, the good's id.
    Int order = 0;
    Int item = 0;
    /// For the whole bundle.
    Int price = 0;
    Limit limit;
    Season season;
    Mark mark = Mark::None;
    Int count = 1;
    Int threshold = 0;
};

/// One tab of `MallItemData`, written in position order.
class Tab {
public:
    /// `blank` holds what the tab's goods have in common.
    explicit Tab(Goods blank) : blank_(std::move(blank)) {}

    /// The good is there to make an exception in, until the next one is added.
    Goods& add(const Line& line);
    void addLines(const std::vector<Line>& lines);

    const std::vector<Goods>& goods() const { return goods_; }

private:
    Goods blank_;
    std::vector<Goods> goods_;
};

}  // namespace workbooks::shop
