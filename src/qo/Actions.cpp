/*
 * Makes two kinds of engine action: a tween that moves all three scale axes together, and a
 * sequence of two given actions.
 */
#include "qo/Actions.h"

#include <cmath>

namespace qo {

engine::ActionPtr ScaleTo::create(double seconds, float x, float y, float z) {
    return engine::tween(seconds, [=](engine::Node& node) {
        // Halfway, at progress 0.5, an axis going from 1 to 2 stands at 1.5.
        return [=, &node, from = node.getScale()](float progress) {
            node.setScale({std::lerp(from.x, x, progress), std::lerp(from.y, y, progress),
                           std::lerp(from.z, z, progress)});
        };
    });
}

engine::ActionPtr Sequence::createWithTwoActions(engine::ActionPtr first, engine::ActionPtr second) {
    return engine::sequence({std::move(first), std::move(second)});
}

}  // namespace qo
