/*
 * Carries one TCP connection at a time through asio, on the thread that calls `poll`. Connecting
 * resolves the name and tries the addresses found, both under one deadline, and then starts a read
 * that renews itself. `poll` runs the handlers that are ready, and the client's callbacks run
 * inside them. Outgoing bytes gather in a buffer that is flushed on sending, on connecting and at
 * each poll.
 */
#include "platform/Tcp.h"

#include <array>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

namespace platform {

using asio::ip::tcp;

/// Kept alive by its pending operations, which do nothing once it is closed.
class TcpClient::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& context, const Callbacks& callbacks)
        : callbacks_(callbacks), resolver_(context), socket_(context), deadline_(context) {}

    void connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout) {
        deadline_.expires_after(timeout);
        deadline_.async_wait([self = shared_from_this()](asio::error_code cancelled) {
            // A timer that has already expired can no longer be cancelled and arrives without an
            // error, hence the look at `connected_`.
            if (!cancelled && !self->connected_) self->fail(asio::error::timed_out);
        });
        resolver_.async_resolve(
            host, std::to_string(port), then([this](const tcp::resolver::results_type& found) {
                asio::async_connect(socket_, found, then([this](const tcp::endpoint&) { onConnected(); }));
            }));
    }

    void send(std::string_view bytes) {
        unsent_ += bytes;
        flush();
    }

    /// A write that fails is left for the pending read to report.
    void flush() {
        asio::error_code ignored;
        if (connected_ && !unsent_.empty()) {
            // A full socket takes 0 bytes and the text stays whole; if it takes 4 of 10, the other
            // 6 wait for the next flush.
            unsent_.erase(0, socket_.write_some(asio::buffer(unsent_), ignored));
        }
    }

    // Does not call `onClosed`. Cancelled operations still complete in a later poll, and find
    // `closed_` set.
    void close() {
        closed_ = true;
        asio::error_code ignored;
        socket_.close(ignored);
        resolver_.cancel();
        deadline_.cancel();
    }

    bool isOpen() const { return !closed_; }
    // An open connection with nothing left to write is not busy, though it is still reading.
    bool isBusy() const { return !closed_ && (!connected_ || !unsent_.empty()); }

private:
    /// A completion handler that goes on with `next`, or ends the connection on an error.
    template <class Next>
    struct Then {
        // Owning the connection here is what lets `next` capture a bare `this`.
        std::shared_ptr<Connection> self;
        Next next;

        template <class Result>
        void operator()(asio::error_code error, const Result& result) const {
            if (error) self->fail(error);
            // `fail` sets `closed_`, so this test stops a failed operation as well as one that
            // succeeded but is delivered after a close.
            if (!self->closed_) next(result);
        }
    };

    template <class Next>
    Then<Next> then(Next next) {
        return {shared_from_this(), std::move(next)};
    }

    void onConnected() {
        connected_ = true;
        deadline_.cancel();
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        // `flush` writes directly, and on a blocking socket it could hold up the frame.
        socket_.non_blocking(true, ignored);
        // Bytes sent while connecting go out before any that the callback adds.
        flush();
        read();
        callbacks_.onConnected();
    }

    void read() {
        socket_.async_read_some(asio::buffer(buffer_), then([this](std::size_t size) {
                                    // The next read reuses the buffer, so the bytes are copied
                                    // first. It starts before the callback, so that a close in
                                    // there cancels it too.
                                    const std::string bytes(buffer_.data(), size);
                                    read();
                                    callbacks_.onReceived(bytes);
                                }));
    }

    void fail(asio::error_code error) {
        if (closed_) return;
        // Closing first lets the callback see the connection as closed and connect again at once.
        close();
        callbacks_.onClosed(error.message());
    }

    const Callbacks& callbacks_;
    tcp::resolver resolver_;
    tcp::socket socket_;
    asio::steady_timer deadline_;
    std::array<char, 4096> buffer_{};
    std::string unsent_;
    bool connected_ = false;
    bool closed_ = false;
};

struct TcpClient::State {
    Callbacks callbacks;
    // Destroyed before the callbacks, because its pending handlers own connections that refer to
    // them.
    asio::io_context context{1};
    std::shared_ptr<Connection> connection;
};

TcpClient::TcpClient(Callbacks callbacks) : state_(new State{std::move(callbacks)}) {}

TcpClient::~TcpClient() = default;

void TcpClient::connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout) {
    close();
    state_->connection = std::make_shared<Connection>(state_->context, state_->callbacks);
    state_->connection->connect(host, port, timeout);
}

void TcpClient::close() {
    if (state_->connection) state_->connection->close();
}

bool TcpClient::send(std::string_view bytes) {
    // True means accepted, not sent: before the connection is made, bytes are just stored.
    if (!isOpen()) return false;
    state_->connection->send(bytes);
    return true;
}

void TcpClient::poll() {
    constexpr int kMaxHandlers = 64;  // A peer that never stops sending must not hold the frame.
    // A context that has run out of work stops, and would run nothing more without this.
    state_->context.restart();
    for (int handled = 0; handled < kMaxHandlers && state_->context.poll_one() > 0;) ++handled;
    // No handler waits for the socket to have room, so leftover bytes are retried here.
    if (isOpen()) state_->connection->flush();
}

bool TcpClient::isOpen() const {
    return state_->connection && state_->connection->isOpen();
}

bool TcpClient::isBusy() const {
    return state_->connection && state_->connection->isBusy();
}

}  // namespace platform
