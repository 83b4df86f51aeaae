#pragma once

#include "CfgUser/AttributeSheet.h"

namespace workbooks::attributes {

/// Adds every set that a skin names in the table of that number, for all three professions.
void addSkinSets(AttributeSheet& sheet, Int tableNumber);

}  // namespace workbooks::attributes
