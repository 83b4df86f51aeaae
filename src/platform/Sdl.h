#pragma once

#include <memory>
#include <stdexcept>

#include <SDL.h>

#include "platform/Host.h"

// Shared by the desktop host's sources; nothing outside this folder includes it.
namespace platform {

template <auto Free>
struct Freer {
    void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

/// Passes on what an SDL call returned, or raises its error after `what` if that is null.
template <class T>
T* checked(T* object, const std::string& what) {
    if (!object) throw std::runtime_error(what + ": " + SDL_GetError());
    return object;
}

std::unique_ptr<Window> createSdlWindow(const std::string& title);

/// Takes ownership of `surface`.
std::shared_ptr<Picture> pictureOf(SDL_Surface* surface);

std::unique_ptr<Sound> createSdlSound(Host& host);

}  // namespace platform
