#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include <fmt/core.h>

#include "engine/Singleton.h"
#include "ui/extensions/Dump.h"

namespace ui {

/// The trap's memory for one run. It belongs to the boot module.
class ErrorTrap : public engine::Singleton<ErrorTrap> {
public:
    void report(const std::exception_ptr& error) noexcept;

private:
    /// The heads of the reports already uploaded.
    std::set<std::string> sendError;
    bool uploading_ = false;
};

/// The global trap, which the game's scripts know as `__G__TRACKBACK__` (a name that C++ reserves): logs an
/// error with the stack trace of its throw, and uploads that report unless one with the same first 100 bytes
/// has been uploaded in this run. Never raises an error itself.
void G_TRACKBACK(const std::exception_ptr& error);

/// Calls `function` with `arguments`, and `handler` with the error if it raises one. Tells whether it
/// succeeded: as a bool, or as its optional result if it has one.
template <class Handler, class Function, class... Arguments>
auto xcall(Handler&& handler, Function&& function, Arguments&&... arguments) {
    using Result = std::invoke_result_t<Function, Arguments...>;
    using Outcome = std::conditional_t<std::is_void_v<Result>, bool, std::optional<std::decay_t<Result>>>;
    try {
        if constexpr (std::is_void_v<Result>) {
            std::invoke(std::forward<Function>(function), std::forward<Arguments>(arguments)...);
            return Outcome(true);
        } else {
            return Outcome(
                std::invoke(std::forward<Function>(function), std::forward<Arguments>(arguments)...));
        }
    } catch (...) {
        handler(std::current_exception());
        return Outcome();
    }
}

/// The guarded call: an error goes to the trap.
template <class... Call>
auto guardedCall(Call&&... call) {
    return xcall(G_TRACKBACK, std::forward<Call>(call)...);
}

/// The guarded call without the trap: an error only makes it fail.
template <class... Call>
auto plainGuardedCall(Call&&... call) {
    return xcall([](const std::exception_ptr&) {}, std::forward<Call>(call)...);
}

namespace detail {
void printLine(std::string_view line);
void logAtErrorLevel(std::string_view message);
}  // namespace detail

/// Writes its arguments to the log, separated by tabs, in release builds too.
template <class... Further>
void release_print(std::string_view first, const Further&... further) {
    detail::printLine((std::string(first) + ... + fmt::format("\t{}", further)));
}

/// Logs a text, or a table in its printable form, at error level. Further values go to the release log only.
/// Both logs are one stream, so a message without further values is written once, as the error entry.
template <class... Further>
void log_error(const Dumpable& message, const Further&... further) {
    const std::string text = printable(message);
    if constexpr (sizeof...(Further) > 0) release_print(text, further...);
    detail::logAtErrorLevel(text);
}

}  // namespace ui
