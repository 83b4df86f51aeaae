#pragma once

#include "handwritten/activities/Images.h"
#include "handwritten/activities/Materials.h"
#include "rules/merge_activities/MergeActivity.h"

namespace workbooks::activities {

using namespace rules::merge_activities;
using items::kBoundDiamonds;
using items::kDiamonds;

/// `count` entries of a list that goes round and round. Each further stage of a merge count starts one later.
template <class Entry>
std::vector<Entry> turnOf(Int stageKey, const std::vector<Entry>& list, Int count) {
    std::vector<Entry> turn;
    for (const Int place : range(stageNumberOf(stageKey), stageNumberOf(stageKey) + count - 1)) {
        turn.push_back(list[(place - 1) % list.size()]);
    }
    return turn;
}

}  // namespace workbooks::activities
