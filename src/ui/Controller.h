#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ModuleLoader.h"

// What the frame requires of the modules above it.
namespace ui {

enum class ModuleId { Loading = 1, Tables, Settings, Login };

/// A feature's controller. It lives for as long as the game mode, and overrides only what it needs.
class Controller {
public:
    explicit Controller(ModuleId id) : moduleId_(id) {}
    virtual ~Controller() = default;

    ModuleId moduleId() const { return moduleId_; }

    /// Runs once, right after creation.
    virtual void init() {}
    virtual void gameStartCallback() {}

    virtual void disconnect() {}
    virtual void reconnect() {}
    virtual void backLogin() {}
    virtual void reStartGame() {}

private:
    ModuleId moduleId_;
};

/// The value of a controller's module.
using ControllerClass = std::function<std::unique_ptr<Controller>(ModuleId)>;
/// A controller's module is named by its path in the registry: `ControllerKey{path}`.
using ControllerKey = core::ModuleKey<ControllerClass>;

/// The module registry. It yields its modules in the order of their ids.
struct ModuleDefine {
    struct Module {
        std::string ctrlPath;
        /// Whether the module's controller exists.
        bool isInit = false;
    };

    std::map<ModuleId, Module> ModuleData;

    /// The name of the module that holds the controller class.
    const std::string& getCtrlPath(ModuleId id) const { return ModuleData.at(id).ctrlPath; }
};

/// A function, with its parameter bound if it has one.
using LoadStep = std::function<void()>;
using LoadingList = std::vector<LoadStep>;

class Loading {
public:
    /// The one kind of loading view so far: the whole screen, with a progress bar.
    static constexpr int kFullScreen = 0;

    /// Opens the loading view, runs the steps in order, and calls `onComplete` after the last.
    virtual void startLoading(int viewKind, LoadingList steps, std::function<void()> onComplete) = 0;

protected:
    ~Loading() = default;
};

class PlayerSettings {
public:
    virtual bool isPlayMusic() const = 0;

protected:
    ~PlayerSettings() = default;
};

class LoginState {
public:
    /// Whether the player is in the game scene.
    virtual bool getIsInScene() const = 0;

protected:
    ~LoginState() = default;
};

}  // namespace ui
