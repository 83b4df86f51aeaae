#pragma once

#include "engine/Node.h"

namespace core {

/// Passes the keys that reach a scene on to one handler.
class KeybordManager {
public:
    explicit KeybordManager(std::function<void(platform::Key)> handler) : handler_(std::move(handler)) {}

    void openKeyboard(engine::Node& scene) const { scene.onKey = handler_; }

private:
    std::function<void(platform::Key)> handler_;
};

}  // namespace core
