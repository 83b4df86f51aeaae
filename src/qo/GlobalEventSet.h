#pragma once

#include "engine/Listeners.h"

namespace qo {

class Widget;

inline constexpr std::string_view kWidgetTouchBegan = "Widget/TouchBegan";
inline constexpr std::string_view kWidgetTouchEnded = "Widget/TouchEnded";
inline constexpr std::string_view kWidgetTouchLeaved = "Widget/TouchLeaved";
/// Follows the end of a touch on an enabled widget.
inline constexpr std::string_view kWidgetClicked = "Widget/Clicked";

struct WidgetEvent {
    /// The node that raised the event; may be null.
    engine::Node* sender;
    Widget& widget;
};

/// The events of every widget, by name.
class GlobalEventSet : public engine::Singleton<GlobalEventSet> {
public:
    void subscribeEvent(std::string_view name, std::function<void(const WidgetEvent&)> handler) {
        handlers_.add(name, std::move(handler));
    }
    void fireEvent(std::string_view name, const WidgetEvent& event) const { handlers_.dispatch(name, event); }

private:
    engine::Listeners<const WidgetEvent&> handlers_;
};

}  // namespace qo
