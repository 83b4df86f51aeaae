#pragma once

#include <memory>
#include <optional>

#include "core/ModuleLoader.h"
#include "core/hotupdate/FileMd5Data.h"
#include "core/hotupdate/HotUpdateController.h"
#include "core/managers/KeybordManager.h"
#include "core/managers/TimerManager.h"
#include "core/sdk/Sdk.h"
#include "core/utils/Common.h"
#include "ui/Config.h"
#include "ui/GameMode.h"

namespace ui {

/// The keys of the modules that the frame loads.
namespace module {

inline constexpr core::ModuleKey<void> kClass{"core.Class"};
inline constexpr core::ModuleKey<void> kUrl{"core/utils/Url"};
inline constexpr core::ModuleKey<void> kHelpers{"ui/extensions/Helpers"};
inline constexpr core::ModuleKey<void> kJson{"json"};
inline constexpr core::ModuleKey<void> kClassByPath{"core/Class"};
inline constexpr core::ModuleKey<void> kEngineBindings{"engine/bindings"};
inline constexpr core::ModuleKey<void> kEngineAliases{"engine/deprecated-enums"};
inline constexpr core::ModuleKey<void> kSocket{"socket"};
inline constexpr core::ModuleKey<void> kCommon{"core/utils/Common"};
inline constexpr core::ModuleKey<void> kConfig{"Config"};
inline constexpr core::ModuleKey<void> kHotUpdate{"core/hotupdate/init"};
inline constexpr core::ModuleKey<void> kSdk{"core.sdk.init"};
inline constexpr core::ModuleKey<core::KeybordManager> kKeybordManager{"core/managers/KeybordManager"};
inline constexpr core::ModuleKey<LoadingList> kSceneSetUp{"qogame.scene.init"};
inline constexpr core::ModuleKey<void> kWidgetComponents{"qogame.widgets.init"};

}  // namespace module

/// The well-known objects through which the client's components reach each other. They belong to the
/// application object. One that is optional or a pointer exists once its module or controller has been set
/// up.
struct Globals : engine::Singleton<Globals> {
    core::ModuleLoader modules;
    core::EventBus EventBus;
    core::TimerManager TimerManager;
    core::FileMd5Data FileMd5Data;
    ui::ModuleDefine ModuleDefine;
#ifdef NDEBUG
    bool isRelese = true;
#else
    bool isRelese = false;
#endif

    // Set up while the client boots.
    ui::Config Config;
    core::Stage Stage;
    std::optional<platform::HttpClient> http;
    std::optional<core::Common> Common;
    std::unique_ptr<core::UpdateUtil> updateUtil;
    std::optional<core::HotUpdateController> HotUpdateController;
    engine::NodePtr G_updateScene;
    std::int64_t startTick = 0;
    bool G_restart = false;
    engine::NodePtr G_scene;

    // Set up after the update step.
    std::optional<core::Network> Network;
    std::optional<core::Sdk> Sdk;
    std::optional<core::KeybordManager> KeybordManager;
    std::unique_ptr<GameMode> Game;
    Loading* LoadingController = nullptr;
    PlayerSettings* setController = nullptr;
    LoginState* LoginController = nullptr;
};

inline Globals& globals() {
    return *Globals::getSingletonPtr();
}

}  // namespace ui
