/*
 * Opens a window with SDL, draws pictures in it and turns SDL's events into the client's input.
 * The client's y grows upwards and SDL's downwards, so areas and touches are flipped by the
 * current window height. A picture becomes a texture when first drawn and is tied to that renderer
 * from then on. Textures keep their renderer alive and the renderer keeps its window, so they are
 * destroyed in the order SDL needs, whichever is let go first.
 */
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/Sdl.h"

namespace platform {
namespace {

constexpr int kInitialWidth = 1280;
constexpr int kInitialHeight = 720;

/// Pixels until they are first drawn, and a texture from then on.
class SdlPicture final : public Picture {
public:
    // Takes ownership of `surface`, which must not be null. The size is copied because the surface
    // is freed once there is a texture.
    explicit SdlPicture(SDL_Surface* surface)
        : surface_(surface), size_{float(surface->w), float(surface->h)} {}

    Size size() const override { return size_; }

    // The texture is made once, so later calls must pass the same renderer. If making it fails,
    // the surface is kept and the next draw tries again.
    SDL_Texture* texture(const std::shared_ptr<SDL_Renderer>& renderer) const {
        if (!texture_) {
            texture_.reset(checked(SDL_CreateTextureFromSurface(renderer.get(), surface_.get()),
                                   "cannot draw a picture"));
            renderer_ = renderer;
            surface_.reset();
        }
        return texture_.get();
    }

private:
    mutable Owned<SDL_Surface, SDL_FreeSurface> surface_;
    mutable std::shared_ptr<SDL_Renderer> renderer_;  // A texture must not outlive its renderer.
    // Declared after the renderer, because members are destroyed in reverse order.
    mutable Owned<SDL_Texture, SDL_DestroyTexture> texture_;
    Size size_;
};

void startVideo() {
    // A frame is a few pictures, drawn only when something changed: a GPU driver would cost more memory than
    // the rest of the client. SDL's environment variables override these hints.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    }
    // Without a display SDL may settle on a driver that shows nothing. That is an error unless the
    // environment named a driver; an empty variable counts as none.
    const char* askedFor = SDL_getenv("SDL_VIDEODRIVER");
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((!askedFor || !*askedFor) && (driver == "offscreen" || driver == "dummy")) {
        throw std::runtime_error("no display: set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without one");
    }
}

class SdlWindow final : public Window {
public:
    explicit SdlWindow(const std::string& title) {
        startVideo();
        window_.reset(checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                               kInitialWidth, kInitialHeight, 0),
                              "cannot open a window"),
                      SDL_DestroyWindow);
        // The deleter holds a copy of the window pointer, so the window stays until the renderer
        // is gone, even if a picture is the last to hold the renderer.
        renderer_.reset(checked(SDL_CreateRenderer(window_.get(), -1, 0), "cannot draw in the window"),
                        [window = window_](SDL_Renderer* renderer) { SDL_DestroyRenderer(renderer); });
        // Lets the opacity given to `fill` take effect; by default the colour would replace what
        // is there.
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
        // Just key presses are translated below, so text events would serve nothing.
        SDL_StopTextInput();
    }

    Size frameSize() const override {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_.get(), &width, &height);
        return {float(width), float(height)};
    }

    void setFrameSize(Size size) override {
        // Without this check, asking for the present size would recentre a window that the user
        // has moved.
        if (size == frameSize()) return;
        SDL_SetWindowSize(window_.get(), int(size.width), int(size.height));
        SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }

    void clear() override {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer_.get());
    }

    void fill(Rect area, Color color, std::uint8_t opacity) override {
        const SDL_Rect pixels = toPixels(area);
        if (SDL_RectEmpty(&pixels)) return;
        SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, opacity);
        SDL_RenderFillRect(renderer_.get(), &pixels);
    }

    void draw(const Picture& picture, Rect area, std::uint8_t opacity) override {
        // The cast is unchecked: `picture` must be one that `pictureOf` made.
        SDL_Texture* texture = static_cast<const SdlPicture&>(picture).texture(renderer_);
        const SDL_Rect pixels = toPixels(area);
        // A texture made from an image without alpha does not blend by default, and would ignore
        // the opacity.
        if (opacity != SDL_ALPHA_OPAQUE) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // The texture remembers this value, so it is set anew for each draw.
        SDL_SetTextureAlphaMod(texture, opacity);
        SDL_RenderCopy(renderer_.get(), texture, nullptr, &pixels);
    }

    void present() override { SDL_RenderPresent(renderer_.get()); }

    std::vector<InputEvent> waitForInput(Duration timeout) override {
        // Rounded up, since a wait of 0.4 ms cut to 0 would not wait at all and could leave the
        // caller's loop spinning.
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(timeout).count();
        std::vector<InputEvent> input;
        SDL_Event event;
        // Just the first event is waited for, and the rest are those already queued. An event with
        // no translation also ends the wait, so the result can be empty before the time is up.
        for (int any = SDL_WaitEventTimeout(&event, int(milliseconds)); any; any = SDL_PollEvent(&event)) {
            if (const auto translated = translate(event)) input.push_back(*translated);
        }
        return input;
    }

private:
    using Type = InputEvent::Type;

    SDL_Rect toPixels(Rect area) const {
        // SDL wants the upper edge, measured from the top: in a window 720 high, an area at y 100
        // with height 50 starts at 720 - 100 - 50 = 570.
        const float top = frameSize().height - area.origin.y - area.size.height;
        // Halves round upwards on both sides of zero, -0.5 to 0 and 0.5 to 1. A bare cast would
        // cut towards zero instead.
        const auto whole = [](float value) { return static_cast<int>(std::floor(value + 0.5f)); };
        return {whole(area.origin.x), whole(top), whole(area.size.width), whole(area.size.height)};
    }

    InputEvent touch(Type type, int x, int y) const {
        // The half aims at the middle of the pixel: in a window 720 high, row 0 becomes 719.5 and
        // row 719 becomes 0.5.
        return {type, {x + 0.5f, frameSize().height - y - 0.5f}};
    }

    /// Several of SDL's events may announce one change; only the first is passed on.
    std::optional<InputEvent> moveTo(bool background) {
        if (std::exchange(inBackground_, background) == background) return std::nullopt;
        return InputEvent{background ? Type::Background : Type::Foreground};
    }

    std::optional<InputEvent> translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return InputEvent{Type::Quit};
            case SDL_APP_DIDENTERBACKGROUND: return moveTo(true);
            case SDL_APP_WILLENTERFOREGROUND: return moveTo(false);
            case SDL_WINDOWEVENT: return translate(event.window);
            case SDL_KEYDOWN: return translate(event.key);
            // Movement is passed on whether or not a button is held.
            case SDL_MOUSEMOTION: return touch(Type::TouchMove, event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
                return touch(event.button.state == SDL_PRESSED ? Type::TouchDown : Type::TouchUp,
                             event.button.x, event.button.y);
            default: return std::nullopt;
        }
    }

    std::optional<InputEvent> translate(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED: return moveTo(true);
            case SDL_WINDOWEVENT_RESTORED:
            // Maximising a window that is already in the foreground yields nothing, as `moveTo`
            // sees no change.
            case SDL_WINDOWEVENT_MAXIMIZED: return moveTo(false);
            case SDL_WINDOWEVENT_EXPOSED:
            // The event carries no size; a new one has to be read from `frameSize`.
            case SDL_WINDOWEVENT_SIZE_CHANGED: return InputEvent{Type::Exposed};
            default: return std::nullopt;
        }
    }

    static std::optional<InputEvent> translate(const SDL_KeyboardEvent& event) {
        // A key held down counts once.
        if (event.repeat) return std::nullopt;
        switch (event.keysym.sym) {
            case SDLK_RETURN:
            case SDLK_KP_ENTER: return InputEvent{.type = Type::KeyDown, .key = Key::Return};
            case SDLK_ESCAPE: return InputEvent{.type = Type::KeyDown, .key = Key::Escape};
            default: return std::nullopt;
        }
    }

    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Renderer> renderer_;
    bool inBackground_ = false;
};

}  // namespace

std::unique_ptr<Window> createSdlWindow(const std::string& title) {
    return std::make_unique<SdlWindow>(title);
}

std::shared_ptr<Picture> pictureOf(SDL_Surface* surface) {
    return std::make_shared<SdlPicture>(surface);
}

}  // namespace platform
