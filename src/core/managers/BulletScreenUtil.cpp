/*
 * Puts each comment on the screen as a label that slides from the right edge to beyond the left
 * one and then removes itself.
 */
#include "core/managers/BulletScreenUtil.h"

#include <cmath>

#include "engine/Actions.h"
#include "qo/Widgets.h"

namespace core::bullet {

void BulletScreenUtil::show(engine::Node& screen, const std::string& comment) {
    constexpr int kLanes = 5;
    constexpr float kLaneHeight = 32;
    constexpr double kCrossingSeconds = 8;

    const auto label = std::make_shared<qo::Label>(qo::Style{});
    label->setText(comment);
    label->setAnchorPoint({0, 1});
    label->setPosition(
        {screen.getContentSize().width, screen.getContentSize().height - kLaneHeight * float(nextLane_)});
    // Lanes run 0, 1, 2, 3, 4 and then 0 again, whether or not an earlier comment is still in the
    // lane.
    nextLane_ = (nextLane_ + 1) % kLanes;
    screen.addChild(label);

    const auto cross = engine::tween(kCrossingSeconds, [](engine::Node& node) {
        return [&node, from = node.getPosition()](float progress) {
            node.setPosition({std::lerp(from.x, -node.getContentSize().width, progress), from.y});
        };
    });
    // The call captures a plain reference, since a shared pointer would make the label own itself
    // through its action.
    label->runAction(engine::sequence({cross, engine::call([&node = *label] { node.removeFromParent(); })}));
}

}  // namespace core::bullet
