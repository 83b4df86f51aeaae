/*
 * Takes a client through its start on a host whose clock, processor, frame and folders the test
 * sets, then checks the settings file and its documentation. create() makes the client and its
 * globals, so a test that replaces a module does so after create() and before boot() or run().
 * From there run(seconds) moves the client on from the logo through the update to the login view.
 * The Settings tests need no client: they load JSON from a temporary folder and look at the
 * resulting Config or at the error text.
 */
#include <map>
#include <regex>
#include <sstream>

#include "support/Client.h"

namespace ui {
namespace {

using platform::PlatformCode;
using support::FailsWith;
using testing::ElementsAre;
using testing::HasSubstr;
using Boot = support::ClientTest;

TEST_F(Boot, LoadsOnlyWhatTheUpdateNeedsOnceForEachName) {
    int classSetUps = 0;
    create();
    // The class is registered under two names, and each has to be set up once, which makes 2 in
    // all although requireNeed is also called after the boot.
    for (const core::ModuleKey<void>& key : {module::kClass, module::kClassByPath}) {
        globals().modules.define(key, [&] { ++classSetUps; });
    }
    // Set before the boot, because startTick takes the host's time in milliseconds at that point.
    host.time = std::chrono::milliseconds(1234);
    boot();
    client->bootModule().requireNeed();

    EXPECT_EQ(classSetUps, 2);
    EXPECT_THAT(globals().modules.loadOrder(),
                ElementsAre("core.Class", "core/utils/Url", module::kHelpers.name, module::kJson.name,
                            "core/Class", module::kEngineBindings.name, module::kEngineAliases.name,
                            module::kSocket.name, "core/utils/Common", "Config", "core/hotupdate/init"));
    EXPECT_EQ(globals().startTick, 1234);
    EXPECT_EQ(director().getRunningScene(), globals().G_updateScene);
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 6000);
}

TEST_F(Boot, TheLogoFadesInAndOutAndTheUpdateStartsAfterOneSecond) {
    boot();
    // Showing the logo on a scene that has been booted must leave one child, not two.
    client->bootModule().showLogo(*globals().G_updateScene);
    ASSERT_EQ(globals().G_updateScene->getChildren().size(), 1u);

    // The steps add up to 0.05, 0.2, 0.7 and 0.9 seconds. A fade-in of 0.2 s gives 255 * 0.05 /
    // 0.2 = 63.75, rounded to 64, at the first; a fade-out from 0.7 to 1.0 leaves a third of 255,
    // or 85, at the last.
    for (const auto& [seconds, opacity] : {std::pair{0.05, 64}, {0.15, 255}, {0.5, 255}, {0.2, 85}}) {
        run(seconds);
        EXPECT_EQ(onScreen("logo.png").value().opacity, opacity);
    }
    // This brings the total to 0.999 s, a moment before the update may start; the next millisecond
    // completes the second.
    run(0.099);
    EXPECT_EQ(logged("update finished"), 0);
    run(0.001);
    EXPECT_TRUE(onScreen("正在检查更新…"));
    run(0.1);
    EXPECT_TRUE(isOpen("LoginView"));
    EXPECT_THAT(globals().G_updateScene->getChildren(), testing::IsEmpty());

    // The finished update has emptied the scene, and the logo can be put there again.
    client->bootModule().showLogo(*globals().G_updateScene);
    EXPECT_EQ(globals().G_updateScene->getChildren().size(), 1u);
}

// The logo is scaled by height alone: 1080 / 720 = 1.5 and 1536 / 720 = 2.13. The root takes the
// smaller of the two ratios to 1280 x 720, so 2048 x 1536 gives 2048 / 1280 = 1.6. The desktop
// gets a 1280 x 720 window whatever the device's size.
TEST_F(Boot, ADeviceKeepsItsFrameAndTheUiScalesItself) {
    const struct {
        PlatformCode code;
        const char* processor;
        engine::Size device, window;
        float logoScale, rootScale;
        bool jitDisabled;
    } cases[] = {{PlatformCode::Desktop, "arm64", {800, 600}, {1280, 720}, 1, 1, false},
                 {PlatformCode::Android, "arm64", {2400, 1080}, {2400, 1080}, 1.5f, 1.5f, true},
                 {PlatformCode::Android, "arm", {2048, 1536}, {2048, 1536}, 1536 / 720.0f, 1.6f, false}};
    for (const auto& machine : cases) {
        // The previous client has to go before the host is changed under it, and the new values
        // have to be in place before the next boot reads them.
        client.reset();
        host.code = machine.code;
        host.processor = machine.processor;
        host.frame = machine.device;
        // A boot may set this flag, so it is cleared to keep one case from deciding the next.
        host.jitDisabled = false;
        boot();
        const engine::Point centre = engine::Rect{{}, machine.window}.centre();
        const engine::NodePtr logo = globals().G_updateScene->getChildren().at(0);
        EXPECT_EQ(logo->getPosition(), centre);
        EXPECT_FLOAT_EQ(logo->getScale().x, machine.logoScale);
        EXPECT_EQ(host.jitDisabled, machine.jitDisabled);

        // Long enough to pass the one second of the logo and reach the login view, whose nodes are
        // checked below.
        run(1.5);
        EXPECT_EQ(game().getFrameSize(), machine.window);
        EXPECT_EQ(game().getWinSize(), machine.window);
        EXPECT_EQ(globals().Config.height, machine.window.height);
        EXPECT_FLOAT_EQ(game().Scene->scale, machine.rootScale);
        EXPECT_EQ(onScreen("backdrop.png").value().area.centre(), centre);
        EXPECT_EQ(onScreen("进入游戏").value().area.centre().x, centre.x);
    }
}

TEST_F(Boot, AModuleThatCannotBeLoadedStopsTheBootBeforeTheWindow) {
    create();
    // The replacement has to come after create(), which makes the globals, and before run(), which
    // loads the modules.
    globals().modules.define(module::kSocket, [] { throw std::runtime_error("no sockets"); });
    EXPECT_EQ(client->run(), EXIT_FAILURE);
    EXPECT_EQ(logged("no sockets"), 1);
    EXPECT_FALSE(director().getWindow());
}

TEST_F(Boot, AMissingFontFailsTheBoot) {
    // The writable folder holds no fonts, so pointing the resources there before create() makes
    // the font lookup fail.
    host.resources = host.writablePath();
    EXPECT_EQ(create().run(), EXIT_FAILURE);
    EXPECT_EQ(logged("fonts/default.TTF is missing"), 1);
}

TEST(Settings, AFileIsLaidOverTheDefaults) {
    const support::TempFolder folder;
    const Config config = Config::load(folder.write("a.json", R"({"SHOWMEM": true, "GameServer": "[::1]:7000",
        "designSize": {"width": 960, "height": 540}, "HIDE_SERVER_TAB": {"9": {"1": [5, 6, 7]}}})"));
    EXPECT_TRUE(config.SHOWMEM);
    // The brackets mark off an IPv6 address from its port and are not part of the host.
    EXPECT_EQ(config.GameServer.value().host, "::1");
    EXPECT_EQ(config.GameServer.value().port, 7000);
    EXPECT_EQ(config.designSize, (engine::Size{960, 540}));
    EXPECT_EQ(config.forcedServer(9, 1), (ForcedServer{5, 6, 7}));
    // The file does not mention the channel, so the default remains.
    EXPECT_EQ(config.channel, "1");

    // The defaults hold an entry for 8 with 1700; changing either number to one that has none
    // gives nothing.
    EXPECT_EQ(Config().forcedServer(8, 1700), (ForcedServer{800002, 2, 2}));
    EXPECT_FALSE(Config().forcedServer(8, 1800));
    EXPECT_FALSE(Config().forcedServer(7, 1600));
}

TEST(Settings, AFaultNamesTheFileAndTheSetting) {
    const support::TempFolder folder;
    // The number 4294968576 is 2^32 + 1280, so a reader that cut it to 32 bits would accept it as
    // 1280. Port 70000 lies above 65535, the highest there is, and "ShowMem" fails because names
    // are matched by case.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "malformed JSON"},
        {"[]", "the settings must be a JSON object"},
        {R"({"channel": 1})", "\"channel\" must be a text"},
        {R"({"width": 4294968576})", "\"width\" must be a whole number"},
        {R"({"FPS": 59.5})", "\"FPS\" must be a whole number"},
        {R"({"UpdateURL": "file:///etc"})", "\"UpdateURL\" must be empty or an address"},
        {R"({"GameServer": "host:70000"})", "\"GameServer\" must be"},
        {R"({"HIDE_SERVER_TAB": {"8": {"x": [1, 1, 1]}}})", "\"HIDE_SERVER_TAB\" must be"},
        {R"({"ShowMem": true})", "\"ShowMem\" is not a setting"}};
    for (const auto& [text, fault] : cases) {
        EXPECT_THAT([&] { Config::load(folder.write("a.json", text)); },
                    FailsWith(std::string("a.json: ") + fault));
    }
    EXPECT_THAT([&] { Config::load(folder.path()); }, FailsWith("Is a directory"));
}

TEST(Settings, TheUpdateServiceTakesABaseAddressWithoutAQueryOrFragment) {
    const support::TempFolder folder;
    // The last address has an empty query, and its bare question mark is enough for a refusal.
    for (const char* url : {"http://host/base?x=1", "https://host/base#top", "http://host?"}) {
        const std::string text = std::string(R"({"UpdateURL": ")") + url + R"("})";
        EXPECT_THAT(
            [&] { Config::load(folder.write("a.json", text)); },
            FailsWith(R"(a.json: "UpdateURL" must be an address without a query (?) or fragment (#))"));
    }
    // The back offices are not bases that paths are added to.
    const Config config = Config::load(folder.write("a.json", R"({"UpdateURL": "https://host/base/",
        "WebUrl": "https://host/?from=client#news"})"));
    EXPECT_EQ(config.UpdateURL, "https://host/base/");
    EXPECT_EQ(config.WebUrl, "https://host/?from=client#news");
}

TEST(Settings, TheDocGivesEachSettingAndWhatItAccepts) {
    // A row of a table in the doc names its settings in its first cell.
    std::map<std::string, std::string> rows;
    std::istringstream doc(support::readFile(SOURCE_DIR "/docs/settings.md"));
    for (std::string line; std::getline(doc, line);) {
        if (!line.starts_with("| `")) continue;
        // The search starts at 1 to skip the bar that opens the row, so it stops at the end of the
        // first cell.
        const std::string names = line.substr(0, line.find(" |", 1));
        // The iterators refer to this expression and to the text of names, so both are kept in
        // variables that outlive the loop.
        const std::regex name("`([^`]+)`");
        for (auto match = std::sregex_iterator(names.begin(), names.end(), name);
             match != std::sregex_iterator(); ++match) {
            // emplace reports false when the name is already there, which catches a setting
            // documented twice.
            EXPECT_TRUE(rows.emplace((*match)[1], line).second) << (*match)[1] << " has two rows";
        }
    }
    for (const Config::Setting& setting : Config::settings()) {
        const auto row = rows.find(std::string(setting.name));
        if (row == rows.end()) {
            ADD_FAILURE() << setting.name << " is missing from the doc";
            continue;
        }
        // The bars on both sides require the accepted values to fill a whole cell, not merely to
        // occur somewhere in the row.
        EXPECT_THAT(row->second, HasSubstr(" | " + setting.accepts + " | ")) << setting.name;
        // Matched rows are removed, so whatever remains at the end names no setting.
        rows.erase(row);
    }
    EXPECT_THAT(rows, testing::IsEmpty()) << "rows of the doc that are no settings";
}

}  // namespace
}  // namespace ui
