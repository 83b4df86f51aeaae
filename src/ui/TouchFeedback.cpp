/*
 * Animates pressable widgets while they are touched and passes clicks on to the event bus. Both
 * touch handlers ask `getsFeedback` first, whereas a click is announced without that filter.
 */
#include "ui/TouchFeedback.h"

#include <algorithm>
#include <array>

#include "qo/Actions.h"
#include "ui/Globals.h"

namespace ui {
namespace {

constexpr std::array kFeedbackTypes{qo::Button::kTypeName, qo::Checkbox::kTypeName,
                                    qo::RadioButton::kTypeName, qo::Picturebox::kTypeName,
                                    qo::StateContainer::kTypeName};

// A parameter "scale_disabled" with any text turns the animation off, even the text "false".
bool getsFeedback(const qo::WidgetEvent& event) {
    const qo::Widget& widget = event.widget;
    return event.sender && std::ranges::count(kFeedbackTypes, widget.getTypeName()) > 0 &&
           widget.getEnabled() && widget.isTouchEnabled() && widget.getParam("scale_disabled").empty();
}

engine::ActionPtr scaleTo(float scale) {
    return qo::ScaleTo::create(0.1, scale, scale, scale);
}

}  // namespace

void onWidgetTouchBegan(const qo::WidgetEvent& event) {
    if (getsFeedback(event)) event.widget.runAction(scaleTo(1.1f));
}

void onWidgetTouchEnded(const qo::WidgetEvent& event) {
    if (getsFeedback(event)) {
        // Shrinks to 0.9 and then settles at 1, in 0.1 seconds each. The last step sets the final
        // size.
        event.widget.runAction(qo::Sequence::createWithTwoActions(scaleTo(0.9f), scaleTo(1)));
    }
}

void onWidgetClicked(const qo::WidgetEvent&) {
    globals().EventBus.dispatchEvent(core::Event::ClickWidget);
}

}  // namespace ui
