/*
 * Builds each timer as an endless delay and call on the director's timeline, kept by id so that it
 * can be stopped.
 */
#include "core/managers/TimerManager.h"

#include "engine/Actions.h"
#include "engine/Director.h"

namespace core {

TimerId TimerManager::addTimer(std::function<void()> callback, double interval) {
    timers_[++lastId_] = engine::Director::getSingletonPtr()->timeline().runAction(engine::repeatForever(
        engine::sequence({engine::delay(interval), engine::call(std::move(callback))})));
    return lastId_;
}

void TimerManager::removeTimer(TimerId id) {
    // An unknown id extracts an empty handle, so removing a timer twice does nothing.
    if (const auto timer = timers_.extract(id)) {
        engine::Director::getSingletonPtr()->timeline().stopAction(timer.mapped());
    }
}

}  // namespace core
