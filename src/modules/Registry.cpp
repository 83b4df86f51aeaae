/*
 * Enters the modules in the shared registry as callables. For a controller, a module id leads to a
 * path through ModuleData, and that same path is the key under which its class is defined. The
 * scene set-up and the widget components are plain functions under names of their own.
 */
#include "modules/Registry.h"

#include "modules/loading/LoadingController.h"
#include "modules/login/LoginController.h"
#include "modules/scene/SceneSetUp.h"
#include "modules/settings/SetController.h"
#include "modules/tables/TablesController.h"
#include "qo/WidgetManager.h"
#include "ui/Globals.h"

namespace modules {
namespace {

using ui::ModuleId;

template <class Controller>
void addController(ModuleId id, const std::string& path) {
    ui::globals().ModuleDefine.ModuleData[id] = {path};
    // The lambda returns make_unique as a factory, without calling it: a controller is constructed
    // only when that factory is called with a ModuleId.
    ui::globals().modules.define(ui::ControllerKey{path},
                                 [] { return ui::ControllerClass(std::make_unique<Controller, ModuleId>); });
}

void registerWidgetComponents() {
    // The pointer is dereferenced unchecked, so the widget manager must exist before this function
    // runs.
    qo::WidgetManager& widgets = *qo::WidgetManager::getSingletonPtr();
    widgets.registerWidgetType<qo::Label>();
    widgets.registerWidgetType<qo::Button>();
    widgets.registerWidgetType<qo::Checkbox>();
    widgets.registerWidgetType<qo::RadioButton>();
    widgets.registerWidgetType<qo::Picturebox>();
    widgets.registerWidgetType<qo::StateContainer>();
}

}  // namespace

void registerModules() {
    addController<LoadingController>(ModuleId::Loading, "modules/loading/LoadingController");
    addController<TablesController>(ModuleId::Tables, "modules/tables/TablesController");
    addController<SetController>(ModuleId::Settings, "modules/settings/SetController");
    addController<LoginController>(ModuleId::Login, "modules/login/LoginController");

    ui::globals().modules.define(ui::module::kSceneSetUp, sceneSetUpSteps);
    ui::globals().modules.define(ui::module::kWidgetComponents, registerWidgetComponents);
}

}  // namespace modules
