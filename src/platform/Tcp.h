#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

/// One TCP connection at a time, never blocking: it advances, and its callbacks run, inside `poll`.
class TcpClient {
public:
    struct Callbacks {
        std::function<void()> onConnected;
        std::function<void(std::string_view bytes)> onReceived;
        /// The connection could not be made, or has ended.
        std::function<void(const std::string& reason)> onClosed;
    };

    explicit TcpClient(Callbacks callbacks);
    ~TcpClient();

    /// Drops any earlier connection and begins a new one.
    void connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout);
    /// Drops the connection without a callback.
    void close();

    /// Hands the bytes to the system at once if it can, and else as soon as it can. False if there is no
    /// connection, not even one under way.
    bool send(std::string_view bytes);

    void poll();
    bool isOpen() const;
    /// Connecting, or holding bytes that are not sent yet.
    bool isBusy() const;

private:
    class Connection;
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
