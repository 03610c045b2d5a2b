/*
 * Drives the star chest, the level chest and the gift pages by clicks on scene objects, then
 * compares what the player owns before and after. The tests seed the save data first and take a
 * Ledger afterwards, just ahead of the click, so that seeded amounts never count as gains.
 * OpenChest and ReadTip click the same object: a full chest answers with the gift page, one that
 * is not full with the tip, so a test must pick the helper that fits the seeded state. Where a
 * gift has to survive a restart, the amounts are read once the game is running again.
 */
#include "content/meta_ui/home_widgets.h"
#include "shell/player/init_script.h"
#include "ui_meta/chests/ui_chest.h"
#include "ui_meta/ledger.h"
#include "ui_meta/map_game.h"
#include "ui_meta/stage.h"

namespace Korvane::Vardelle {
namespace {

using namespace std::chrono_literals;
using testing::Contains;

constexpr double kRevealSeconds = 4.5;

// The last argument is false for the chest that counts stars and true for the one that counts
// levels.
void PlaceChests(TestGame& game) {
    PlaceOnStage(game, "Chests", [](SceneObject& root) {
        AddChest(root, "Red", Kit::At(-100, 0, 96, 112), false);
        AddChest(root, "Blue", Kit::At(100, 0, 96, 112), true);
    });
}

// The chest must be full, or the click brings the tip and ButtonComplete is not there to be
// clicked. The final check makes sure that nothing of the page is left to cover the chest when the
// caller clicks it again.
void OpenChest(TestGame& game, std::string_view chest) {
    Click(game, chest);
    game.Run(kRevealSeconds);
    Click(game, "GiftOpenPage/Content/ButtonComplete");
    game.Run(1);
    EXPECT_FALSE(PanelExists(UIType::GiftOpenPage));
}

// The chest must not be full. The words are collected before the panel is closed, because they
// cannot be looked up once it is gone.
std::vector<std::string> ReadTip(TestGame& game, std::string_view chest) {
    ClickAndWait(game, chest);
    std::vector<std::string> words = WordsIn(ObjectAt("PanelGiftboxTip"));
    ClickAndWait(game, "PanelGiftboxTip/Content/ButtonClose");
    return words;
}

GameOptions WithStars(int stars) {
    return {.player = [stars](GameData& data) { data.playerStarTaskData.currentStar = stars; }};
}

TEST(BlueChest, GivesEachLevelGiftOnceAsItsLevelIsReached) {
    TestGame game{{.player = [](GameData& data) { data.levelProgress = 19; }}};
    PlaceChests(game);
    const Ledger ledger;
    EXPECT_THAT(ReadTip(game, "Chests/Blue"), Contains("Level 20"));

    // The level rises while the chest is already on the stage, so it has to react to the change
    // itself rather than only read the level when it is made.
    game.Player().SetLevelProgress(20);
    EXPECT_TRUE(ObjectAt("Chests/Blue/Complete").IsActive());
    OpenChest(game, "Chests/Blue");
    EXPECT_EQ(TextAt("Chests/Blue/UnComplete/Text"), "40");
    EXPECT_THAT(ReadTip(game, "Chests/Blue"), Contains("Level 40"));
    EXPECT_EQ(ledger.Changes(), (Amounts{{"Hammer", 1}, {"BeforeSame", 1}, {"BeforeColRow", 1}}));

    // The loop variable is a reference because the flags must be set in the player's own list.
    // With every gift claimed there is no next goal, and the tip is expected to stay at level 300.
    for (PlayerLevelTaskData& gift : game.Player().GetPlayerLevelTaskData()) gift.claimed = true;
    game.Player().SetLevelProgress(300);
    EXPECT_THAT(ReadTip(game, "Chests/Blue"), Contains("Level 300"));
}

// Rows 0 and 1 pay 300 coins, while the later ones give an hour of infinite life in their place.
// Row 46 behaves like row 4, so the need stays at 60 however many chests have been opened.
TEST(RedChest, WorksAtEveryRowAlsoThoseThatTheTableLacks) {
    const struct {
        int opened, needs, nextNeeds;
        bool coins;
    } cases[] = {
        {0, 20, 20, true}, {1, 20, 40, true}, {3, 40, 60, false}, {4, 60, 60, false}, {46, 60, 60, false}};
    for (const auto& [opened, needs, nextNeeds, coins] : cases) {
        SCOPED_TRACE(opened);
        TestGame game;
        // Five stars more than needed show that opening subtracts the price instead of clearing
        // the count. With one chest opened and a need of 20, the 25 stars become 5 and the text
        // reads "5/40".
        game.Player().GetPlayerStarTaskData() = {opened, needs + 5, needs};
        PlaceChests(game);
        const Ledger ledger;
        OpenChest(game, "Chests/Red");

        Amounts expected{{"Hammer", 1}, {"BeforeSame", 1}};
        if (coins) expected["Coin"] = 300;
        EXPECT_EQ(ledger.Changes(), expected);
        EXPECT_EQ(TextAt("Chests/Red/UnComplete/Text"), fmt::format("5/{}", nextNeeds));
        EXPECT_THAT(ReadTip(game, "Chests/Red"), Contains(fmt::format("{} stars", nextNeeds)));

        // The two shifts enclose the end of the hour: infinite life must still hold after the
        // first and be over after the second. For rows that pay coins it must be off both times.
        game.Clocks().Shift(59min);
        EXPECT_EQ(InitScript::IsInfiniteLife(), !coins);
        game.Clocks().Shift(1min);
        EXPECT_FALSE(InitScript::IsInfiniteLife());
    }
}

TEST(RedChest, DoesNotOpenOnStarsThatAreOnlyShown) {
    TestGame game{WithStars(18)};
    PlaceChests(game);
    // Shows 18 + 3 = 21 stars, enough for a chest that needs 20, while the save still holds 18.
    // The click must go by the save and bring the tip.
    ObjectAt("Chests/Red").Get<UIChest>()->Refresh(3);
    EXPECT_THAT(ReadTip(game, "Chests/Red"), Contains("20 stars"));
    EXPECT_EQ(game.Player().GetPlayerStarTaskData().currentStar, 18);
}

TEST(RedChest, HoldsItsStarsAndItsLevelAtTheLimitsOfTheirFields) {
    constexpr int kMost = std::numeric_limits<int>::max();
    const std::string chest = kPages + "Home/ChestRed";
    const struct {
        const char* name;
        // A won case adds three stars to a count that has room for one, so the sum must stop at
        // the limit. In the other case the level cannot rise further, and a need of -1 still takes
        // one star, from 2147483647 to 2147483646.
        int level, stars, needs;
        bool won;
        PlayerStarTaskData after;
        std::string shown;
    } cases[] = {
        {"stars fly in", 0, kMost - 1, kMost, true, {0, kMost, kMost}, "2147483647/2147483647"},
        {"it is opened", kMost, kMost, -1, false, {kMost, kMost - 1, 60}, "2147483646/60"},
    };
    for (const auto& [name, level, stars, needs, won, after, shown] : cases) {
        SCOPED_TRACE(name);
        MapGame game{{.player = [&](GameData& data) {
            AtLevel(5, won ? 3 : 0)(data);
            data.playerStarTaskData = {level, stars, needs};
        }}};
        // Long enough for the stars to reach the chest, so the text is read after they have been
        // counted.
        game.Run(4);
        if (!won) OpenChest(game, chest);
        EXPECT_EQ(TextAt(chest + "/UnComplete/Text"), shown);
        game.Restart();
        EXPECT_EQ(game.Player().GetPlayerStarTaskData(), after);
    }
}

TEST(GiftPage, PaysExactlyOnceHoweverTheShowIsCutShort) {
    // The quit case does nothing here, because the restart that ends each round is the quit.
    const std::pair<const char*, void (*)(TestGame&)> interruptions[] = {
        {"quit", [](TestGame&) {}},
        {"kill", KillAndRestart},
        {"another scene", [](TestGame&) { LoadScene(kStageScene); }},
        {"background", [](TestGame& game) { game.LeaveFor(5s); }},
        {"a player's Q", [](TestGame& game) { game.PressKey(Key{'q'}); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        TestGame game{WithStars(20)};
        PlaceChests(game);
        const Ledger ledger;
        ClickAndWait(game, "Chests/Red");
        // A kill keeps only what is on disk, so the state with the gift page open has to be
        // written first. The other cases start from the same save.
        game.Player().SaveData();
        interrupt(game);
        game.Step(2);
        game.Restart();
        EXPECT_EQ(ledger.Changes(), (Amounts{{"Coin", 300}, {"Hammer", 1}, {"BeforeSame", 1}}));
        EXPECT_EQ(game.Player().GetPlayerStarTaskData(), (PlayerStarTaskData{1, 0, 20}));
    }
}

// In a developer's run the key plays the gift again, and each showing pays: 2 × 300 coins. The
// same key in a player's run leaves the single payment alone.
TEST(GiftPage, PaysAgainForADevelopersQ) {
    GameOptions options = WithStars(20);
    options.engine.developerRun = true;
    TestGame game{options};
    PlaceChests(game);
    const Ledger ledger;
    ClickAndWait(game, "Chests/Red");
    game.PressKey(Key{'q'});
    game.Run(kRevealSeconds);
    EXPECT_EQ(ledger.Changes(), (Amounts{{"Coin", 600}, {"Hammer", 2}, {"BeforeSame", 2}}));
}

// With 45 stars, three clicks on ButtonOK must leave 25. A second trade would leave 5.
TEST(StarGift, TradesTwentyStarsOnceWhateverIsClicked) {
    const struct {
        int stars;
        std::vector<const char*> clicks;
        int starsLeft;
    } cases[] = {{19, {"ButtonOK"}, 19},
                 {20, {"ButtonOK"}, 0},
                 {45, {"ButtonClose"}, 45},
                 {45, {"ButtonOK", "ButtonOK", "ButtonOK"}, 25},
                 {45, {"ButtonOK", "ButtonClose"}, 25}};
    for (const auto& [stars, clicks, starsLeft] : cases) {
        SCOPED_TRACE(fmt::format("{} stars, {} clicks", stars, clicks.size()));
        TestGame game{WithStars(stars)};
        const Ledger ledger;
        OpenPanel(game, UIType::StarsRewardPage);
        EXPECT_THAT(TextAt("StarsRewardPage/Content/Text-Content"),
                    testing::EndsWith(stars < 20 ? "\nchallenging levels" : "\nstar"));
        // No time is run between the clicks here, so the later ones come while the page may still
        // be closing.
        for (const char* button : clicks) Click(game, fmt::format("StarsRewardPage/Content/{}", button));
        game.Run(2);

        // ButtonOK with 19 stars closes the page without a trade, so the reward is expected only
        // where stars were spent.
        const bool claimed = starsLeft < stars;
        EXPECT_EQ(game.Player().GetPlayerStarTaskData().currentStar, starsLeft);
        EXPECT_EQ(ledger.Changes(), (claimed ? Amounts{{"Coin", 30}} : Amounts{}));
        EXPECT_EQ(PanelExists(UIType::VideoReward), claimed);
        EXPECT_FALSE(PanelExists(UIType::StarsRewardPage));
    }
}

}  // namespace
}  // namespace Korvane::Vardelle
