/*
 * Writes the process's resident memory into a small label, which is made on first use and later
 * found again among the node's children.
 */
#include "core/managers/UIUtil.h"

#include <fmt/core.h>

#include "engine/Director.h"
#include "qo/Widgets.h"

namespace core {
namespace {

constexpr int kOverEverything = 9999;

// A type of its own lets dynamic_cast tell this label from the node's other labels.
class MemoryLabel : public qo::Label {
public:
    MemoryLabel() : Label({.fontSize = 16}) {}
};

MemoryLabel& memoryLabelOf(engine::Node& node) {
    for (const engine::NodePtr& child : node.getChildren()) {
        if (auto* label = dynamic_cast<MemoryLabel*>(child.get())) return *label;
    }
    const auto label = std::make_shared<MemoryLabel>();
    label->setAnchorPoint({1, 0});
    label->setPosition({node.getContentSize().width - 8, 6});
    node.addChild(label, kOverEverything);
    return *label;
}

}  // namespace

void UIUtil::showMemUsage(const engine::NodePtr& node) {
    const auto bytes = static_cast<double>(engine::Director::getSingletonPtr()->host().residentBytes());
    // A megabyte is 1 << 20 bytes here, so 157286400 bytes show as 150.0.
    memoryLabelOf(*node).setText(fmt::format("内存 {:.1f} MB", bytes / (1 << 20)));
}

}  // namespace core
