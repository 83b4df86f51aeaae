#pragma once

#include "common/Workbook.h"

// Many series climb the same stages, each from a first stage of its own. Stages 1 to 48 are the maps of
// category 3; the later ones belong to the maps that open only after several merges.
namespace workbooks::drops {

inline constexpr Int kLastPlainStage = 48;
inline constexpr Int kLastStage = 55;

/// The grade of the stage's weapon and armour; its helmet and necklace are 10 lower.
Int stageGear(Int stage);

Int stageRing(Int stage);
Int stageTalisman(Int stage);
Int stageEssence(Int stage);

}  // namespace workbooks::drops
