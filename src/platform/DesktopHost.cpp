/*
 * Implements the host for a Linux desktop, with SDL for pictures and text, and with /proc, system
 * clocks and environment variables for facts about the process. Images and text both end as an SDL
 * surface given to `pictureOf`, so a window draws them in the same way. The constructor starts
 * events and fonts; video waits for the window, and the sound device for the first sound.
 */
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include "platform/Sdl.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDataFolderName = "canglan";

class DesktopHost final : public Host {
public:
    DesktopHost() {
        // Writing to a socket whose peer has gone then returns an error, where the signal's
        // default action would end the process.
        std::signal(SIGPIPE, SIG_IGN);
        // From here on SIGTERM and SIGINT arrive as a request to quit.
        if (SDL_Init(SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
            throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
        }
    }

    ~DesktopHost() override {
        // Members are destroyed after this body, which is too late: sounds and fonts must be freed
        // while SDL's libraries still run.
        sound_.reset();
        fonts_.clear();
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }

    PlatformCode platformCode() const override { return PlatformCode::Desktop; }

    std::string architecture() const override {
#if defined(__aarch64__)
        return "arm64";
#elif defined(__x86_64__)
        return "x64";
#else
        return "other";
#endif
    }

    // The desktop build is compiled ahead of time, so there is nothing to switch off.
    void disableJit() override {}

    Duration now() const override {
        return std::chrono::steady_clock::now().time_since_epoch();
    }

    double elapsedRealTime() const override {
        timespec time{};
        // Unlike CLOCK_MONOTONIC, this clock counts time spent suspended. 5 s and 250,000,000 ns
        // give 5.25.
        clock_gettime(CLOCK_BOOTTIME, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    std::size_t residentBytes() const override {
        std::size_t totalPages = 0;
        std::size_t residentPages = 0;
        // The total comes first in the file and is read just to reach the resident count. If the
        // file cannot be read, both stay 0 and so does the result.
        std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
        return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    }

    std::string resourcePath() const override {
        // The folder sits beside the one that holds the executable: /opt/a/bin/b gives
        // /opt/a/res/.
        return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "res/";
    }

    std::string writablePath() const override {
        const char* data = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // An empty XDG_DATA_HOME counts as unset.
        const fs::path base = data && *data ? fs::path(data) : fs::path(home ? home : "/") / ".local/share";
        // Joining an empty path adds the trailing slash that the interface promises.
        return base / kDataFolderName / "";
    }

    void writeLog(std::string_view entry) override {
        const std::string line = std::string(entry) + '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    }

    std::unique_ptr<Window> createWindow(const std::string& title) override {
        return createSdlWindow(title);
    }

    std::shared_ptr<Picture> loadImage(const std::string& path) override {
        const Owned<SDL_Surface, SDL_FreeSurface> image(
            checked(IMG_Load(path.c_str()), "cannot load the image " + path));
        // An alpha channel, a palette or a colour key may each make pixels see-through. Other
        // images get a format without alpha, which is copied without blending.
        const bool translucent =
            image->format->Amask != 0 || image->format->palette || SDL_HasColorKey(image.get());
        const auto format = translucent ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
        return pictureOf(
            checked(SDL_ConvertSurfaceFormat(image.get(), format, 0), "cannot use the image " + path));
    }

    std::shared_ptr<Picture> renderText(const std::string& text, const std::string& fontPath, int size,
                                        Color color) override {
        // An open font has a fixed size, so the size is part of the key. A failed load leaves an
        // empty entry, and the next call tries again.
        auto& font = fonts_[{fontPath, size}];
        if (!font) {
            font.reset(checked(TTF_OpenFont(fontPath.c_str(), size), "cannot load the font " + fontPath));
        }
        const SDL_Color ink{color.r, color.g, color.b, SDL_ALPHA_OPAQUE};
        // SDL_ttf refuses text of zero width, so an empty text is drawn as one space.
        return pictureOf(checked(TTF_RenderUTF8_Blended(font.get(), text.empty() ? " " : text.c_str(), ink),
                                 "cannot draw text in the font " + fontPath));
    }

    Sound& sound() override {
        return *sound_;
    }

private:
    std::map<std::pair<std::string, int>, Owned<TTF_Font, TTF_CloseFont>> fonts_;
    // The host is still under construction here, which works because the sound's constructor just
    // stores the reference.
    std::unique_ptr<Sound> sound_ = createSdlSound(*this);
};

}  // namespace

std::unique_ptr<Host> createDesktopHost() {
    return std::make_unique<DesktopHost>();
}

}  // namespace platform

#ifdef __SANITIZE_ADDRESS__
// Where there is a desktop bus, SDL's connection to it leaves a buffer behind at exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif
