/*
 * Tests the managers inside a client that the fixture boots to the login or into the game. The
 * results are read from recorded calls, the log and the screen. A file that the boot is to load
 * must be written before the boot call.
 */
#include "support/Client.h"

namespace core {
namespace {

using testing::ElementsAre;
using Managers = support::ClientTest;

TEST_F(Managers, AListenerMayFailOrAddAnotherDuringADispatch) {
    bootToLogin();
    EventBus bus;
    std::vector<int> heard;
    const auto hear = [&](int listener) { heard.push_back(listener); };
    bus.addEventListener(
        "event", [&](int) { bus.addEventListener("event", hear, 3); }, 0);
    bus.addEventListener(
        "event", [](int) { throw std::runtime_error("deaf"); }, 0);
    bus.addEventListener("event", hear, 2);

    bus.dispatchEvent("event");
    bus.dispatchEvent("event");
    // The first dispatch reaches listener 2 despite the error before it, but not the listener 3
    // just added. The second reaches 2 and that 3, and adds another 3 that stays unheard.
    EXPECT_THAT(heard, ElementsAre(2, 2, 3));
    EXPECT_EQ(logged("deaf"), 2);
}

TEST_F(Managers, AnErrorInATimerOrACoroutineReachesTheTrap) {
    bootToLogin();
    // Throws a plain `const char*`, so a trap that caught only `std::exception` would miss it. Two
    // log entries show that the timer goes on after failing.
    ui::globals().TimerManager.safeAddTimer(
        {}, [](const char* text) { throw text; }, "timer failed", 1);
    game().Async->run([]() -> Task {
        // The pause moves the error past the call of `run`, into a later resumption.
        co_await game().Async->pause();
        throw std::runtime_error("coroutine failed");
    });
    run(2);
    EXPECT_EQ(logged("timer failed"), 2);
    EXPECT_EQ(logged("coroutine failed"), 1);
}

TEST_F(Managers, TheSubPackageDatabaseIsLoadedFromThePackageFolder) {
    const std::string digest(32, 'a');
    // The space in the path checks that the name is not cut at its first blank.
    host.writable.write("package/files.md5", digest + "  ui/a b.png\n");
    bootToLogin();
    EXPECT_EQ(ui::globals().FileMd5Data.digestOf("ui/a b.png"), digest);
    EXPECT_FALSE(ui::globals().FileMd5Data.digestOf("ui/c.png"));
}

TEST_F(Managers, AnEndlessSubPackageDatabaseIsRefusedAndNamed) {
    const std::filesystem::path database = host.writable.path() / "package/files.md5";
    std::filesystem::create_directories(database.parent_path());
    std::filesystem::create_symlink("/dev/zero", database);
    bootToLogin();
    EXPECT_EQ(logged(database.string() + " is larger than 16 MiB"), 1);
}

TEST_F(Managers, ACommentCrossesTheScreenAndGoes) {
    bootToGame();
    game().BulletScreenUtil->show(*game().getRunningScene(), "冲啊");
    run(4);
    // Halfway through the 8 seconds the comment is centred on x = 640; after them it must be gone.
    EXPECT_EQ(onScreen("冲啊").value().area.centre().x, 640);
    run(4);
    EXPECT_FALSE(onScreen("冲啊"));
}

}  // namespace
}  // namespace core
