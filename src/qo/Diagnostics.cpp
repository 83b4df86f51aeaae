/*
 * Shows the frame rate as a graph and as a line of text. Both nodes get their numbers from one
 * helper, which runs an endless action on the node and passes the director's rate to a callback.
 * The callback stores or renders the value, so drawing the graph only reads samples already
 * scaled.
 */
#include "qo/Diagnostics.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "qo/Widgets.h"

namespace {

constexpr double kSampleSeconds = 0.25;
// At four samples a second, 60 samples span 15 seconds.
constexpr std::size_t kSampleCount = 60;

void onEverySample(engine::Node& node, std::function<void(int frameRate)> callback) {
    const auto sample = [callback] { callback(engine::Director::getSingletonPtr()->frameRate()); };
    // The call stands before the delay, so the first sample does not wait a quarter of a second.
    node.runAction(
        engine::repeatForever(engine::sequence({engine::call(sample), engine::delay(kSampleSeconds)})));
}

}  // namespace

std::shared_ptr<FpsCurveDrawNode> FpsCurveDrawNode::create(float lowFps, float highFps, float width,
                                                           float height) {
    auto node = std::make_shared<FpsCurveDrawNode>();
    node->setContentSize({width, height});
    onEverySample(*node, [&curve = *node, lowFps, highFps](int frameRate) {
        // With bounds of 0 and 60, a rate of 45 is kept as 0.75 and one of 90 as 1. The bounds
        // must differ, as their distance is the divisor.
        curve.samples_.push_back(std::clamp((float(frameRate) - lowFps) / (highFps - lowFps), 0.0f, 1.0f));
        if (curve.samples_.size() > kSampleCount) curve.samples_.pop_front();
        curve.invalidate();
    });
    return node;
}

void FpsCurveDrawNode::draw(const engine::Canvas& canvas) const {
    constexpr float kStroke = 2;
    constexpr engine::Color kInk{0, 255, 0};
    const float step = getContentSize().width / kSampleCount;
    // Strokes extend upward from their value, so their thickness is taken off here to keep a
    // sample of 1 inside the node.
    const float height = getContentSize().height - kStroke;

    canvas.fill({{}, getContentSize()}, {});
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // A vertical stroke joins each sample to the one before it; the first is paired with
        // itself, which leaves a mere dot.
        const auto [low, high] = std::minmax(samples_[i], samples_[i == 0 ? 0 : i - 1]);
        canvas.fill({{step * float(i), low * height}, {kStroke, (high - low) * height + kStroke}}, kInk);
        canvas.fill({{step * float(i), samples_[i] * height}, {step, kStroke}}, kInk);
    }
}

engine::NodePtr qo::createStatsDisplay() {
    auto display = std::make_shared<Label>(Style{.fontSize = 16});
    display->setAnchorPoint({0, 0});
    display->setPosition({8, 6});
    onEverySample(*display,
                  [&label = *display](int frameRate) { label.setText(fmt::format("{} FPS", frameRate)); });
    return display;
}
