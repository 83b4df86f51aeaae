#pragma once

#include "engine/Actions.h"

namespace qo {

struct ScaleTo {
    /// Scales from wherever the widget is when the action begins.
    static engine::ActionPtr create(double seconds, float x, float y, float z);
};

struct Sequence {
    static engine::ActionPtr createWithTwoActions(engine::ActionPtr first, engine::ActionPtr second);
};

}  // namespace qo
