/*
 * Plays effects and music through SDL_mixer, opening the device at the first sound that needs it.
 * Loaded effects are kept by path for reuse, while one piece of music is held at a time. The pause
 * flags are stored even without a device, so that an early pause still governs what comes later.
 */
#include <map>

#include <SDL_mixer.h>

#include "platform/Sdl.h"

namespace platform {
namespace {

class SdlSound final : public Sound {
public:
    explicit SdlSound(Host& host) : host_(host) {}

    ~SdlSound() override {
        // SDL_mixer's data must be freed before its device is closed.
        effects_.clear();
        music_.reset();
        if (hasDevice_.value_or(false)) Mix_CloseAudio();
    }

    void playEffect(const std::string& path) override {
        // An effect asked for during a pause is dropped, not queued for later.
        if (effectsPaused_ || !openDevice()) return;
        auto& effect = effects_[path];
        if (!effect) {
            // Opened here, because the mixer does not close a file whose format it does not know.
            const std::string failure = "cannot load the sound " + path;
            const Owned<SDL_RWops, SDL_RWclose> file(checked(SDL_RWFromFile(path.c_str(), "rb"), failure));
            effect.reset(checked(Mix_LoadWAV_RW(file.get(), /*freesrc=*/0), failure));
        }
        Mix_PlayChannel(kAnyChannel, effect.get(), 0);
    }

    void playMusic(const std::string& path) override {
        if (!openDevice()) return;
        // The new piece loads before the old one is released, so a file that cannot be loaded
        // leaves the current music playing.
        music_.reset(checked(Mix_LoadMUS(path.c_str()), "cannot load the music " + path));
        Mix_PlayMusic(music_.get(), kLoopForever);
        // Newly started music is not paused, so the stored flag is applied again.
        setMusicPaused(musicPaused_);
    }

    void setEffectsPaused(bool paused) override {
        effectsPaused_ = paused;
        if (hasDevice_.value_or(false)) paused ? Mix_Pause(kAnyChannel) : Mix_Resume(kAnyChannel);
    }

    void setMusicPaused(bool paused) override {
        musicPaused_ = paused;
        if (music_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    static constexpr int kAnyChannel = -1;
    static constexpr int kLoopForever = -1;

    /// Not before the first sound: an open device keeps mixing silence.
    bool openDevice() {
        if (!hasDevice_) {
            hasDevice_ = Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
            if (!*hasDevice_) {
                host_.writeLog(std::string("no sound device, running silent: ") + SDL_GetError());
            }
        }
        return *hasDevice_;
    }

    Host& host_;
    // Empty until the first attempt. A failure is stored as false, so it is logged once and not
    // tried again.
    std::optional<bool> hasDevice_;
    bool effectsPaused_ = false;
    bool musicPaused_ = false;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace

std::unique_ptr<Sound> createSdlSound(Host& host) {
    return std::make_unique<SdlSound>(host);
}

}  // namespace platform
