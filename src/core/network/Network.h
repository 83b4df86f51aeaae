#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Tcp.h"

namespace core {

enum class PacketID : std::uint16_t { heart_beat = 1 };

struct ServerAddress {
    std::string host;
    std::uint16_t port = 0;
};

/// The line to the game server (docs/protocols.md). Nothing here blocks or raises an error: what goes wrong
/// is logged. Without an address the client is offline.
class Network {
public:
    Network(std::optional<ServerAddress> server, std::chrono::milliseconds timeout);

    /// A connection that stood has been lost.
    std::function<void()> onDisconnected;
    /// A connection stands again.
    std::function<void()> onReconnected;

    void connect();
    /// Connects anew if the line is down, or in any case if `force`.
    void reconnection(bool force);
    /// The message leaves at once if the line stands, without waiting for a frame.
    void sendMsg(PacketID id, std::int32_t value);

    void poll() { tcp_.poll(); }
    bool isBusy() const { return tcp_.isBusy(); }

private:
    void onConnected();
    void onReceived(std::string_view bytes);
    void onClosed(const std::string& reason);

    std::optional<ServerAddress> server_;
    std::chrono::milliseconds timeout_;
    platform::TcpClient tcp_;
    std::string received_;
    bool connected_ = false;
    bool reconnecting_ = false;
};

}  // namespace core
