#pragma once

#include "engine/Node.h"

namespace core {

class UIUtil {
public:
    /// Shows the client's memory use in the lower right corner of `node`, or renews it there.
    static void showMemUsage(const engine::NodePtr& node);
};

}  // namespace core
