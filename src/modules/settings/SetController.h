/*
 * Holds the music switch, on by default, and pauses or resumes the music when it is set; init
 * publishes the controller through the globals as a plain pointer.
 */
#pragma once

#include "ui/Globals.h"

namespace modules {

/// The player's own switches.
class SetController : public ui::Controller, public ui::PlayerSettings {
public:
    using Controller::Controller;

    void init() override { ui::globals().setController = this; }

    bool isPlayMusic() const override { return playMusic_; }
    void setPlayMusic(bool play) {
        playMusic_ = play;
        core::Audio& audio = *ui::globals().Game->Audio;
        play ? audio.resumeMusic() : audio.pauseMusic();
    }

private:
    bool playMusic_ = true;
};

}  // namespace modules
