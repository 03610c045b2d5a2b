/*
 * Checks that a press, a move and a release posted before the same frame are spread over three
 * steps, so that code which looks once a frame misses none of them.
 */
#include "support/engine/test_engine.h"

namespace engine {
namespace {

TEST(Input, AFlickWithinOneFrameIsSeenAsPressDragAndRelease) {
    TestEngine game;
    game.Engine().Post({InputEvent::Type::PointerDown, {10, 10}});
    game.Engine().Post({InputEvent::Type::PointerMove, {90, 10}});
    game.Engine().Post({InputEvent::Type::PointerUp, {90, 10}});

    game.Step();
    EXPECT_TRUE(Input().PointerPressed());
    EXPECT_EQ(Input().PointerPosition().x, 10);
    game.Step();
    EXPECT_TRUE(Input().PointerHeld() && !Input().PointerPressed());
    EXPECT_EQ(Input().PointerPosition().x, 90);
    game.Step();
    EXPECT_TRUE(Input().PointerReleased() && !Input().PointerHeld());
}

}  // namespace
}  // namespace engine
