#pragma once

#include <string>

#include "qo/Logger.h"

namespace core {

/// The bridge to a distribution channel's SDK. The desktop build has none, so its calls go to the log.
struct Sdk {
    static constexpr int kUserAgreement = 1;

    struct UserCalls {
        void callSdkOther(int call) const {
            qo::logInfo("no channel SDK: user call " + std::to_string(call));
        }
    };

    UserCalls User;
};

}  // namespace core
