#pragma once

#include "engine/Node.h"

namespace qo {

/// A node to be the director's running scene.
class Scene : public engine::Node {
public:
    static std::shared_ptr<Scene> create() { return std::make_shared<Scene>(); }
};

}  // namespace qo
