#pragma once

namespace modules {

/// Fills the module registry, and defines the modules that the game mode loads by name: the controllers, the
/// scene set-up and the widget components.
void registerModules();

}  // namespace modules
