#pragma once

#include "qo/GlobalEventSet.h"

// How every pressable widget answers a touch. The game mode subscribes these for all widgets of all views.
namespace ui {

/// Grows the widget a little.
void onWidgetTouchBegan(const qo::WidgetEvent& event);

/// Bounces it back to scale 1.
void onWidgetTouchEnded(const qo::WidgetEvent& event);

/// Announces the click of any widget on the event bus.
void onWidgetClicked(const qo::WidgetEvent& event);

}  // namespace ui
