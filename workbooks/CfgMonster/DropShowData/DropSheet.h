#pragma once

#include "common/Workbook.h"
#include "rules/drops/DropShow.h"

namespace workbooks::drops {

using namespace rules::drops;

/// Serials are written without leading zeros: 0200 would be octal.
inline Ids serials(Int first, Int last) {
    return range(first, last);
}

/// `record`, shown from `gate` on.
inline DropShow gatedAt(ServerDay gate, DropShow record) {
    record.merge_cnt = gate.mergeCount;
    record.req_days = gate.day;
    return record;
}

/// The sheet of `DropShowData`, written map by map.
class DropSheet {
public:
    explicit DropSheet(GroupSheet<DropShow>& sheet) : sheet_(sheet) {}

    /// Gives each of these monsters of `map` the one record.
    void add(Int map, const Ids& serials, const DropShow& record);

    /// Gives each of these monsters of `map` the variant list, in this stored order.
    void addVariants(Int map, const Ids& serials, const std::vector<DropShow>& variants);

    /// Gives each of these monsters a variant list with the record `shown(stage)` from every stage's `gate`.
    template <class Stage, class Shown>
    void addVariants(Int map, const Ids& serials, const std::vector<Stage>& stages, const Shown& shown) {
        std::vector<DropShow> variants;
        for (const Stage& stage : stages) variants.push_back(gatedAt(stage.gate, shown(stage)));
        addVariants(map, serials, variants);
    }

    /// Gives `twin` every monster of `map`, as written so far.
    void repeatMap(Int map, Int twin);

    /// Repeats `maps` on consecutive map ids from `firstTwin` on.
    void repeatMaps(const Ids& maps, Int firstTwin);

    /// The single record of a monster, to make an exception in.
    DropShow& edit(Int monster);

    /// The variant list of a monster, to copy or to make an exception in.
    std::vector<DropShow>& editVariants(Int monster) { return sheet_.edit(monster); }

private:
    GroupSheet<DropShow>& sheet_;
};

}  // namespace workbooks::drops
