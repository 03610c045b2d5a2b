/*
 * Wins a level with a single match and follows the bonus time and the win panel up to the way out.
 * Coins are read before the match, and the gain since then is what the panel's number and the
 * doubling are checked against. Bonus time is sat through in one test and skipped in the other.
 */
#include "engine/ui/controls/button.h"
#include "shell/config/configure.h"
#include "ui_level/dialogs/ui_win.h"
#include "ui_level/level_screen.h"

namespace Korvane::Vardelle {
namespace {

// The target is three pieces, just what MatchReds clears, so the other moves are left over for
// bonus time: 31 leaves 30.
TestLevel WonInOneMove(int moves) {
    TestLevel level = SmallLevel();
    level.targets = "[target_s0]3[target_s0]";
    level.moves = moves;
    level.refills = true;
    return level;
}

int StarsShown() {
    const auto shown = [](const UIWin::StarSlot& slot) { return slot.star->IsActive(); };
    return static_cast<int>(std::ranges::count_if(TestGame::GetBoard().winUI->stars, shown));
}

TEST(Winning, ThePanelShowsWhatWasSavedAndLeadsToTheMap) {
    TestGame game{WonInOneMove(3)};
    const int coins = game.Player().CoinCount();
    MatchReds(game);
    // Bonus time plays out in full here, hence more than the usual ten seconds.
    ASSERT_TRUE(WaitFor(game, "PanelWin", 60));
    game.Run(5);

    EXPECT_GE(StarsShown(), 1);
    EXPECT_EQ(StarsShown(), game.Player().GetLevelStar(50));
    const int won = game.Player().CoinCount() - coins;
    EXPECT_GT(won, 20);
    EXPECT_EQ(TextAt("PanelWin/Content/FloatCoin/TextNumber"), std::to_string(won));
    EXPECT_FALSE(Shown("PanelWin/Content/ButtonWatchVideo"));
    const auto isFirework = [](const Ref<SceneObject>& child) { return child->Name() == "Firework"; };
    EXPECT_EQ(std::ranges::count_if(ObjectAt("PanelWin/Fireworks").Children(), isFirework), 7);

    Click(game, "PanelWin/Content/ButtonQuitNoAD");
    EXPECT_THAT(game.host.calls, Contains("ShowInterstitial(success)"));
    game.RunUntilScene(Configure::LevelSelect);
}

TEST(Winning, BonusTimeCanBeSkippedAndTheCoinsDoubledOnce) {
    TestGame game{WonInOneMove(31)};
    game.host.hasVideo = true;
    const int coins = game.Player().CoinCount();
    MatchReds(game);
    ASSERT_TRUE(WaitFor(game, "UIPanelBonusTimeContinue"));
    Click(game, "PanelTop/ButtonPause");
    EXPECT_FALSE(FindObject("PanelPause"));
    // Calling the handler directly goes past the touch check, so the handler itself must refuse.
    ObjectAt("BoosterSingle/Content/ButtonBooster/ButtonBuy").Get<Button>()->onClick();
    EXPECT_FALSE(FindObject("PanelBuyProps")) << "the bottom bar is out of sight";
    Click(game, "UIPanelBonusTimeContinue/Content/Button");
    ASSERT_TRUE(WaitFor(game, "PanelWin"));
    game.Run(3);

    const int won = game.Player().CoinCount() - coins;
    EXPECT_GT(won, 20);
    EXPECT_EQ(StarsShown(), 3);
    EXPECT_EQ(TextAt("PanelWin/Content/FloatCoin/TextNumber"), std::to_string(won));
    // Both presses have the same expected total: the first adds the won coins once more, the
    // second adds nothing.
    for (int press = 0; press < 2; ++press) {
        Click(game, "PanelWin/Content/ButtonWatchVideo");
        game.Run(1.5);
        EXPECT_EQ(game.Player().CoinCount(), coins + 2 * won);
        EXPECT_EQ(TextAt("PanelWin/Content/FloatCoin/TextNumber"), std::to_string(2 * won));
    }
    EXPECT_TRUE(CanReach(ObjectAt("PanelWin/Content/ButtonQuit")));
}

}  // namespace
}  // namespace Korvane::Vardelle
