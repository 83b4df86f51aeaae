/*
 * Opens each table that the rules name through one finder function at start-up, and logs how many
 * opened.
 */
#include "modules/tables/TablesController.h"

#include "engine/Director.h"
#include "qo/Logger.h"
#include "rules/Catalog.h"
#include "ui/ErrorTrap.h"

namespace modules {
namespace {

std::vector<std::string> locate(const std::string& fileName) {
    return engine::Director::getSingletonPtr()->files().findAll("ui/config/" + fileName);
}

}  // namespace

TablesController::TablesController(ui::ModuleId id) : Controller(id), tables_(locate, ui::G_TRACKBACK) {}

void TablesController::init() {
    const std::vector<std::string_view> names = rules::tableNames();
    int opened = 0;
    // Each table gets a guarded call of its own, whose result is added up as a number.
    for (const std::string_view name : names) opened += ui::guardedCall([&] { tables_.open(name); });
    qo::logInfo(fmt::format("tables: {} of {} are ready", opened, names.size()));
}

}  // namespace modules
