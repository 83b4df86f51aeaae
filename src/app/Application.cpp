/*
 * Connects the core modules to the objects in `globals_` and turns the main loop. The constructor
 * only defines the modules; a set-up runs when its module is first required. The hot-update module
 * is given the callback that starts the game, so the game and its network do not exist until the
 * update step is over. After that, turns go on serving input, sockets and frames until `exitCode_`
 * is set.
 */
#include "app/Application.h"

#include <cstdlib>
#include <thread>

#include "modules/Registry.h"

namespace app {
namespace {

using namespace std::chrono_literals;
namespace module = ui::module;

// The window's wait cannot watch sockets, so they are looked at this often.
constexpr platform::Duration kBusySocketPoll = 5ms;
// The longest wait between two looks at the sockets while no request is under way.
constexpr platform::Duration kIdlePoll = 100ms;

}  // namespace

Application::Application(platform::Host& host, ui::Config config) : logger_(host), director_(host) {
    defineCoreModules(std::move(config));
    modules::registerModules();
}

void Application::defineCoreModules(ui::Config config) {
    core::ModuleLoader& modules = globals_.modules;

    // These are linked into the program and hold no state, so loading them has nothing to set up.
    for (const core::ModuleKey<void>& key : {module::kClass, module::kClassByPath, module::kUrl,
                                             module::kHelpers, module::kJson, module::kEngineAliases}) {
        modules.define(key, [] {});
    }
    modules.define(module::kEngineBindings, [this] { director_.setErrorHook(ui::G_TRACKBACK); });
    modules.define(module::kSocket, [this] { globals_.http.emplace(); });
    modules.define(module::kCommon, [this] { globals_.Common.emplace(director_.host()); });
    // Captures a copy of the settings, since the parameter is gone by the time the set-up runs.
    modules.define(module::kConfig, [this, config] {
        globals_.Config = config;
        globals_.Stage.designSize = config.designSize;
    });
    // Uses `globals_.http` and `globals_.Config`, so the socket and config modules must be loaded
    // before this one.
    modules.define(module::kHotUpdate, [this] {
        const ui::Config& settings = globals_.Config;
        const bool isDesktop = director_.host().platformCode() == platform::PlatformCode::Desktop;
        globals_.updateUtil = std::make_unique<core::UpdateUtil>(
            *globals_.http, core::UpdateUtil::Options{settings.UpdateURL, settings.channel,
                                                      settings.NetworkTimeoutMs, isDesktop});
        globals_.HotUpdateController.emplace(*globals_.updateUtil, [this] {
            // A failed start only sets the exit code; the loop ends once the current turn is over.
            if (!ui::guardedCall(&Application::startGame, this)) exitCode_ = EXIT_FAILURE;
        });
    });
    modules.define(module::kSdk, [this] { globals_.Sdk.emplace(); });
    modules.define(module::kKeybordManager, [this] {
        // The game is looked up when a key arrives, not captured, because it may not exist yet
        // when this module is set up.
        return core::KeybordManager([this](platform::Key key) { globals_.Game->UI->handleKey(key); });
    });
}

void Application::startGame() {
    core::Network& network =
        globals_.Network.emplace(globals_.Config.GameServer, globals_.Config.NetworkTimeoutMs);

    auto scene = std::make_unique<ui::GameScene>();
    scene->init();
    // Stored in `globals_` before `init` runs, so that code called from there can already reach
    // the game.
    ui::GameMode& game = *(globals_.Game = std::make_unique<ui::GameMode>());
    game.Scene = std::move(scene);
    game.init();
    game.Scene->start();
    game.start();

    // The hooks are in place before `connect`, so no change of the connection can find them empty.
    network.onDisconnected = [&game] { game.disconnect(); };
    network.onReconnected = [&game] { game.reconnect(); };
    network.connect();
}

int Application::run() {
    // The loop below tests whether a code is set, not its value, so EXIT_SUCCESS ends it too.
    // After a failed boot it does not turn at all.
    if (!boot()) exitCode_ = EXIT_FAILURE;
    while (!exitCode_) turn();
    if (exitCode_ != EXIT_SUCCESS) finishReports();
    return *exitCode_;
}

void Application::turn() {
    for (const platform::InputEvent& event : director_.getWindow()->waitForInput(sleepTime())) {
        // Guarded one by one, so that an error in one event does not cost the turn its other
        // events.
        ui::guardedCall(&Application::handle, this, event);
    }
    // The sockets are served whether or not the frame loop runs.
    ui::guardedCall([this] { globals_.http->poll(); });
    if (globals_.Network) ui::guardedCall([this] { globals_.Network->poll(); });
    director_.frame();
}

void Application::handle(const platform::InputEvent& event) {
    using Type = platform::InputEvent::Type;
    // Null until `startGame` has run; until then the director's animation is stopped and started
    // directly.
    ui::GameMode* game = globals_.Game.get();
    switch (event.type) {
        case Type::Quit: exitCode_ = EXIT_SUCCESS; break;
        case Type::Background:
            game ? game->applicationDidEnterBackground() : director_.stopAnimation();
            break;
        case Type::Foreground:
            game ? game->applicationWillEnterForeground() : director_.startAnimation();
            break;
        default: director_.handleInput(event);
    }
}

platform::Duration Application::sleepTime() const {
    const bool busy = globals_.http->isBusy() || (globals_.Network && globals_.Network->isBusy());
    const platform::Duration poll = busy ? kBusySocketPoll : kIdlePoll;
    // With a busy socket and a frame due in 3 ms the wait is 3 ms; with no frame due it is 5 ms.
    return std::min(poll, director_.timeToNextFrame().value_or(poll));
}

/// Lets the report of a failed start reach the update service; each request has its own time-out.
void Application::finishReports() {
    // `http` is still empty if the boot failed before the socket module was loaded.
    while (globals_.http && globals_.http->isBusy()) {
        ui::guardedCall([this] { globals_.http->poll(); });
        std::this_thread::sleep_for(kBusySocketPoll);
    }
}

}  // namespace app
