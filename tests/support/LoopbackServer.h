#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

namespace support {

/// A real TCP server on a free loopback port, which records what each connection sends.
class LoopbackServer {
public:
    /// Given all that a connection has sent so far: an answer to send before closing it, or none to wait.
    using Responder = std::function<std::optional<std::string>(const std::string& received)>;

    explicit LoopbackServer(Responder respond = nullptr) : respond_(std::move(respond)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (bind(listener, generic, size) != 0 || listen(listener, 16) != 0 ||
            getsockname(listener, generic, &size) != 0) {
            throw std::runtime_error("cannot listen on loopback");
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::jthread([this, listener](const std::stop_token& stop) { serve(listener, stop); });
    }

    std::uint16_t port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    /// By connection, in the order of their arrival.
    std::vector<std::string> received() const {
        const std::lock_guard lock(mutex_);
        return received_;
    }

    /// A port on which nothing listens.
    static std::uint16_t closedPort() { return LoopbackServer().port(); }

private:
    void serve(int listener, const std::stop_token& stop) {
        std::vector<pollfd> sockets{{listener, POLLIN}};
        while (!stop.stop_requested()) {
            if (poll(sockets.data(), sockets.size(), 5) <= 0) continue;
            const std::lock_guard lock(mutex_);
            for (std::size_t i = 1; i < sockets.size(); ++i) {
                if (sockets[i].revents && !exchange(sockets[i].fd, received_[i - 1])) {
                    close(std::exchange(sockets[i].fd, -1));
                }
            }
            if (sockets[0].revents) {
                sockets.push_back({accept(listener, nullptr, nullptr), POLLIN});
                received_.emplace_back();
            }
        }
        for (const pollfd& socket : sockets) close(socket.fd);
    }

    /// False once the connection is over.
    bool exchange(int socket, std::string& received) const {
        char block[4096];
        const ssize_t size = read(socket, block, sizeof block);
        if (size <= 0) return false;
        received.append(block, size);
        const std::optional<std::string> answer = respond_ ? respond_(received) : std::nullopt;
        if (answer) send(socket, answer->data(), answer->size(), MSG_NOSIGNAL);
        return !answer;
    }

    Responder respond_;
    std::uint16_t port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> received_;
    std::jthread thread_;
};

}  // namespace support
