/*
 * Supplies the loading steps that dress the root scene, first a backdrop of the scene layer's size
 * and then the memory display.
 */
#include "modules/scene/SceneSetUp.h"

#include "qo/WidgetManager.h"
#include "ui/Globals.h"

namespace modules {
namespace {

void addBackdrop() {
    const engine::NodePtr layer = ui::globals().Game->Scene->sceneLayer.node();
    const auto backdrop = std::make_shared<qo::Picturebox>(qo::style("Backdrop"));
    backdrop->setAnchorPoint({0, 0});
    // The size is taken once and does not follow a later change of the layer.
    backdrop->setContentSize(layer->getContentSize());
    layer->addChild(backdrop);
}

}  // namespace

ui::LoadingList sceneSetUpSteps() {
    return {addBackdrop, [] { ui::globals().Game->Scene->showMemUsage(); }};
}

}  // namespace modules
