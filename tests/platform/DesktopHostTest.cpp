/*
 * Tests the SDL host without a screen or a sound card by choosing SDL's drivers through
 * environment variables. A variable has to be set before its host is created. The window test
 * pushes SDL events and reads back the input events made from them; the sound test plays small
 * files and watches for exceptions or a message on stderr.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/Host.h"
#include "support/Errors.h"
#include "support/Files.h"

namespace platform {
namespace {

using Type = InputEvent::Type;

std::vector<Type> inputAfter(Window& window, std::initializer_list<SDL_Event> events) {
    // Empties the queue first, so that events left from creating the window do not mix with the
    // pushed ones.
    window.waitForInput({});
    for (SDL_Event event : events) SDL_PushEvent(&event);
    std::vector<Type> types;
    for (const InputEvent& event : window.waitForInput({})) types.push_back(event.type);
    return types;
}

SDL_Event windowEvent(SDL_WindowEventID what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
}

TEST(DesktopHost, MinimisingAndApplicationEventsEachChangeTheStateOnce) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const auto host = createDesktopHost();
    const auto window = host->createWindow("test");

    // The window was never minimised, so restoring it changes nothing and gives no event.
    EXPECT_THAT(inputAfter(*window, {windowEvent(SDL_WINDOWEVENT_RESTORED)}), testing::IsEmpty());
    // The application event after the minimising repeats a state already reached and is dropped.
    // Restoring brings the window to the foreground, so the next background event counts again,
    // and six events give five.
    EXPECT_THAT(inputAfter(*window, {windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                                     {SDL_APP_DIDENTERBACKGROUND},
                                     windowEvent(SDL_WINDOWEVENT_RESTORED),
                                     {SDL_APP_DIDENTERBACKGROUND},
                                     {SDL_APP_WILLENTERFOREGROUND},
                                     {SDL_QUIT}}),
                testing::ElementsAre(Type::Background, Type::Foreground, Type::Background, Type::Foreground,
                                     Type::Quit));
}

TEST(DesktopHost, PlaysSoundOnADeviceAndRunsSilentWithoutOne) {
    const support::TempFolder folder;
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes in the string, which would otherwise end at the first of
    // them.
    const std::string wave = folder.write(
        "beep.wav",
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\4\0\0\0\x80\xff\x80\0"s);
    const std::string rubbish = folder.write("rubbish.wav", "rubbish");
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const auto host = createDesktopHost();
        EXPECT_NO_THROW(host->sound().playEffect(wave));
        EXPECT_NO_THROW(host->sound().playMusic(wave));
        EXPECT_THAT([&] { host->sound().playEffect(rubbish); }, support::FailsWith("rubbish.wav"));
    }
    // No driver has this name, so sound cannot start. The first host ended with the block above,
    // so the new one meets the changed variable.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const auto host = createDesktopHost();
    // The capture starts after the host exists, so the message it finds comes from the play and
    // pause calls, which must not throw.
    testing::internal::CaptureStderr();
    host->sound().playMusic(wave);
    host->sound().setMusicPaused(true);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("running silent"));
}

}  // namespace
}  // namespace platform
