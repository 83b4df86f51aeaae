#pragma once

#include "ui/Controller.h"

namespace modules {

/// Dresses the root scene, in several steps so that none holds a frame for long.
ui::LoadingList sceneSetUpSteps();

}  // namespace modules
