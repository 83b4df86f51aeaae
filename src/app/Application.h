#pragma once

#include <optional>

#include "qo/GlobalEventSet.h"
#include "qo/Logger.h"
#include "qo/WidgetManager.h"
#include "ui/Globals.h"
#include "ui/Main.h"

namespace app {

/// One run of the client. It owns every well-known object, plugs the layers together, starts the game when
/// the update step is over, and turns the loop. Only one exists at a time.
class Application {
public:
    Application(platform::Host& host, ui::Config config);

    /// Boots and turns the loop until the client quits; returns the exit code.
    int run();

    /// False if the boot failed.
    bool boot() { return main_.boot(); }

    /// One turn of the loop: sleeps until input comes or something is due, then serves the input, the sockets
    /// and the frame.
    void turn();

    ui::Main& bootModule() { return main_; }

private:
    void defineCoreModules(ui::Config config);
    void startGame();
    void handle(const platform::InputEvent& event);
    platform::Duration sleepTime() const;
    void finishReports();

    qo::Logger logger_;
    engine::Director director_;
    qo::GlobalEventSet widgetEvents_;
    qo::WidgetManager widgetManager_;
    ui::Globals globals_;
    ui::Main main_;
    /// Set once the client has been asked to quit, or has failed to start.
    std::optional<int> exitCode_;
};

}  // namespace app
