/*
 * Runs delayed and repeated callbacks as actions of engine nodes, and trims text. The scheduling
 * functions get their node from `liveNode`, which throws instead of returning null, and the
 * overloads for display objects forward to those for engine nodes.
 */
#include "ui/extensions/Helpers.h"

#include <cmath>

#include "engine/Actions.h"

namespace ui {
namespace {

constexpr const char* kNoNode = "node is nil";

engine::NodePtr liveNode(const std::weak_ptr<engine::Node>& node) {
    if (engine::NodePtr live = node.lock()) return live;
    // `lock` fails alike for a pointer never set and for one whose node has died. Only the second
    // still has a control block, which makes it order differently from an empty pointer.
    const bool wasEverSet = std::weak_ptr<engine::Node>().owner_before(node);
    throw std::invalid_argument(wasEverSet ? "the node is gone" : kNoNode);
}

engine::NodePtr liveNode(const core::DisplayObject* object) {
    if (!object) throw std::invalid_argument(kNoNode);
    if (!object->node()) throw std::invalid_argument("the display object's engine node is gone");
    return object->node();
}

engine::ActionPtr waitAndCall(double delay, std::function<void()> callback) {
    return engine::sequence({engine::delay(delay), engine::call(std::move(callback))});
}

}  // namespace

engine::ActionPtr performWithDelay(const std::weak_ptr<engine::Node>& node, std::function<void()> callback,
                                   double delay) {
    const engine::NodePtr target = liveNode(node);
    if (!callback) throw std::invalid_argument("type of callback is not function!nil");
    if (std::isnan(delay)) throw std::invalid_argument("type of delay is not number!nan");
    return target->runAction(waitAndCall(delay, std::move(callback)));
}

engine::ActionPtr performWithDelay(const core::DisplayObject* node, std::function<void()> callback,
                                   double delay) {
    return performWithDelay(liveNode(node), std::move(callback), delay);
}

engine::ActionPtr schedule(const std::weak_ptr<engine::Node>& node, std::function<void()> callback,
                           double delay) {
    // Each round waits before it calls, so the first call comes after `delay` and not at once.
    return liveNode(node)->runAction(engine::repeatForever(waitAndCall(delay, std::move(callback))));
}

engine::ActionPtr schedule(const core::DisplayObject* node, std::function<void()> callback, double delay) {
    return schedule(liveNode(node), std::move(callback), delay);
}

std::string trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // With only blanks there is no start to cut from, and `substr` would throw on `npos`.
    if (first == text.npos) return "";
    // For " ab " the first and last kept positions are 1 and 2, so the length is 2 + 1 - 1 = 2.
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
}

}  // namespace ui
