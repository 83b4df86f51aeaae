/*
 * Runs a coroutine step by step, the first at once and one more in each following frame, until it
 * is done or a step fails.
 */
#include "core/managers/Async.h"

#include "engine/Director.h"

namespace core {
namespace {

struct Coroutine {
    // Must come before `task`, which is made by calling it, and is kept because a lambda coroutine
    // reads its captures from this object.
    std::function<Task()> function;
    Task task = function();
};

void step(const std::shared_ptr<Coroutine>& coroutine) {
    engine::Director& director = *engine::Director::getSingletonPtr();
    if (!director.guarded([&] { coroutine->task.resume(); }) || coroutine->task.isDone()) return;
    director.callNextFrame([coroutine] { step(coroutine); });
}

}  // namespace

void Async::run(std::function<Task()> function) const {
    step(std::shared_ptr<Coroutine>(new Coroutine{std::move(function)}));
}

}  // namespace core
