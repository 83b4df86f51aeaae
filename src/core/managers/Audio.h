/*
 * Turns resource names into full paths through the director's file lookup and hands them to the
 * host's sound output. Both references are fetched when an object is built, so the director must
 * exist by then and outlive it.
 */
#pragma once

#include "engine/Director.h"

namespace core {

/// Sound effects and music, by resource name.
class Audio {
public:
    void playEffect(const std::string& name) { sound_.playEffect(files_.fullPath(name)); }
    void playMusic(const std::string& name) { sound_.playMusic(files_.fullPath(name)); }

    void pauseAllEffects() { sound_.setEffectsPaused(true); }
    void resumeAllEffects() { sound_.setEffectsPaused(false); }
    void pauseMusic() { sound_.setMusicPaused(true); }
    void resumeMusic() { sound_.setMusicPaused(false); }

private:
    platform::Sound& sound_ = engine::Director::getSingletonPtr()->host().sound();
    const engine::FileUtils& files_ = engine::Director::getSingletonPtr()->files();
};

}  // namespace core
