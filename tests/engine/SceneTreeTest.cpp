/*
 * Drives the node tree, its actions and the frame clock through a booted client with simulated
 * time. The tests put nodes on top of an empty scene, let time pass with run, and then look at
 * what the host drew, how many frames it drew or which callbacks ran.
 */
#include "support/Client.h"

namespace engine {
namespace {

using testing::ElementsAre;

class SceneTree : public support::ClientTest {
protected:
    // The empty scene replaces what the boot had opened, so that host.screen holds only the nodes
    // that a test adds.
    void SetUp() override {
        bootToLogin();
        director().runScene(std::make_shared<Node>());
    }
};

TEST_F(SceneTree, AnchorScaleOpacityAndOrderPassDownTheTree) {
    const auto parent = onTop(std::make_shared<Node>());
    parent->setPosition({100, 50});
    parent->setScale(2);
    parent->setOpacity(51);
    const auto front = Sprite::create("ui/other/logo.png");
    front->setPosition({300, 200});
    front->setScale(0.5f);
    parent->addChild(front, 1);
    parent->addChild(Sprite::create("ui/login/button.png"));
    run(0.01);

    // The sprite's centre lies at 300 * 2 + 100 = 700 and 200 * 2 + 50 = 450, and its scale is 2 *
    // 0.5 = 1. It comes second, although it was added first, because its order is 1.
    ASSERT_EQ(host.screen.size(), 2u);
    EXPECT_EQ(host.screen[1].what, "logo.png");
    EXPECT_EQ(host.screen[1].area, (Rect{{600, 400}, {200, 100}}));
    EXPECT_EQ(host.screen[1].opacity, 51);
}

TEST_F(SceneTree, NothingIsDrawnWhileNothingChanges) {
    const auto sprite = onTop(Sprite::create("ui/other/logo.png"));
    run(0.01);
    const int drawn = host.framesDrawn;
    sprite->runAction(delay(30));
    // The sprite is already fully opaque, so setting 255 is no change and must not cause a frame.
    sprite->setOpacity(255);
    run(10);
    EXPECT_EQ(host.framesDrawn, drawn);
    // Of the delay's 30 seconds 10 have passed, so the next frame is due in 20.
    EXPECT_EQ(director().timeToNextFrame(), toDuration(20));

    send({Input::Exposed});
    EXPECT_EQ(host.framesDrawn, drawn + 1);
}

TEST_F(SceneTree, AnActionThatStartsAfterALongSleepRunsItsWholeLength) {
    const auto node = onTop(std::make_shared<Node>());
    run(60);
    node->runAction(fadeOut(1));
    run(0.25);
    // A quarter of the fade leaves 255 * 0.75 = 191.25, cut to 191. Had the 60 idle seconds
    // counted, the node would be at 0.
    EXPECT_EQ(node->getOpacity(), 191);
}

TEST_F(SceneTree, TimeStandsStillWhileTheLoopIsStopped) {
    int calls = 0;
    onTop(std::make_shared<Node>())->runAction(sequence({delay(2), call([&] { ++calls; })}));
    run(1);
    director().stopAnimation();
    run(100);
    director().startAnimation();
    // With the second before the stop this makes 1.99, just short of the delay of 2. The 100
    // seconds in between do not count.
    run(0.99);
    EXPECT_EQ(calls, 0);
    run(0.01);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneTree, ACallbackMayRemoveItsOwnNodeAndItsChildren) {
    std::vector<std::string> calls;
    std::weak_ptr<Node> gone;
    {
        const auto node = onTop(std::make_shared<Node>());
        const auto child = std::make_shared<Node>();
        node->addChild(child);
        // The callback holds a plain reference, because a shared pointer kept in the node's own
        // action would keep the node alive. When the block ends, only the tree owns the node, so
        // removing it destroys it.
        node->runAction(sequence(
            {call([&own = *node] { own.removeFromParent(); }), call([&] { calls.push_back("next"); })}));
        node->runAction(call([&] { calls.push_back("beside"); }));
        child->runAction(call([&] { calls.push_back("child"); }));
        gone = node;
    }
    run(0.01);
    // The removal cancels the rest of the sequence, the action beside it and the action of the
    // child.
    EXPECT_THAT(calls, ElementsAre());
    EXPECT_TRUE(gone.expired());
}

}  // namespace
}  // namespace engine
