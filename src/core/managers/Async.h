#pragma once

#include <coroutine>
#include <functional>

namespace core {

/// What a coroutine for `Async::run` returns.
class Task {
public:
    struct promise_type {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { throw; }
    };

    Task(const Task&) = delete;
    ~Task() { handle_.destroy(); }

    bool isDone() const { return handle_.done(); }
    void resume() const { handle_.resume(); }

private:
    explicit Task(std::coroutine_handle<> handle) : handle_(handle) {}

    std::coroutine_handle<> handle_;
};

/// Runs coroutines a step a frame. An error ends its coroutine and goes to the error hook.
class Async {
public:
    /// Runs `function` up to its first pause at once. It is kept, with what it captured, until it ends.
    void run(std::function<Task()> function) const;

    /// `co_await async.pause()` waits for the next frame.
    std::suspend_always pause() const { return {}; }
};

}  // namespace core
