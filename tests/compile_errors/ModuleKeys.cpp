// Uses of module keys. The file builds as it stands; each macro below swaps a right use for a mistake, and a
// test of tests/CMakeLists.txt expects that mistake to stop the compiler with its own message.

#include "ui/Globals.h"

namespace compile_errors {

using ui::module::kKeybordManager;
using ui::module::kSceneSetUp;
using ui::module::kSdk;

const ui::LoadingList& sceneSetUpSteps(core::ModuleLoader& modules) {
#ifdef REQUIRED_AS_ANOTHER_TYPE
    return modules.require(kKeybordManager);
#elif defined(TYPE_NAMED_AT_REQUIRE)
    return modules.require<ui::LoadingList>(kKeybordManager);
#else
    return modules.require(kSceneSetUp);
#endif
}

void defineSceneSetUp(core::ModuleLoader& modules) {
#ifdef SET_UP_OF_ANOTHER_TYPE
    modules.define(kSceneSetUp, [] { return ui::LoadStep(); });
#else
    modules.define(kSceneSetUp, [] { return ui::LoadingList(); });
#endif
}

void defineSdk(core::ModuleLoader& modules) {
#ifdef VALUE_FOR_A_VOID_MODULE
    modules.define(kSdk, [] { return true; });
#else
    modules.define(kSdk, [] {});
#endif
}

std::unique_ptr<ui::Controller> createController(core::ModuleLoader& modules, const std::string& path) {
#ifdef CONTROLLER_SET_UP_OF_ANOTHER_TYPE
    modules.define(ui::ControllerKey{path},
                   [] { return std::make_unique<ui::Controller>(ui::ModuleId::Login); });
#else
    modules.define(ui::ControllerKey{path},
                   [] { return ui::ControllerClass(std::make_unique<ui::Controller, ui::ModuleId>); });
#endif
    return modules.require(ui::ControllerKey{path})(ui::ModuleId::Login);
}

}  // namespace compile_errors
