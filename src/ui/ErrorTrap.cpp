/*
 * Logs errors with their stack traces and uploads a report when its beginning is new in this run.
 * `report` logs first and uploads second, so the log has the error even if the upload fails.
 */
#include "ui/ErrorTrap.h"

#include "platform/StackTrace.h"
#include "ui/Globals.h"

namespace ui {
namespace {

constexpr std::size_t kHeadSize = 100;

std::string reportOf(const std::exception_ptr& error) {
    const std::string trace = platform::stackTraceOf(error);
    return "\n\t" + platform::describe(error) + "\n" + trace;
}

}  // namespace

void ErrorTrap::report(const std::exception_ptr& error) noexcept {
    const std::string text = reportOf(error);
    log_error(text);

    const std::string head = text.substr(0, kHeadSize);
    // The flag keeps an error reported during an upload from starting another one. Without an
    // uploader the head is not recorded, so the same error can still be sent later.
    if (uploading_ || !globals().updateUtil || sendError.contains(head)) return;
    uploading_ = true;
    const auto logOnly = [](const std::exception_ptr& failure) { log_error(reportOf(failure)); };
    // A failed upload is only logged and its head is not kept, so the next occurrence tries again.
    if (xcall(logOnly, [&] { globals().updateUtil->uploadError(text); })) sendError.insert(head);
    uploading_ = false;
}

void G_TRACKBACK(const std::exception_ptr& error) {
    ErrorTrap::getSingletonPtr()->report(error);
}

void detail::printLine(std::string_view line) {
    qo::Logger::getSingletonPtr()->print(line);
}

void detail::logAtErrorLevel(std::string_view message) {
    qo::Logger::getSingletonPtr()->logEvent(qo::LL_ERROR, message);
}

}  // namespace ui
