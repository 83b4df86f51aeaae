#pragma once

#include <deque>

#include "engine/Node.h"

/// Draws the frame rate of the last few seconds. Frames are made only while something changes, so an idle
/// client shows a low rate.
class FpsCurveDrawNode : public engine::Node {
public:
    /// The rates `lowFps` and `highFps` stand at the bottom and the top of a graph of that size.
    static std::shared_ptr<FpsCurveDrawNode> create(float lowFps, float highFps, float width, float height);

protected:
    void draw(const engine::Canvas& canvas) const override;

private:
    /// From 0 at the bottom to 1 at the top, oldest first.
    std::deque<float> samples_;
};

namespace qo {

/// The statistics display: the frame rate in the lower left corner.
engine::NodePtr createStatsDisplay();

}  // namespace qo
