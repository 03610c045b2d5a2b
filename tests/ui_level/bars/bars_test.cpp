/*
 * Starts small levels and compares what the level screen shows with the state of the board and the
 * player. Some tests make a move, others feed a bar directly through its fields and methods; most
 * then let game time run, because the bars catch up gradually. Objects are found by their path in
 * the scene, so renaming one breaks the test that reads it.
 */
#include "engine/assets/catalog.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "level/model/level_data.h"
#include "shell/config/configure.h"
#include "shell/panels/ui_manager.h"
#include "ui_level/bars/gift_box.h"
#include "ui_level/bars/ui_bottom.h"
#include "ui_level/bars/ui_target.h"
#include "ui_level/bars/ui_tip_word.h"
#include "ui_level/level_screen.h"

namespace Korvane::Vardelle {
namespace {

TEST(LevelScreen, StandsInThePlaceOfItsOwnChapter) {
    // The numbers fit chapters of sixty levels: (60 - 1) / 60 is 0, (61 - 1) / 60 is 1 and (300 -
    // 1) / 60 is 4.
    for (const auto& [number, chapter] : {std::pair{60, 0}, {61, 1}, {300, 4}}) {
        TestLevel level = SmallLevel();
        level.number = number;
        TestGame game{level};
        EXPECT_EQ(game.GetBoard().rawImgBG->sprite, game.GetBoard().texturesBG.at(chapter)) << number;
    }
}

TEST(Bars, FollowTheMovesTheScoreAndTheTargets) {
    TestLevel level = SmallLevel();
    // Each amount stands between two copies of its tag: 3 of the first kind, 9 of the second.
    level.targets = "[target_s0]3[target_s0][target_s2]9[target_s2]";
    TestGame game{level};
    const SceneObject& rows = ObjectAt("PanelTarget/ItemContainer");
    ASSERT_EQ(rows.ChildCount(), 2);
    // Two rows stand evenly about the centre, 64 apart.
    EXPECT_EQ(rows.Child(0)->LocalPosition().x, -32);
    EXPECT_EQ(rows.Child(1)->LocalPosition().x, 32);
    EXPECT_FALSE(Shown("PanelTop/Time"));

    MatchReds(game);
    game.Run(4);
    EXPECT_EQ(TextAt("PanelTop/Moves/Text"), "19");
    EXPECT_GT(game.GetBoard().score, 0);
    EXPECT_EQ(TextAt("PanelTop/Score/TextScore"), std::to_string(game.GetBoard().score));
    // The match meets the whole target of 3, while the other target is still open.
    EXPECT_TRUE(rows.Child(0)->Find("Image")->IsActive()) << "the reds have their tick";
    EXPECT_FALSE(rows.Child(1)->Find("Image")->IsActive());
    EXPECT_FALSE(FindObject("PopupTarget"));
}

TEST(Bars, ATargetCountsItsLandedIconsApartFromItsAmount) {
    TestLevel level = SmallLevel();
    level.targets = "[target_s0]2[target_s0]";
    TestGame game{level};
    UITarget& panel = *game.GetBoard().targetUI;
    const GameTarget& reds = game.GetBoard().Level().gameTargetData.front();

    // Called without any match, so only the count of landed icons moves: 2 falls to 1, and the
    // second call brings the tick.
    panel.UpdateTargetAmount(reds);
    EXPECT_EQ(TextAt("PanelTarget/ItemContainer/TargetItem/Text"), "1");
    EXPECT_FALSE(Shown("PanelTarget/ItemContainer/TargetItem/Image"));
    panel.UpdateTargetAmount(reds);
    EXPECT_TRUE(Shown("PanelTarget/ItemContainer/TargetItem/Image"));
    // A default target gets a position as well, here that of the single row.
    EXPECT_EQ(panel.GetTargetItemPosition(GameTarget{}), panel.GetTargetItemPosition(reds));
}

TEST(Bars, FirefliesAndBearsHaveIconsOfTheirOwnSizeWhereverTargetsAreListed) {
    TestLevel level = SmallLevel();
    // The targets text does not name the bear. It comes from its layer, which makes three icons in
    // each place.
    level.layers = {{"jelly", {"00000", "00000", "00000", "00000", "11000"}},
                    {"jelly_bear", {"00000", "00000", "00000", "00000", "a0000"}}};
    level.targets = "[target_s0]3[target_s0][target_firefly]2[target_firefly]";
    TestGame game{level};
    // The three places must exist at the same time. The opening popup already lets the pointer
    // through but is still in the scene.
    UIManager::Instance().ShowPanel(UIType::LevelInfo);
    game.Run(0.7);

    const struct {
        const char* rows;
        const char* icon;
        Vec2 cookie, firefly, bear;
    } places[] = {
        {"PanelTarget/ItemContainer", "Icon", {54, 54}, {75, 75}, {35, 55}},
        {"PopupTarget/Content/Default/TargetContainer", "Image", {70, 70}, {70, 70}, {35, 55}},
        {"PanelLevelInfo/Content/TargetContainer", "Image", {70, 70}, {128, 128}, {45, 72}},
    };
    for (const auto& [rows, icon, cookie, firefly, bear] : places) {
        SCOPED_TRACE(rows);
        std::vector<Vec2> sizes;
        for (const Ref<SceneObject>& row : ObjectAt(rows).Children()) {
            // Inactive rows are not on show and would add sizes that belong to no target.
            if (row->ActiveSelf()) sizes.push_back(RectTransform::Of(*row->Find(icon)).Size());
        }
        EXPECT_THAT(sizes, ElementsAre(cookie, firefly, bear));
    }
}

TEST(Bars, StarsComeAsTheScoreBarReachesThem) {
    TestGame game{SmallLevel()};
    Board& board = game.GetBoard();
    board.AddScore(2 * board.targetScore);
    // The waits add up, so the checks fall at 0.2, 2.2, 2.6, 3.8 and 4.2 seconds. The score is
    // there from the start, yet the second star comes after 2.2 and the third after 3.8, as the
    // bar fills.
    for (const auto& [seconds, stars] : {std::pair{0.2, 1}, {2.0, 1}, {0.4, 2}, {1.2, 2}, {0.4, 3}}) {
        game.Run(seconds);
        EXPECT_EQ(board.Star(), stars);
    }
    EXPECT_EQ(board.bottomUI->progressBarScore->fillAmount, 1);
}

TEST(Bars, TheChargeRingStartsOverWhenItIsFull) {
    TestGame game{SmallLevel()};
    UIBottom& bar = *game.GetBoard().bottomUI;
    // Of 1.3 rings, one whole ring is dropped and 0.3 stays.
    bar.magicToolProgressFillAmountAdd = 1.3f;
    game.Run(2);
    EXPECT_NEAR(bar.imageMagicToolProgress->fillAmount, 0.3, 0.04);
}

TEST(Bars, TheGiftOpensOnce) {
    TestLevel level = SmallLevel();
    level.moves = 5;
    TestGame game{level};
    const int coins = game.Player().CoinCount();
    const Ref<SceneObject> box = Instantiate(Configure::SpineLiHe);
    game.GetBoard().bottomUI->SetGiftbox(box->Get<GiftBox>());

    // Both rounds expect the same sum, so the second press must pay nothing, though the button can
    // still be reached.
    for (int press = 0; press < 2; ++press) {
        Click(game, "PanelBottom/Content/Giftbox/Button");
        game.Run(1);
        EXPECT_FALSE(box);
        EXPECT_EQ(game.Player().CoinCount(), coins + 30);
    }
}

TEST(Words, KeepTheirDistanceButForBonusTime) {
    TestGame game{SmallLevel()};
    // An empty object is enough, as only its presence is checked.
    CurrentCatalog().AddTemplate("Word", [](SceneObject&) {});

    UITipWord& words = *game.GetBoard().tipWordUI;
    const auto shows = [&words](std::string_view path) {
        // Cleared first, so that a word left from an earlier call does not count as shown by this
        // one.
        words.currentWordObject = nullptr;
        words.ShowWordEffect(path, 1);
        return words.currentWordObject != nullptr;
    };

    EXPECT_FALSE(shows("Word")) << "the level has only just begun";
    game.Run(4);
    EXPECT_TRUE(shows("Word"));
    // The word is gone after 4.5 seconds, but the pause between words lasts longer, so the next is
    // refused. The bonus time effect is let through at that same moment.
    game.Run(4.5);
    EXPECT_FALSE(FindObject("Word"));
    EXPECT_FALSE(shows("Word"));
    EXPECT_TRUE(shows(Configure::effect_bonustime));
}

}  // namespace
}  // namespace Korvane::Vardelle
