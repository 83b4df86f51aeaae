/*
 * Runs the client up to the login or the game and checks how controllers, pauses, sound, touch
 * feedback and scenes behave there. Recorder controllers write each callback into calls together
 * with their module id, so a test can compare whole sequences, and a hook named after such an
 * entry runs inside that callback. Input and time come from the simulated host: send() delivers an
 * event, and run() lets the timers and animations that follow take effect.
 */
#include "modules/settings/SetController.h"
#include "support/Client.h"

namespace ui {
namespace {

using support::FailsWith;
using testing::ElementsAre;

class Frame : public support::ClientTest {
protected:
    struct Recorder : Controller {
        Recorder(ModuleId id, Frame& test) : Controller(id), test(test) {}

        void record(const std::string& call) {
            // The entry is made before the hook runs, so a callback that throws is still recorded,
            // for example as "init 20".
            test.calls.push_back(fmt::format("{} {}", call, static_cast<int>(moduleId())));
            // Taking the hook out of the map before calling it makes it run once; a failed init
            // can then succeed on the next try.
            if (const auto hook = test.hooks.extract(test.calls.back())) hook.mapped()();
        }
        void init() override { record("init"); }
        void gameStartCallback() override { record("start"); }
        void disconnect() override { record("disconnect"); }
        void reconnect() override { record("reconnect"); }
        void backLogin() override { record("backLogin"); }
        void reStartGame() override { record("reStartGame"); }

        Frame& test;
    };

    // The ids share one class, registered as "recorder", and each controller built from it reports
    // to this test.
    void addModules(std::initializer_list<int> ids) {
        create();
        globals().modules.define(ControllerKey{"recorder"}, [this] {
            return ControllerClass([this](ModuleId id) { return std::make_unique<Recorder>(id, *this); });
        });
        for (const int id : ids) globals().ModuleDefine.ModuleData[ModuleId(id)] = {"recorder"};
    }

    // Handing over the list also empties it, so each check sees just the calls made since the last
    // one.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    /// Run once, inside the call that they are named for.
    std::map<std::string, std::function<void()>> hooks;
};

TEST_F(Frame, ControllersHearEverythingInTheOrderOfTheirCreation) {
    addModules({20, 30});
    // Controller 20 fails during the boot, which leaves it uninitialized but must not keep 30 from
    // being created.
    hooks["init 20"] = [] { throw std::runtime_error("not yet"); };
    bootToLogin();
    EXPECT_THAT(takeCalls(), ElementsAre("init 20", "init 30"));
    EXPECT_FALSE(globals().ModuleDefine.ModuleData[ModuleId(20)].isInit);

    globals().EventBus.dispatchEvent(core::Event::GAME_START);
    game().initController(ModuleId(20));
    // Controller 30 already exists, so this call adds no second "init 30". The start event is
    // heard during the run below, after "init 20", and by 30 alone.
    game().initController(ModuleId(30));
    run(0.1);
    EXPECT_THAT(takeCalls(), ElementsAre("init 20", "start 30"));

    game().disconnect();
    game().reconnect();
    game().doBackLogin();
    game().reStartGame();
    // The order is 30 before 20 because 20 succeeded only on its second try: it follows creation,
    // not the ids.
    EXPECT_THAT(takeCalls(), ElementsAre("disconnect 30", "disconnect 20", "reconnect 30", "reconnect 20",
                                         "backLogin 30", "backLogin 20", "reStartGame 30", "reStartGame 20"));
    EXPECT_THAT([] { game().initController(ModuleId(99)); }, FailsWith("no module 99"));
}

TEST_F(Frame, AControllerMayBeAddedDuringABroadcast) {
    addModules({20});
    bootToLogin();
    // Added after the boot, so that 30 is still to be created when the broadcast begins.
    addModules({30});
    // The list of controllers grows while it is being walked, and the newcomer has to be reached
    // by the same broadcast.
    hooks["reconnect 20"] = [] { game().initController(ModuleId(30)); };
    game().reconnect();
    EXPECT_THAT(calls, ElementsAre("init 20", "reconnect 20", "init 30", "reconnect 30"));
}

TEST_F(Frame, InitAllControllerCreatesOneAFrameAndGoesOnAfterAnError) {
    bootToLogin();
    addModules({20, 30, 40});
    hooks["init 30"] = [] { throw std::runtime_error("broken controller"); };
    game().initAllController();
    // The time limit ends the loop if controllers stop appearing. The count is taken after each
    // round, so the assertion compares two neighbouring steps.
    for (std::size_t before = 0; calls.size() < 3 && host.time.count() < 2e9; before = calls.size()) {
        // A step of 0.0001 s is shorter than the frame interval of 1 / 6000 s, so no step should
        // create more than one controller.
        run(0.0001);
        ASSERT_LE(calls.size(), before + 1);
    }
    EXPECT_THAT(calls, ElementsAre("init 20", "init 30", "init 40"));
    EXPECT_EQ(logged("broken controller"), 1);
}

TEST_F(Frame, OnlyMoreThanSixtySecondsAwayFromTheGameSceneReconnects) {
    // Sends one Background for each absence but a single Foreground at the end. No game server is
    // configured here, so the complaint about that is the sign that a reconnect was tried.
    const auto reconnectsAfter = [&](std::initializer_list<double> absences) {
        host.log.clear();
        for (const double seconds : absences) {
            send({Input::Background});
            host.suspendedSeconds += seconds;
        }
        send({Input::Foreground});
        EXPECT_EQ(logged("with 60 "), std::ssize(absences));
        EXPECT_EQ(logged("with 10 "), 1);
        EXPECT_EQ(game().enterTime, 0);
        return logged("the settings name no game server") == 1;
    };
    bootToLogin();
    EXPECT_FALSE(reconnectsAfter({61}));

    globals().EventBus.dispatchEvent(core::Event::GAME_START);
    run(0.1);
    // Exactly 60 seconds is not enough; the limit has to be exceeded.
    EXPECT_FALSE(reconnectsAfter({60}));
    EXPECT_TRUE(reconnectsAfter({61}));
    EXPECT_FALSE(reconnectsAfter({}));
    // Each Background starts the count afresh, so two absences of 50 seconds are judged as 50, not
    // as 100.
    EXPECT_FALSE(reconnectsAfter({50, 50}));

    globals().LoginController = nullptr;
    EXPECT_FALSE(reconnectsAfter({61}));
}

TEST_F(Frame, SoundResumesUnlessMusicIsSwitchedOff) {
    const auto pausedAfterAbsence = [&] {
        send({Input::Background});
        EXPECT_TRUE(host.effectsPaused && host.musicPaused);
        send({Input::Foreground});
        EXPECT_TRUE(director().isAnimating());
        return std::pair(host.effectsPaused, host.musicPaused);
    };
    bootToLogin();
    EXPECT_EQ(pausedAfterAbsence(), std::pair(false, false));
    // With music off, the effects stay paused along with it, as the next line expects.
    static_cast<modules::SetController*>(globals().setController)->setPlayMusic(false);
    EXPECT_EQ(pausedAfterAbsence(), std::pair(true, true));
    // Without a controller to ask, the sound resumes, although the round before left it paused.
    globals().setController = nullptr;
    EXPECT_EQ(pausedAfterAbsence(), std::pair(false, false));
}

TEST_F(Frame, APressedWidgetGrowsAndBouncesBackWhereverTheTouchEnds) {
    bootToGame();
    int clicks = 0;
    globals().EventBus.addEventListener(
        core::Event::ClickWidget, [](int* count) { ++*count; }, &clicks);
    const auto button = onTop(qo::WidgetManager::getSingletonPtr()->createWidget("Button", "MainButton"));
    // The feedback sets fixed scales of 1.1, 0.9 and 1, so this 2 is not multiplied in and does
    // not come back.
    button->setScale(2);

    // The touch ends once by lifting on the button and once by sliding off it, and both must
    // bounce back.
    for (const platform::InputEvent end :
         {platform::InputEvent{Input::TouchUp, {5, 5}}, {Input::TouchMove, {900, 5}}}) {
        send({Input::TouchDown, {5, 5}});
        run(0.1);
        EXPECT_EQ(button->getScale(), (engine::Scale{1.1f, 1.1f, 1.1f}));
        send(end);
        run(0.1);
        EXPECT_EQ(button->getScale(), (engine::Scale{0.9f, 0.9f, 0.9f}));
        run(0.1);
        EXPECT_EQ(button->getScale(), engine::Scale());
    }
    // The second touch slid away and is lifted over the button again, yet the total stays at one
    // click.
    send({Input::TouchUp, {5, 5}});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Frame, OnlyLivePressableWidgetsGetFeedback) {
    bootToGame();
    const auto grows = [&](const std::string& type,
                           const std::function<void(qo::WidgetEvent&)>& change = nullptr) {
        const auto widget = onTop(qo::WidgetManager::getSingletonPtr()->createWidget(type, "MainButton"));
        widget->setTouchEnabled(true);
        // The event is fired directly, without a touch, so that a test can alter the sender or the
        // widget first.
        qo::WidgetEvent event{widget.get(), *widget};
        if (change) change(event);
        qo::GlobalEventSet::getSingletonPtr()->fireEvent("Widget/TouchBegan", event);
        run(0.1);
        return widget->getScale().x > 1;
    };
    for (const char* type : {"Button", "Checkbox", "RadioButton", "Picturebox", "StateContainer"}) {
        EXPECT_TRUE(grows(type)) << type;
    }
    EXPECT_FALSE(grows("Label"));
    EXPECT_FALSE(grows("Button", [](auto& event) { event.sender = nullptr; }));
    EXPECT_FALSE(grows("Button", [](auto& event) { event.widget.setEnabled(false); }));
    EXPECT_FALSE(grows("Button", [](auto& event) { event.widget.setTouchEnabled(false); }));
    // The value "0" still switches the feedback off, so setting this parameter is what counts
    // here.
    EXPECT_FALSE(grows("Button", [](auto& event) { event.widget.setParam("scale_disabled", "0"); }));
}

TEST_F(Frame, TheSceneIsTouchedUntilATouchEndsOnIt) {
    bootToGame();
    send({Input::TouchDown, {10, 10}});
    EXPECT_TRUE(game().Scene->isTouching());
    // This point lies outside the scene, so the touch is not taken as ended until the click below
    // ends on it.
    send({Input::TouchUp, {-10, 10}});
    EXPECT_TRUE(game().Scene->isTouching());
    click({10, 10});
    EXPECT_FALSE(game().Scene->isTouching());
}

TEST_F(Frame, ClearingTheBattleSceneTakesItOutOfItsLayer) {
    bootToGame();
    GameScene& scene = *game().Scene;
    // Clearing has to work when no battle scene has been set.
    scene.clearBattleScene();
    const auto battle = std::make_shared<core::Layer>("battle");
    scene.setBattleScene(battle);
    // Setting the battle scene only stores it; putting it into the layer is a separate step for
    // the caller.
    EXPECT_FALSE(battle->node()->getParent());
    scene.sceneLayer.addChild(*scene.getBattleScene());
    scene.clearBattleScene();
    // The test still owns the layer, so its node can be examined after the scene has let go of it.
    EXPECT_FALSE(battle->node()->getParent());
    EXPECT_FALSE(scene.getBattleScene());
}

TEST_F(Frame, TheDevelopmentDisplaysNeedTheirSetting) {
    const auto displays = [] {
        // The displays are recognized by their z-order of 9999.
        return std::ranges::count(game().getRunningScene()->getChildren(), 9999, &engine::Node::getZOrder);
    };
    bootToLogin();
    EXPECT_EQ(displays(), 0);
    EXPECT_FALSE(director().getStatsDisplay());

    // The setting has to be changed before the next boot, and the clock goes back to zero for the
    // new client.
    client.reset();
    host.time = {};
    config.SHOWMEM = true;
    bootToLogin();
    EXPECT_TRUE(onScreen("内存 31.0 MB"));
    EXPECT_THAT(host.screen.back().what, testing::EndsWith(" FPS"));

    // A second call has to replace the displays and restart their timer. The old timer would have
    // fired within the 0.9 seconds that follow; the new one fires after a full second, within the
    // further 0.2.
    game().Scene->showMemUsage();
    EXPECT_EQ(displays(), 3) << "one label and two curves";
    run(0.9);
    EXPECT_TRUE(onScreen("内存 31.0 MB")) << "the first timer has been replaced";
    run(0.2);
    EXPECT_TRUE(onScreen("内存 32.0 MB"));
}

}  // namespace
}  // namespace ui
