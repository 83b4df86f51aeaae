/*
 * Starts the built client as a separate process and judges it by its output and exit code.
 * `command` gives each run the same bare surroundings, to which a test adds just what it needs.
 * One test plays through to the game on a virtual X server; the others check that bad settings,
 * arguments or resources stop the start with a message that names the cause.
 */
#include <gmock/gmock.h>

#include "support/Process.h"

// The real program, as a user starts it.
namespace {

namespace fs = std::filesystem;
using support::Process;
using testing::HasSubstr;
using testing::Not;

class EndToEnd : public testing::Test {
protected:
    /// The command that runs `program` from another folder, with no display and an empty writable folder.
    std::string command(const std::string& environment, const std::string& program = CLIENT_PROGRAM) const {
        // The assignments in `environment` follow the `-u` options, so a test can set DISPLAY or
        // SDL_VIDEODRIVER again for its own run. Running from `/` shows up any reliance on the
        // current folder.
        return "env -C / -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR XDG_DATA_HOME=" +
               folder.path().string() + " " + environment + " " + program;
    }

    support::TempFolder folder;
};

TEST_F(EndToEnd, BootsAndStartsTheGameOnAClick) {
    // Its output is the display's number alone, without the warnings that it has for any user but root.
    Process server("sh -c 'exec Xvfb -displayfd 1 -noreset -screen 0 1280x720x24 2>/dev/null'");
    // The line feed shows that the whole display number has arrived, so `stoi` cannot read half of
    // it.
    ASSERT_TRUE(server.waitForOutput("\n"));
    const std::string display = "DISPLAY=:" + std::to_string(std::stoi(server.output()));

    Process client(command(display));
    ASSERT_TRUE(client.waitForOutput("close LoadingView")) << client.output();
    EXPECT_THAT(client.output(), HasSubstr("open LoginView"));
    // Checked before the click, so that the game scene below can be put down to the click.
    EXPECT_THAT(client.output(), Not(HasSubstr("GAME_START")));

    ASSERT_EQ(Process(command(display, "xdotool mousemove 640 510 click 1")).wait(), 0);
    EXPECT_TRUE(client.waitForOutput("in the game scene"));
    EXPECT_EQ(client.terminate(), 0) << client.output();
    EXPECT_THAT(client.output(), Not(HasSubstr("[error]")));
}

TEST_F(EndToEnd, BadInputIsNamedAndFailsTheStart) {
    const std::string settings = folder.write("settings.json", R"({"FPS": 0})");
    // The first case passes no arguments at all: it fails because `command` has removed the
    // display variables.
    const std::pair<std::string, std::string> cases[] = {{"", "no display"},
                                                         {" --config " + settings, "settings.json: \"FPS\""},
                                                         {" --config /missing.json", "/missing.json"},
                                                         {" --config", "needs a file"},
                                                         {" --fast", "Usage: client"}};
    for (const auto& [arguments, message] : cases) {
        Process client(command("") + arguments);
        EXPECT_GT(client.wait(), 0) << arguments;
        EXPECT_THAT(client.output(), HasSubstr(message));
    }
    // Help must work without a display too.
    EXPECT_EQ(Process(command("") + " --help").wait(), 0);
}

TEST_F(EndToEnd, ASettingsFileOverOneMiBIsRefusedInOneLineBeforeItIsAllRead) {
    const std::string large = folder.write("large.json", "");
    // One byte over the limit, 1048577 in all, tests the exact boundary. The other input,
    // `/dev/zero`, never ends, so the client must stop reading by itself.
    fs::resize_file(large, (1 << 20) + 1);
    for (const std::string& settings : {large, std::string("/dev/zero")}) {
        Process client(command("") + " --config " + settings);
        EXPECT_EQ(client.wait(), 1) << settings;
        EXPECT_EQ(client.output(), "client: " + settings + " is larger than 1 MiB\n");
    }
}

TEST_F(EndToEnd, ADamagedResourceIsNamedAndFailsTheStart) {
    // The client runs from a copy with its own `res` folder, so the damage never touches the real
    // resources.
    const fs::path program = folder.path() / "bin/client";
    fs::create_directory(program.parent_path());
    fs::copy(CLIENT_PROGRAM, program);
    for (const std::string name : {"fonts/default.TTF", "ui/other/logo.png", "ui/UIResource.config"}) {
        // Overwriting restores the file that the previous round damaged, which leaves one bad file
        // a round.
        fs::copy(RESOURCE_DIR, folder.path() / "res",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        folder.write("res/" + name, "rubbish");
        // SDL's dummy video driver stands in for a display, so that the start gets as far as the
        // resources.
        Process client(command("SDL_VIDEODRIVER=dummy", program));
        EXPECT_EQ(client.wait(), 1) << name;
        EXPECT_THAT(client.output(), HasSubstr(name));
    }
}

}  // namespace
