/*
 * Tests the client's modules inside a booted game: where tables are loaded from, how queued
 * loading steps are spread over frames, and how the login view hands over to the game and returns.
 * The table tests place a file in the writable package folder before booting, since it has to be
 * there when the tables load.
 */
#include "modules/tables/TablesController.h"
#include "rules/places/Dungeon.h"
#include "support/Client.h"
#include "table/Sheets.h"

namespace modules {
namespace {

using rules::places::FuBenSYMGMap;
using testing::ElementsAre;

class Modules : public support::ClientTest {
protected:
    // Packs a dungeon table whose map id, 9999, differs from the built-in 656, so that
    // firstFloorMap tells which of the two was loaded.
    static std::string downloadedDungeon() {
        table::GroupSheet sheet(FuBenSYMGMap);
        sheet.add(1, {{.mapid = 9999}});
        return sheet.pack();
    }

    static table::Int firstFloorMap() {
        return TablesController::getSingletonPtr()->tables()[FuBenSYMGMap].find(1)[0].mapid;
    }
};

TEST_F(Modules, ATableInThePackageFolderReplacesTheBuiltInOne) {
    host.writable.write("package/ui/config/FuBenSYMGMap.tbl", downloadedDungeon());
    bootToLogin();
    EXPECT_EQ(firstFloorMap(), 9999);
    EXPECT_EQ(logged("[error]"), 0);
}

TEST_F(Modules, ADamagedTableIsReportedAtStartAndGivesWayToTheBuiltInOne) {
    host.writable.write("package/ui/config/FuBenSYMGMap.tbl", downloadedDungeon().substr(0, 50));
    bootToLogin();
    EXPECT_THAT(host.log, testing::ContainsRegex("table FuBenSYMGMap .*cut short\nstack trace:"));
    EXPECT_EQ(firstFloorMap(), 656);
}

TEST_F(Modules, LoadingListsRunInTurnAStepAFrameAndSurviveAnError) {
    config.ProfilerEnabled = true;
    bootToGame();
    std::vector<std::string> done;
    std::set<engine::Duration> frames;
    const auto step = [&](const char* name) {
        // The name is captured by value because the step runs after the call that made it has
        // returned.
        return [&, name] {
            done.push_back(name);
            frames.insert(director().now());
        };
    };
    ui::Loading& loading = *ui::globals().LoadingController;
    loading.startLoading(0,
                         {step("a"), [] { throw std::runtime_error("step failed"); }, step("b"), step("c")},
                         [&] { done.push_back("complete"); });
    // This list is queued while the first is still waiting, so its step may run only after
    // "complete".
    loading.startLoading(0, {step("d")}, [] {});

    while (done.size() < 2) run(0.001);
    // With "a" and "b" done, three of the four steps have run, as the one that threw counts too.
    // That fills 3/4 of 720.
    EXPECT_EQ(host.screen.back().area.size.width, 720 * 0.75f) << "the progress bar";
    run(0.1);
    EXPECT_THAT(done, ElementsAre("a", "b", "c", "complete", "d"));
    // Each of the four named steps records the time of its frame, so four different times mean
    // that no two shared a frame.
    EXPECT_EQ(frames.size(), 4u);
    EXPECT_EQ(logged("step failed"), 1);
    EXPECT_GT(logged("load step 4 took"), 0);
    EXPECT_FALSE(isOpen("LoadingView"));
}

TEST_F(Modules, TheLoginViewStartsTheGameOnceAndComesBackOnAnAccountSwitch) {
    bootToLogin();
    send({.type = Input::KeyDown, .key = platform::Key::Escape});
    run(1);
    EXPECT_EQ(logged("GAME_START"), 0);

    click({640, 210});
    // The second click lands on the same spot and must not start the game again.
    click({640, 210});
    run(1);
    EXPECT_EQ(logged("GAME_START"), 1);
    EXPECT_FALSE(isOpen("LoginView"));
    EXPECT_TRUE(onScreen("backdrop.png"));

    game().doBackLogin();
    EXPECT_TRUE(isOpen("LoginView"));
    EXPECT_FALSE(ui::globals().LoginController->getIsInScene());
}

}  // namespace
}  // namespace modules
