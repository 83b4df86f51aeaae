#pragma once

#include <thread>

#include <gmock/gmock.h>

#include "app/Application.h"
#include "engine/Actions.h"
#include "support/Errors.h"
#include "support/FakeHost.h"

namespace support {

/// A fresh client on a clock that the test steps.
class ClientTest : public testing::Test {
protected:
    using Input = platform::InputEvent::Type;

    /// Creates the client from `host` and `config`, without booting it.
    app::Application& create() { return client ? *client : client.emplace(host, config); }

    void boot() { ASSERT_TRUE(create().boot()) << host.log; }

    void bootToLogin() {
        boot();
        run(1.5);
        ASSERT_TRUE(isOpen("LoginView")) << host.log;
    }

    void bootToGame() {
        bootToLogin();
        send({.type = Input::KeyDown, .key = platform::Key::Return});
        run(0.1);
        ASSERT_TRUE(ui::globals().LoginController->getIsInScene());
    }

    /// Turns the client's own loop for that much of the stepped clock.
    void run(double seconds) {
        host.wakeAt = host.time + engine::toDuration(seconds);
        do client->turn();
        while (host.time < host.wakeAt);
    }

    /// For what real sockets do: turns the loop until `done`, and gives up after 20 real seconds.
    bool runUntil(const std::function<bool()>& done) {
        const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < giveUpAt) {
            run(0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    bool runUntilLogged(const std::string& text) {
        return runUntil([&] { return logged(text) > 0; });
    }

    void send(platform::InputEvent event) {
        host.input.push_back(event);
        run(0);
    }

    void click(platform::Point position) {
        send({Input::TouchDown, position});
        send({Input::TouchUp, position});
    }

    int logged(const std::string& text) const {
        int count = 0;
        for (std::size_t at = host.log.find(text); at != host.log.npos; at = host.log.find(text, at + 1)) {
            ++count;
        }
        return count;
    }

    std::optional<FakeHost::Drawn> onScreen(const std::string& what) const {
        for (const FakeHost::Drawn& drawn : host.screen) {
            if (drawn.what == what) return drawn;
        }
        return std::nullopt;
    }

    /// Adds a node over everything in the running scene.
    template <class Node>
    std::shared_ptr<Node> onTop(std::shared_ptr<Node> node) {
        director().getRunningScene()->addChild(node, 500);
        return node;
    }

    static bool isOpen(const std::string& view) { return ui::globals().Game && game().UI->find(view); }
    static ui::GameMode& game() { return *ui::globals().Game; }
    static engine::Director& director() { return *engine::Director::getSingletonPtr(); }

    FakeHost host;
    ui::Config config;
    std::optional<app::Application> client;
};

}  // namespace support
