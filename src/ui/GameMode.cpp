/*
 * Sets up the services of the running game, loads its modules step by step, and passes game events
 * on to their controllers. `init` has to come before `start`, whose steps use the services that it
 * creates. Controllers made by initController collect in `_ctrlList`, which the game start and
 * broadcasts walk in order of creation. The two handlers for background and foreground share
 * `enterTime` to judge whether the connection must be renewed.
 */
#include "ui/GameMode.h"

#include "qo/WidgetManager.h"
#include "ui/ErrorTrap.h"
#include "ui/Globals.h"
#include "ui/TouchFeedback.h"

namespace ui {
namespace {

using engine::Director;

constexpr int kHeartbeatOnLeaving = 60;
constexpr int kHeartbeatOnReturn = 10;
/// After a longer time away, the connection counts as lost.
constexpr double kMaxSecondsAway = 60;

void doNothing() {}

}  // namespace

void GameMode::init() {
    enterTime = 0;
    UI = std::make_unique<core::UI>();
    UIEffect = std::make_unique<core::UIEffect>();
    Audio = std::make_unique<core::Audio>();
    Async = std::make_unique<core::Async>();
    UIUtil = std::make_unique<core::UIUtil>();
    // Reads the setting at this moment, so the configuration has to be loaded before `init` runs.
    Profiler = std::make_unique<core::Profiler>(globals().Config.ProfilerEnabled);
    BulletScreenUtil = std::make_unique<core::bullet::BulletScreenUtil>();
    _ctrlList.clear();

    globals().EventBus.addEventListener(core::Event::GAME_START, &GameMode::onGameStart, this);

    qo::GlobalEventSet& widgetEvents = *qo::GlobalEventSet::getSingletonPtr();
    widgetEvents.subscribeEvent(qo::kWidgetTouchBegan, onWidgetTouchBegan);
    widgetEvents.subscribeEvent(qo::kWidgetTouchEnded, onWidgetTouchEnded);
    // A touch that slides off a widget is handled like one that is lifted.
    widgetEvents.subscribeEvent(qo::kWidgetTouchLeaved, onWidgetTouchEnded);
    widgetEvents.subscribeEvent(qo::kWidgetClicked, onWidgetClicked);

    qo::WidgetManager::getSingletonPtr()->setDefaultFontName(qo::kDefaultFont);
    qo::WidgetManager::getSingletonPtr()->setUseDefaultFontOnly(true);
}

void GameMode::start() {
    // The next line uses the Sdk global, so this module has to be loaded first.
    globals().modules.require(module::kSdk);
    globals().Sdk->User.callSdkOther(core::Sdk::kUserAgreement);
    qo::WidgetManager::getSingletonPtr()->loadUIResourceConfig("ui/UIResource.config");
    // The loading controller is created ahead of the list, since it is the one that runs the list.
    // When its own step comes round, initController finds it initialised and returns.
    initController(ModuleId::Loading);

    engine::FileUtils& files = Director::getSingletonPtr()->files();
    files.addSearchPath(files.getWritablePath() + "package/");

    globals().LoadingController->startLoading(Loading::kFullScreen, startUpList(), doNothing);
}

LoadingList GameMode::startUpList() {
    LoadingList steps = globals().modules.require(module::kSceneSetUp);
    for (const auto& [id, record] : globals().ModuleDefine.ModuleData) {
        // The step keeps a copy of the id and runs later, one module at a time in the order of
        // ids. It also keeps `this`, so the game mode has to outlive the loading.
        steps.push_back(std::bind_front(&GameMode::initController, this, id));
    }
    steps.push_back([] { globals().FileMd5Data.loadExitDB(); });
    steps.push_back([] { globals().modules.require(module::kWidgetComponents); });
    steps.push_back([this] {
        globals().HotUpdateController->destroyTips();
        UI->open("LoginView");
    });
    steps.push_back(doNothing);
    return steps;
}

void GameMode::initController(ModuleId id) {
    ModuleDefine& registry = globals().ModuleDefine;
    const auto record = registry.ModuleData.find(id);
    if (record == registry.ModuleData.end()) {
        throw std::out_of_range(fmt::format("the module registry has no module {}", static_cast<int>(id)));
    }
    // Makes repeated calls harmless, so the start-up list and initAllController can both cover
    // every module.
    if (record->second.isInit) return;

    auto controller = globals().modules.require(ControllerKey{registry.getCtrlPath(id)})(id);
    // The controller joins the list only after its `init`, so a broadcast made from there does not
    // reach it. If creation or `init` throws, the module is neither listed nor marked, and a later
    // call can try again.
    controller->init();
    _ctrlList.push_back(std::move(controller));
    onControllerInit(id);
    record->second.isInit = true;
}

void GameMode::initAllController() {
    Async->run([this]() -> core::Task {
        for (const auto& entry : globals().ModuleDefine.ModuleData) {
            // An error goes to the trap and the loop carries on, so one broken module does not
            // keep the rest from being created. The pause after each one hands control back
            // between modules.
            xcall(G_TRACKBACK, &GameMode::initController, this, entry.first);
            co_await Async->pause();
        }
    });
}

engine::NodePtr GameMode::getRunningScene() const {
    return Scene->node();
}

engine::Size GameMode::getFrameSize() const {
    return Director::getSingletonPtr()->getWindow()->frameSize();
}

engine::Size GameMode::getWinSize() const {
    return Director::getSingletonPtr()->getWinSize();
}

void GameMode::applicationDidEnterBackground() {
    Director& director = *Director::getSingletonPtr();
    director.stopAnimation();
    // The services do not exist until `init` has run, hence the test.
    if (Audio) {
        Audio->pauseAllEffects();
        Audio->pauseMusic();
    }
    globals().Network->sendMsg(core::PacketID::heart_beat, kHeartbeatOnLeaving);
    enterTime = director.host().elapsedRealTime();
}

void GameMode::applicationWillEnterForeground() {
    Director& director = *Director::getSingletonPtr();
    director.startAnimation();
    const PlayerSettings* settings = globals().setController;
    // With no settings controller yet, sound is resumed. If the player has turned music off, the
    // effects stay paused along with it.
    if (Audio && (!settings || settings->isPlayMusic())) {
        Audio->resumeAllEffects();
        Audio->resumeMusic();
    }
    globals().Network->sendMsg(core::PacketID::heart_beat, kHeartbeatOnReturn);

    // Zero means that no departure was recorded. Leaving at 100 and returning at 161 makes 61
    // seconds, which counts as lost; returning at 160 makes exactly 60 and does not.
    const bool lost = enterTime > 0 && director.host().elapsedRealTime() - enterTime > kMaxSecondsAway;
    const LoginState* login = globals().LoginController;
    if (lost && login && login->getIsInScene()) globals().Network->reconnection(true);
    // Cleared so that a second return without a departure between them is not measured against the
    // old time.
    enterTime = 0;
}

void GameMode::onGameStart() {
    LoadingList steps;
    for (const auto& controller : _ctrlList) {
        // The steps hold plain pointers, so `_ctrlList` has to keep its controllers until the
        // loading is over. A controller created after this loop gets no step.
        steps.push_back(std::bind_front(&Controller::gameStartCallback, controller.get()));
    }
    steps.push_back(doNothing);  // The entry into the scene.
    globals().LoadingController->startLoading(Loading::kFullScreen, std::move(steps), doNothing);
}

// Each call is guarded, so an error in one controller goes to the trap and the others still hear
// the broadcast. Growth of the list moves only the owning pointers, so the controller being called
// stays where it is.
void GameMode::broadcast(void (Controller::*operation)()) {
    // By index: a controller may create another, which then hears the broadcast too.
    for (std::size_t i = 0; i < _ctrlList.size(); ++i) guardedCall(operation, _ctrlList[i].get());
}

}  // namespace ui
