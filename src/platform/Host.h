#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

using Duration = std::chrono::nanoseconds;

enum class PlatformCode { Desktop = 0, Android = 3 };

enum class Key { Return, Escape };

struct InputEvent {
    enum class Type { TouchDown, TouchMove, TouchUp, KeyDown, Exposed, Background, Foreground, Quit };

    Type type;
    /// In pixels of the window.
    Point position;
    Key key{};
};

/// A decoded image or a rendered line of text.
class Picture {
public:
    virtual ~Picture() = default;
    virtual Size size() const = 0;
};

/// The client's one window. All coordinates are pixels.
class Window {
public:
    virtual ~Window() = default;

    virtual Size frameSize() const = 0;
    virtual void setFrameSize(Size size) = 0;

    virtual void clear() = 0;
    virtual void fill(Rect area, Color color, std::uint8_t opacity) = 0;
    virtual void draw(const Picture& picture, Rect area, std::uint8_t opacity) = 0;
    virtual void present() = 0;

    /// The input since the last call, after waiting up to `timeout` for some to come.
    virtual std::vector<InputEvent> waitForInput(Duration timeout) = 0;
};

/// Without a sound device, everything is accepted and nothing is heard.
class Sound {
public:
    virtual ~Sound() = default;

    virtual void playEffect(const std::string& path) = 0;
    virtual void playMusic(const std::string& path) = 0;
    virtual void setEffectsPaused(bool paused) = 0;
    virtual void setMusicPaused(bool paused) = 0;
};

/// The machine that the client runs on. Everything that differs from device to device, or that a test must
/// control, is asked of it. A file that cannot be used raises an error that names it.
class Host {
public:
    virtual ~Host() = default;

    virtual PlatformCode platformCode() const = 0;
    /// "x64", "arm64" and so on.
    virtual std::string architecture() const = 0;
    /// Switches just-in-time compilation off and drops the code compiled so far.
    virtual void disableJit() = 0;

    /// Steady time, for the frame loop.
    virtual Duration now() const = 0;
    /// Seconds that go on counting while the machine sleeps. Always above 0.
    virtual double elapsedRealTime() const = 0;
    virtual std::size_t residentBytes() const = 0;

    /// Both end in "/".
    virtual std::string resourcePath() const = 0;
    virtual std::string writablePath() const = 0;

    /// Writes one entry to the log, unbuffered.
    virtual void writeLog(std::string_view entry) = 0;

    virtual std::unique_ptr<Window> createWindow(const std::string& title) = 0;
    virtual std::shared_ptr<Picture> loadImage(const std::string& path) = 0;
    virtual std::shared_ptr<Picture> renderText(const std::string& text, const std::string& fontPath,
                                                int size, Color color) = 0;
    virtual Sound& sound() = 0;
};

/// The desktop, through SDL. It must outlive its window and its pictures.
std::unique_ptr<Host> createDesktopHost();

}  // namespace platform
