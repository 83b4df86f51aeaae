#pragma once

#include <string>

#include "engine/Node.h"

namespace core::bullet {

/// Scrolling comments.
class BulletScreenUtil {
public:
    /// Sends a comment across `screen` from right to left, on the next of a few lanes.
    void show(engine::Node& screen, const std::string& comment);

private:
    int nextLane_ = 0;
};

}  // namespace core::bullet
