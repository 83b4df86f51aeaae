#pragma once

#include "engine/Actions.h"

namespace core {

/// The UI's shared effects, so that every view moves alike.
class UIEffect {
public:
    /// Lets a node that has just been added come into sight.
    void appear(engine::Node& node) const {
        node.setOpacity(0);
        node.runAction(engine::fadeIn(0.2));
    }
};

}  // namespace core
