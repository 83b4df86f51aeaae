#pragma once

#include <functional>

#include "table/Tables.h"

// The words that every subject's records and rules are written in.
namespace rules {

using table::Group;
using table::Groups;
using table::IdSet;
using table::Int;
using table::IntList;
using table::Keyed;
using table::Rows;
using table::Tables;
using table::Text;

/// 1.0 in the tables' fixed-point numbers.
inline constexpr Int kPerTenThousand = 10000;

/// Gives a number from 0 to `count - 1`, each as likely as any other. `count` is at least 1.
using RandomSource = std::function<Int(Int count)>;

}  // namespace rules
