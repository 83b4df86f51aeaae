#pragma once

#include "CfgUser/Curve.h"

// The growth curves that several attribute tables follow, each table at a scale of its own.
namespace workbooks::attributes {

/// Nearly even steps; 12500/3 at level 25.
Curve gentleGrowth();

/// 1 at level 20.
Curve briskGrowth();

/// 1 at level 15.
Curve steepGrowth();

/// Slow at first and ever faster; 4050 at level 15.
Curve lateGrowth();

/// Even steps over stretches of two to ten levels; 1 at level 20.
Curve terracedGrowth();

/// The first ten levels of a skin; 1 at level 10. Further levels follow with `addEvenSteps`.
Curve skinGrowth();

}  // namespace workbooks::attributes
