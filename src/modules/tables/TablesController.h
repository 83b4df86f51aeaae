#pragma once

#include "engine/Singleton.h"
#include "table/Tables.h"
#include "ui/Controller.h"

namespace modules {

/// Holds the configuration tables for the other modules. It opens them all at start-up, so that a damaged one
/// shows then and not in play. A table under the package folder replaces the built-in one unless it is
/// damaged; every fault goes to the trap.
class TablesController : public ui::Controller, public engine::Singleton<TablesController> {
public:
    explicit TablesController(ui::ModuleId id);

    void init() override;

    const table::Tables& tables() const { return tables_; }

private:
    table::Tables tables_;
};

}  // namespace modules
