#pragma once

#include <stdexcept>

namespace engine {

/// Makes the one living `T` reachable from anywhere. It is not created on demand: the application object owns
/// it, so that everything goes with the application and a test can boot a fresh one.
template <class T>
class Singleton {
public:
    static T* getSingletonPtr() { return static_cast<T*>(instance_); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        if (instance_) throw std::logic_error("only one client can run at a time");
        instance_ = this;
    }
    ~Singleton() { instance_ = nullptr; }

private:
    static inline Singleton* instance_ = nullptr;
};

}  // namespace engine
