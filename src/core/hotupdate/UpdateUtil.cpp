/*
 * Sends reports and the version query to the update service, and writes failures to the log.
 * Nothing is retried or handed back to the caller: `requestVersion` calls its callback whether or
 * not a version came. Without a service address nothing is sent.
 */
#include "core/hotupdate/UpdateUtil.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/utils/Url.h"
#include "qo/Logger.h"

namespace core {
namespace {

using nlohmann::json;

std::string textOf(const json& value) {
    // The default handler would throw on invalid UTF-8, and an error report may carry such bytes.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

void logFailure(std::string_view request, std::string_view reason) {
    qo::Logger::getSingletonPtr()->logEvent(qo::LL_ERROR,
                                            fmt::format("update service: {} failed: {}", request, reason));
}

void logVersion(const platform::HttpResponse& response) {
    if (!response.failure.empty()) return logFailure("version", response.failure);
    // With exceptions off, malformed JSON gives a discarded value. `find` returns `end()` on it,
    // as on anything that is no object, so the check below covers these cases too.
    const json answer = json::parse(response.body, nullptr, false);
    const auto version = answer.find("version");
    if (version == answer.end() || !version->is_string()) {
        return logFailure("version", "the answer names no version");
    }
    // Logged as JSON, in quotes and with control characters escaped, so the version cannot break
    // the log line.
    qo::logInfo("update service: server version " + textOf(*version));
}

}  // namespace

void UpdateUtil::uploadLoginStep(int step) {
    if (options_.url.empty()) return qo::logInfo(fmt::format("no update service: login step {}", step));
    report("login-step", textOf({{"channel", options_.channel}, {"step", step}}));
}

void UpdateUtil::uploadError(const std::string& text) {
    if (options_.url.empty()) return qo::logInfo("no update service: the error report stays in this log");
    report("error", textOf({{"channel", options_.channel}, {"report", text}}));
}

void UpdateUtil::report(const std::string& path, std::string body) {
    // The callback holds its own copy of the path, as the answer may come after this method has
    // returned.
    http_.send({Url::join(options_.url, path), std::move(body), options_.timeout},
               [path](const platform::HttpResponse& response) {
                   if (!response.failure.empty()) logFailure(path, response.failure);
               });
}

void UpdateUtil::requestVersion(std::function<void()> onDone) {
    // Here the callback runs before this method returns, so the caller's state must be ready for
    // it.
    if (options_.url.empty()) return onDone();
    const std::string url = Url::join(options_.url, "version?channel=" + Url::encode(options_.channel));
    http_.send({.url = url, .timeout = options_.timeout}, [onDone](const platform::HttpResponse& response) {
        logVersion(response);
        onDone();
    });
}

}  // namespace core
