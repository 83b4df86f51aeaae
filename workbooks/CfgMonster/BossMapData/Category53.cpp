#include "CfgMonster/BossMapData/Series.h"

namespace workbooks::boss_maps {

// Windows of 60 plain levels, each ten above the one before, up to level 500. No cell or teleport leads here.
void addCategory53(BossSheet& sheet) {
    const auto level = [](Int wanted) { return plainLevel(std::min<Int>(wanted, 500)); };
    const Since<Opening> opening{{1720, afterMerge(5)}, {1780, kNever}};
    const Since<std::optional<Int>> teleport{{1720, 0}, {1722, std::nullopt}};

    for (const auto [step, map] : numbered(join({range(1720, 1750), range(1761, 1789)}))) {
        sheet.add(map, opening[map],
                  {.type = 53,
                   .min_condition = level(1 + 10 * step),
                   .max_condition = level(60 + 10 * step),
                   .suoyin_id = 5601 + step,
                   .active_teleport_id = teleport[map]});
    }
}

}  // namespace workbooks::boss_maps
