#pragma once

#include "core/hotupdate/UpdateUtil.h"
#include "qo/Widgets.h"

namespace core {

/// The update step. It is over once it has been started and the version request has come to an end, however
/// that went. It downloads nothing.
class HotUpdateController {
public:
    HotUpdateController(UpdateUtil& updateUtil, std::function<void()> onFinished);

    void update_reqSerVersion();
    /// Shows the tips on the running scene.
    void update_updateStart();
    void destroyTips();

private:
    void finishIfReady();

    UpdateUtil& updateUtil_;
    std::function<void()> onFinished_;
    std::shared_ptr<qo::Label> tips_;
    bool started_ = false;
    bool awaitingVersion_ = false;
};

}  // namespace core
