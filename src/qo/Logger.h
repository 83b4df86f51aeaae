#pragma once

#include <string>

#include "engine/Singleton.h"
#include "platform/Host.h"

namespace qo {

enum LogLevel { LL_INFO, LL_ERROR };

/// Writes the log, and the release log, to the host: each entry with the seconds since the start.
class Logger : public engine::Singleton<Logger> {
public:
    explicit Logger(platform::Host& host) : host_(host), start_(host.now()) {}

    void logEvent(LogLevel level, std::string_view text);

    /// The release log, which has no levels.
    void print(std::string_view text);

private:
    void write(std::string_view tag, std::string_view text);

    platform::Host& host_;
    platform::Duration start_;
};

void logInfo(std::string_view text);

}  // namespace qo
