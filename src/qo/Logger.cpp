/*
 * Sends levelled entries and release prints through one private writer, so that they differ only
 * in their tag.
 */
#include "qo/Logger.h"

#include <fmt/core.h>

namespace qo {

void Logger::logEvent(LogLevel level, std::string_view text) {
    write(level == LL_ERROR ? "error" : "info", text);
}

void Logger::print(std::string_view text) {
    write("print", text);
}

void Logger::write(std::string_view tag, std::string_view text) {
    const std::chrono::duration<double> time = host_.now() - start_;
    // The time is padded to eight characters, so 1.5 seconds gives "   1.500" and the tags line
    // up.
    host_.writeLog(fmt::format("{:8.3f} [{}] {}", time.count(), tag, text));
}

void logInfo(std::string_view text) {
    Logger::getSingletonPtr()->logEvent(LL_INFO, text);
}

}  // namespace qo
