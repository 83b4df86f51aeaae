#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST of JSON, else a GET.
    std::optional<std::string> body;
    std::chrono::milliseconds timeout;
};

struct HttpResponse {
    /// Why the request failed; empty if it was answered with a status of 2xx.
    std::string failure;
    std::string body;
};

/// HTTP and HTTPS requests that never block: they advance, and their callbacks run, inside `poll`.
/// Certificates are checked, redirects are not followed, and an answer is at most 64 KiB.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    void send(const HttpRequest& request, Callback onDone);
    void poll();
    bool isBusy() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
