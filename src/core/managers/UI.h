#pragma once

#include <map>

#include "core/base/DisplayObject.h"
#include "qo/Widgets.h"

namespace core {

/// A screen of the UI, laid out in the 1280 x 720 of `kSize`, whatever the window's size.
class View : public DisplayObject {
public:
    static constexpr engine::Size kSize{1280, 720};

    virtual void onKey(platform::Key) {}

protected:
    /// Adds a widget `y` above the bottom, in the middle of the view.
    template <class Widget>
    std::shared_ptr<Widget> addCentred(std::shared_ptr<Widget> widget, float y) {
        widget->setPosition({kSize.width / 2, y});
        liveNode().addChild(widget);
        return widget;
    }
};

/// Opens and closes views by name. Open views lie over the running scene, the latest on top, each fitted into
/// the middle of the window.
class UI {
public:
    using ViewFactory = std::function<std::shared_ptr<View>()>;

    void registerView(const std::string& name, ViewFactory create) { factories_[name] = std::move(create); }

    /// A view that is open already stays as it is.
    View& open(const std::string& name);
    void close(const std::string& name);
    /// Null unless the view is open.
    View* find(const std::string& name) const;

    /// Passes a key to the top view.
    void handleKey(platform::Key key) const;

private:
    std::map<std::string, ViewFactory> factories_;
    std::vector<std::pair<std::string, std::shared_ptr<View>>> open_;
};

}  // namespace core
