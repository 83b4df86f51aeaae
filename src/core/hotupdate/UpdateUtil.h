#pragma once

#include <functional>
#include <string>

#include "platform/Http.h"

namespace core {

/// The client's line to the update service (docs/protocols.md). Requests never block, and one that fails
/// costs a line in the log. Without an address, the reports go to the log.
class UpdateUtil {
public:
    static constexpr int LOGIN_STEP_OPEN = 1;

    struct Options {
        std::string url;
        std::string channel;
        std::chrono::milliseconds timeout;
        bool isDesktop;
    };

    UpdateUtil(platform::HttpClient& http, Options options) : http_(http), options_(std::move(options)) {}
    virtual ~UpdateUtil() = default;

    /// True in the desktop build, which keeps the window size of the settings.
    bool isWin32() const { return options_.isDesktop; }

    void uploadLoginStep(int step);
    /// Bytes that are not UTF-8 are sent as U+FFFD.
    virtual void uploadError(const std::string& report);

    /// Logs the service's version, or why there is none, and then calls `onDone`.
    void requestVersion(std::function<void()> onDone);

private:
    void report(const std::string& path, std::string body);

    platform::HttpClient& http_;
    Options options_;
};

}  // namespace core
