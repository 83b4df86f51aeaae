#include "rules/places/Tower.h"

#include "rules/common/ServerAge.h"

namespace rules::places {

bool meetsRequirement(const TowerFloor& floor, Int value) {
    return lowerGateMet(floor.req_level, value);
}

std::vector<items::ItemAmount> prizesOf(const TowerFloor& floor) {
    return items::parallelItems(floor.prize_types, floor.prize_nums);
}

}  // namespace rules::places
