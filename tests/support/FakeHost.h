/*
 * Stands in for the machine under the client, so that a test controls time and input and can look
 * at what was drawn. The client draws through the Window, which keeps no state of its own and
 * writes everything back into the host's public fields. A test queues events in input and sets
 * wakeAt, then lets the client run; waitForInput hands over the events or moves the clock.
 * Pictures are mere labels with a size, which later appear in screen under that label.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Host.h"
#include "support/Files.h"

namespace support {

/// A machine whose clock moves only while the client sleeps, and which records what the client does to it.
class FakeHost : public platform::Host, public platform::Sound {
public:
    using Duration = platform::Duration;
    using Size = platform::Size;

    // No pixels are kept: the label is what a test finds again on the screen.
    struct Picture : platform::Picture {
        Picture(std::string what, Size extent) : what(std::move(what)), extent(extent) {}
        Size size() const override { return extent; }

        /// An image's file name, or a text.
        std::string what;
        Size extent;
    };

    struct Drawn {
        /// A picture's `what`, or "fill".
        std::string what;
        platform::Rect area;
        int opacity;
    };

    // What the machine is.
    platform::PlatformCode code = platform::PlatformCode::Desktop;
    std::string processor = "x64";
    Size frame{800, 600};
    std::string resources = RESOURCE_DIR "/";
    // Lives as long as the host and makes the host impossible to copy.
    TempFolder writable;

    // What happens to it.
    Duration time{};
    /// The client's sleep ends here at the latest.
    Duration wakeAt{};
    /// Time in which the machine itself slept.
    double suspendedSeconds = 0;
    std::vector<platform::InputEvent> input;

    // What the client did.
    std::string log;
    // Holds the drawing since the last clear, in drawing order, so later entries lie over earlier
    // ones.
    std::vector<Drawn> screen;
    int framesDrawn = 0;
    std::string lastFont;
    bool jitDisabled = false;
    bool effectsPaused = false;
    bool musicPaused = false;

    platform::PlatformCode platformCode() const override { return code; }
    std::string architecture() const override { return processor; }
    void disableJit() override { jitDisabled = true; }
    Duration now() const override { return time; }
    double elapsedRealTime() const override {
        // Counts whole seconds from 1000: after 2.7 stepped seconds and 60 suspended ones it
        // returns 1062.
        return 1000 + suspendedSeconds + double(std::chrono::floor<std::chrono::seconds>(time).count());
    }
    // Starts at 30 MiB and grows by 1 MiB for each second of elapsedRealTime, so a memory reading
    // changes predictably.
    std::size_t residentBytes() const override { return std::size_t(elapsedRealTime() - 970) << 20; }
    std::string resourcePath() const override { return resources; }
    // Joining an empty name leaves a separator at the end, as resources has too.
    std::string writablePath() const override { return writable.path() / ""; }
    void writeLog(std::string_view entry) override { (log += entry) += '\n'; }

    std::unique_ptr<platform::Window> createWindow(const std::string&) override {
        return std::make_unique<Window>(*this);
    }
    std::shared_ptr<platform::Picture> loadImage(const std::string& path) override {
        // The file is not opened, so a path to a missing image also gives a picture.
        return std::make_shared<Picture>(std::filesystem::path(path).filename(), Size{200, 100});
    }
    std::shared_ptr<platform::Picture> renderText(const std::string& text, const std::string& font, int,
                                                  platform::Color) override {
        lastFont = font;
        return std::make_shared<Picture>(text, Size{80, 20});
    }

    platform::Sound& sound() override { return *this; }
    void playEffect(const std::string&) override {}
    void playMusic(const std::string&) override {}
    void setEffectsPaused(bool paused) override { effectsPaused = paused; }
    void setMusicPaused(bool paused) override { musicPaused = paused; }

private:
    struct Window : platform::Window {
        explicit Window(FakeHost& host) : host(host) {}

        Size frameSize() const override { return host.frame; }
        void setFrameSize(Size size) override { host.frame = size; }
        void clear() override { host.screen.clear(); }
        void fill(platform::Rect area, platform::Color, std::uint8_t opacity) override {
            host.screen.push_back({"fill", area, opacity});
        }
        void draw(const platform::Picture& picture, platform::Rect area, std::uint8_t opacity) override {
            // The cast relies on the client drawing pictures that came from loadImage or
            // renderText of this host.
            host.screen.push_back({static_cast<const Picture&>(picture).what, area, opacity});
        }
        void present() override { ++host.framesDrawn; }

        /// Sleeps in whole milliseconds, as a real window does.
        std::vector<platform::InputEvent> waitForInput(Duration timeout) override {
            // Rounding up keeps a wait of 0.2 ms from becoming zero, which would leave the clock
            // still and the client looping.
            const Duration slept = std::chrono::ceil<std::chrono::milliseconds>(timeout);
            // Pending input ends the wait at once, with no time passed. Otherwise the clock stops
            // at wakeAt even if the client asked for longer.
            if (host.input.empty()) host.time = std::min(host.time + slept, host.wakeAt);
            // Empties the queue as it hands it over, so an event arrives once.
            return std::exchange(host.input, {});
        }

        // The host must outlive the window.
        FakeHost& host;
    };
};

}  // namespace support
