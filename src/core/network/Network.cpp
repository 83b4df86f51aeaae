/*
 * Frames messages for a TCP client and follows the state of its connection. A frame is a 4-byte
 * big-endian length and then that many bytes, which begin with a 2-byte id. The TCP client reports
 * back through the three callbacks bound in the constructor. `connected_` tells a lost connection
 * from one that never stood, and `reconnecting_` marks an attempt whose success is to be
 * announced.
 */
#include "core/network/Network.h"

#include <utility>

#include <fmt/core.h>

#include "qo/Logger.h"

namespace core {
namespace {

constexpr std::size_t kLengthSize = 4;
constexpr std::size_t kIdSize = 2;
constexpr std::size_t kValueSize = 4;
constexpr std::uint32_t kMaxMessageSize = 64 << 10;

// Writes the lowest `size` bytes, the highest of them first: 6 in 4 bytes becomes 00 00 00 06.
std::string bigEndian(std::uint32_t number, std::size_t size) {
    std::string bytes;
    while (size-- > 0) bytes += static_cast<char>(number >> 8 * size);
    return bytes;
}

std::uint32_t numberOf(std::string_view bigEndianBytes) {
    std::uint32_t number = 0;
    // Reading as unsigned char keeps bytes from 0x80 up from turning negative and spoiling the
    // higher bits.
    for (const unsigned char byte : bigEndianBytes) number = number << 8 | byte;
    return number;
}

}  // namespace

// The callbacks hold `this`, so the object must stay where it was built.
Network::Network(std::optional<ServerAddress> server, std::chrono::milliseconds timeout)
    : server_(std::move(server)),
      timeout_(timeout),
      tcp_({std::bind_front(&Network::onConnected, this), std::bind_front(&Network::onReceived, this),
            std::bind_front(&Network::onClosed, this)}) {}

void Network::connect() {
    if (!server_) return qo::logInfo("network: offline, the settings name no game server");
    // Half a message left from an earlier connection would shift the framing of the new stream.
    received_.clear();
    connected_ = false;
    tcp_.connect(server_->host, server_->port, timeout_);
}

void Network::reconnection(bool force) {
    if (!force && tcp_.isOpen()) return;
    // Stays set if the attempt fails, so the next connection that succeeds is still announced.
    reconnecting_ = true;
    connect();
}

void Network::sendMsg(PacketID id, std::int32_t value) {
    const auto number = static_cast<std::uint16_t>(id);
    // The length leaves itself out: it says 6, and the whole frame takes 10 bytes.
    const std::string frame = bigEndian(kIdSize + kValueSize, kLengthSize) + bigEndian(number, kIdSize) +
                              bigEndian(static_cast<std::uint32_t>(value), kValueSize);
    if (!tcp_.send(frame)) {
        qo::logInfo(fmt::format("network: offline, message {} with {} is not sent", number, value));
    }
}

void Network::onConnected() {
    connected_ = true;
    qo::logInfo(fmt::format("network: connected to {}:{}", server_->host, server_->port));
    if (std::exchange(reconnecting_, false) && onReconnected) onReconnected();
}

// The frame expects no message from the server, so whole ones are passed over.
void Network::onReceived(std::string_view bytes) {
    received_ += bytes;
    while (received_.size() >= kLengthSize) {
        const std::uint32_t size = numberOf(std::string_view(received_).substr(0, kLengthSize));
        if (size < kIdSize || size > kMaxMessageSize) {
            tcp_.close();
            return onClosed("the server sent something that is not a message");
        }
        // The rest has yet to arrive, so the bytes stay buffered; a size of 6 needs 10 of them.
        if (received_.size() < kLengthSize + size) return;
        received_.erase(0, kLengthSize + size);
    }
}

void Network::onClosed(const std::string& reason) {
    const bool stood = std::exchange(connected_, false);
    qo::Logger::getSingletonPtr()->logEvent(
        qo::LL_ERROR, fmt::format("network: {} {}:{}: {}", stood ? "lost" : "cannot reach", server_->host,
                                  server_->port, reason));
    if (stood && onDisconnected) onDisconnected();
}

}  // namespace core
