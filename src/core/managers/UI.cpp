/*
 * Makes views from registered factories, fits them into the window and keeps the open ones in a
 * list. The list is in order of opening, and its last entry is the view that receives keys.
 */
#include "core/managers/UI.h"

#include "qo/Logger.h"

namespace core {
namespace {

constexpr int kViewZOrder = 100;

}  // namespace

View& UI::open(const std::string& name) {
    // A view that is already open also keeps its place in the list, so this does not bring it to
    // the top for keys.
    if (View* view = find(name)) return *view;
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) throw std::runtime_error("there is no view \"" + name + "\"");
    const std::shared_ptr<View> view = factory->second();

    const engine::Director& director = *engine::Director::getSingletonPtr();
    view->node()->setContentSize(View::kSize);
    view->node()->setPosition(engine::Rect{{}, director.getWinSize()}.centre());
    view->setAnchorPoint(0.5f, 0.5f);
    view->setScale(Stage{View::kSize}.scaleToFit(director.getWinSize()));
    // A scene must be running by now, as the view's node becomes its child.
    director.getRunningScene()->addChild(view->node(), kViewZOrder);

    open_.emplace_back(name, view);
    qo::logInfo("open " + name);
    return *view;
}

void UI::close(const std::string& name) {
    View* view = find(name);
    if (!view) return;
    view->release();
    // The list has kept the view alive through release(); its share ends here.
    std::erase_if(open_, [&](const auto& entry) { return entry.second.get() == view; });
    qo::logInfo("close " + name);
}

View* UI::find(const std::string& name) const {
    for (const auto& [openName, view] : open_) {
        if (openName == name) return view.get();
    }
    return nullptr;
}

void UI::handleKey(platform::Key key) const {
    if (open_.empty()) return;
    const std::shared_ptr<View> top = open_.back().second;  // The key may close it.
    top->onKey(key);
}

}  // namespace core
