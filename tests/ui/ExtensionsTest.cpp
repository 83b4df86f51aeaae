/*
 * Exercises the helpers for delayed calls, clicks, dumps, trimming and bit operations. The fixture
 * boots to the game first, since schedules and clicks need a running scene; simulated time then
 * moves through run() or through single frames. Dumps are read back from the host's log, while the
 * Helpers tests call plain functions without a client.
 */
#include <cmath>
#include <regex>

#include "support/Client.h"
#include "ui/extensions/Bits.h"
#include "ui/extensions/Colors.h"
#include "ui/extensions/Helpers.h"

namespace ui {
namespace {

using support::FailsWith;
using testing::ElementsAre;
using testing::HasSubstr;

class Extensions : public support::ClientTest {
protected:
    void SetUp() override { bootToGame(); }

    /// What `dump` logs in a debug build, after the caller's line.
    std::string dumped(const Dumpable& value, const std::optional<std::string>& name = {}, int nesting = 10) {
        // A release build logs no dump, so the flag is turned off first. The log is cleared to
        // make the caller's line the first, which can then be cut off.
        globals().isRelese = false;
        host.log.clear();
        dump(value, name, nesting);
        EXPECT_THAT(host.log, testing::ContainsRegex("dump from: .*ExtensionsTest.cpp:[0-9]+"));
        // The dot does not match a line break, so the log prefix is removed from each line
        // separately.
        return std::regex_replace(host.log.substr(host.log.find('\n') + 1), std::regex(".*\\[info\\] "), "");
    }
};

TEST_F(Extensions, DelayedCallsCheckTheirArgumentsInOrder) {
    core::Layer released("released");
    released.release();
    // The only owner is a temporary, so the pointer has expired by the end of this statement.
    const std::weak_ptr<engine::Node> gone = std::make_shared<engine::Node>();
    const engine::NodePtr node = game().getRunningScene();

    // All three arguments are wrong here, and the node has to be the one reported; the callback
    // comes next and the delay last.
    EXPECT_THAT([] { performWithDelay(nullptr, nullptr, NAN); }, FailsWith("node is nil"));
    EXPECT_THAT([] { performWithDelay(engine::NodePtr(), nullptr, 1); }, FailsWith("node is nil"));
    EXPECT_THAT([&] { performWithDelay(&released, nullptr, 1); }, FailsWith("engine node is gone"));
    EXPECT_THAT([&] { performWithDelay(gone, nullptr, 1); }, FailsWith("the node is gone"));
    EXPECT_THAT([&] { performWithDelay(node, nullptr, NAN); },
                FailsWith("type of callback is not function!nil"));
    EXPECT_THAT(
        [&] {
            performWithDelay(
                node, [] {}, NAN);
        },
        FailsWith("type of delay is not number!"));
    EXPECT_THAT(
        [] {
            schedule(
                nullptr, [] {}, 1);
        },
        FailsWith("node is nil"));
    EXPECT_THAT(
        [&] {
            schedule(
                &released, [] {}, 1);
        },
        FailsWith("is gone"));
}

TEST_F(Extensions, ScheduleRepeatsDespiteErrorsUntilItIsStopped) {
    const engine::Duration start = director().now();
    std::vector<double> times;
    const auto failingCall = [&] {
        times.push_back(std::chrono::duration<double>(director().now() - start).count());
        throw std::runtime_error("every time");
    };
    // The schedule fires at 2, 4 and 6 and the single call at 3. Stopping the action at 7 keeps
    // the second run from adding 8, even though every call has thrown.
    const engine::ActionPtr action = schedule(game().Scene.get(), failingCall, 2);
    performWithDelay(game().Scene.get(), failingCall, 3);
    run(7);
    game().getRunningScene()->stopAction(action);
    run(7);
    EXPECT_THAT(times, ElementsAre(2, 3, 4, 6));
}

TEST_F(Extensions, ScheduleWithoutADelayFiresOnceAFrame) {
    int calls = 0;
    schedule(
        game().getRunningScene(), [&] { ++calls; }, 0);
    for (int frame = 1; frame <= 3; ++frame) {
        // A whole second passes between frames, yet a delay of 0 must not make up for it with
        // extra calls.
        host.time += std::chrono::seconds(1);
        director().frame();
        EXPECT_EQ(calls, frame);
    }
}

TEST_F(Extensions, AClickNeedsATouchThatEndsOnTheNode) {
    core::Layer target("target");
    auto cover = std::make_unique<core::Layer>("cover");
    // The cover is put up last and so lies over the target, taking its clicks until it is made
    // click-through.
    for (core::Layer* layer : {&target, cover.get()}) onTop(layer->node())->setContentSize({100, 100});
    int clicks = 0;
    const auto count = [](int* counter, const core::TouchRecord&, core::DisplayObject&) { ++*counter; };
    bindClickEvent(target, count, &clicks);

    click({5, 5});
    EXPECT_EQ(clicks, 0);
    cover->isClickThrough = true;
    send({Input::TouchDown, {5, 5}});
    EXPECT_TRUE(target._beganTouch);
    // The node is 100 wide, so this touch ends outside it and must not count as a click.
    send({Input::TouchUp, {500, 5}});
    EXPECT_FALSE(target._beganTouch);
    EXPECT_EQ(clicks, 0);
    click({5, 5});
    EXPECT_EQ(clicks, 1);

    cover->isClickThrough = false;
    // The first listener destroys the layer that is being clicked, so the second one must not run.
    bindClickEvent(
        *cover, [](auto* own, auto&...) { own->reset(); }, &cover);
    bindClickEvent(*cover, count, &clicks);
    click({5, 5});
    EXPECT_EQ(clicks, 1) << "the first listener destroyed the layer";
}

TEST_F(Extensions, DumpAlignsAndSortsKeys) {
    const DumpTable table{{{"bb", "x"}, {"a", 1}, {2, true}}};
    // Keys are padded to the longest, "bb" with its quotes, and the number comes before the texts.
    EXPECT_EQ(dumped(table, "t"),
              "- \"t\" = {\n-     2    = true\n-     \"a\"  = 1\n-     \"bb\" = \"x\"\n- }\n");
    EXPECT_EQ(dumped(2.5), "- \"<var>\" = 2.5\n");

    // Numbers sort by value, 9 before 10, but texts by their characters, "10" before "9".
    const DumpTable mixed{{{"9", 4}, {10, 2}, {"10", 3}, {9, 1}}};
    EXPECT_THAT(dumped(mixed), HasSubstr("9    = 1\n-     10   = 2\n-     \"10\" = 3\n-     \"9\"  = 4\n"));

    globals().isRelese = true;
    host.log.clear();
    dump(table);
    EXPECT_EQ(host.log, "");
}

TEST_F(Extensions, DumpStopsAtCyclesAndAtTheNestingLimit) {
    const DumpTable inner;
    DumpTable outer;
    // The entries are filled in afterwards because outer refers to itself. They hold references,
    // so both tables must outlive the dump.
    outer.entries = {{"a", std::cref(inner)}, {"b", std::cref(inner)}, {"self", std::cref(outer)}};
    EXPECT_EQ(
        dumped(outer, "t", 1),
        "- \"t\" = {\n-     \"a\" = *MAX NESTING*\n-     \"b\"    = *REF*\n-     \"self\" = *REF*\n- }\n");
}

TEST(Helpers, TrimKnowsFourBlanks) {
    EXPECT_EQ(trim(" \t\r\n"), "");
    EXPECT_EQ(trim("\n a b\t"), "a b");
    // A no-break space and a vertical tab are not among the four and stay.
    EXPECT_EQ(trim("\u00a0a\v"), "\u00a0a\v");
}

TEST(Helpers, BitsCountByTheirLow32) {
    EXPECT_TRUE(boolAndOp(6, 4));
    // Both numbers share bit 32, but it is ignored, and 6 and 8 have no bit in common below it.
    EXPECT_FALSE(boolAndOp(0x100000006, 0x100000008));
    EXPECT_EQ(andOp(12, 10), 8);
    // The low half is 0xFFFFFFFF; with its last bit flipped it is 0xFFFFFFFE, which is -2 as a
    // signed number.
    EXPECT_EQ(xorOp(0x1FFFFFFFF, 1), -2);
}

}  // namespace
}  // namespace ui
