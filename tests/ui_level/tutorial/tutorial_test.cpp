/*
 * Shows tutorials on a small board and checks what they let through, what they light up and when
 * they end. Teaching writes a lesson into the level's text, with Swap or Use giving the move to
 * make. While the overlay is up, the lesson's pieces are drawn on the UI sorting layer and other
 * moves are refused. Lessons count rows from the bottom, but swipes and taps count them from the
 * top, so on five rows "4,2" is the cell {0, 2}.
 */
#include "board/core/input/booster.h"
#include "engine/render/renderers/renderer.h"
#include "level/cells/node.h"
#include "pieces/item.h"
#include "pieces/layers/covering.h"
#include "shell/util/util.h"
#include "ui_level/level_screen.h"

namespace Korvane::Vardelle {
namespace {

// Marks the last cell of the last row, which a lesson calls "0,4".
const Rows kInTheCorner{"00000", "00000", "00000", "00000", "00001"};

/// Cells are written "row,column", with rows counted from the bottom.
TestLevel Teaching(const std::string& card, const std::string& lesson, int number = 20) {
    TestLevel level = SmallLevel();
    level.number = number;
    level.extra = "[help][help_png_begin]" + card + ".png[help_png_begin]" + lesson + "[help]";
    return level;
}

std::string Swap(const std::string& cells) {
    return "[help_points]" + cells + "[help_points]";
}

std::string Use(const std::string& booster, const std::string& cell) {
    return "[helping_magic_gaming]" + booster + "[helping_magic_gaming][helping_magic_gaming_points]" + cell +
           "[helping_magic_gaming_points]";
}

// The default progress equals Teaching's default level number, so the two have to change together.
// The hammer count starts at zero to make a gift visible.
GameOptions Newcomer(int progress = 20) {
    return {.player = [progress](GameData& data) {
        data.levelProgress = progress;
        data.singleBoosterCount = 0;
    }};
}

int LiftedRenderers() {
    const auto lifted = [](const Ref<Renderer>& renderer) {
        return renderer->sortingLayer == SortingLayer::UI;
    };
    return static_cast<int>(
        std::ranges::count_if(TestGame::GetBoard().Object().GetAllInChildren<Renderer>(), lifted));
}

// An object with no renderers counts as lifted too.
bool AllLifted(const SceneObject& object) {
    return std::ranges::all_of(object.GetAllInChildren<Renderer>(), [](const Ref<Renderer>& renderer) {
        return renderer->sortingLayer == SortingLayer::UI;
    });
}

// Works only on a level with 20 moves of which none is spent: one match then leaves 19.
void ExpectFreePlay(TestGame& game) {
    MatchReds(game);
    game.Settle();
    EXPECT_EQ(game.GetBoard().MoveLeft(), 19);
}

TEST(Tutorial, TakesOnlyTheSwapThatItShows) {
    TestGame game{Teaching("swap", Swap("4,2 3,2")), Newcomer()};
    ASSERT_TRUE(WaitFor(game, "NewbieHelp"));
    EXPECT_EQ(TextAt("NewbieHelp/Card/swap/TextTitle"), "Match three");
    // The two pieces, each with the soft mask under it.
    EXPECT_EQ(LiftedRenderers(), 4);
    EXPECT_FALSE(CanReach(ObjectAt("PanelTop/ButtonPause")));

    // This swap would match three pieces of kind 2, yet it is refused because the hand shows
    // another.
    game.Swipe({3, 3}, {4, 3});
    game.Settle();
    EXPECT_EQ(game.GetBoard().MoveLeft(), 20);

    MatchReds(game);
    game.Settle();
    EXPECT_EQ(game.GetBoard().MoveLeft(), 19);
    EXPECT_FALSE(FindObject("NewbieHelp"));
    EXPECT_EQ(LiftedRenderers(), 0) << "a lifted piece has left its cell, and is put back all the same";
}

TEST(Tutorial, KeepsTheHandsCuffOnScreen) {
    // Two rows of nine columns put both cells of the lesson in the last column, 8, where the cuff
    // has least room.
    TestLevel rightEdge = Teaching("swap", Swap("0,8 1,8"));
    rightEdge.rows = {"~ ~ ~ ~ ~ ~ ~ ~ 0", "~ ~ ~ ~ ~ ~ ~ ~ 1"};
    for (const Vec2i& screen : {Vec2i{480, 800}, Vec2i{1080, 2340}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        GameOptions options = Newcomer();
        options.engine.screenSize = screen;
        {
            // The block ends this game before the next one is built.
            TestGame game{Teaching("hammer", Use("hammer", "4,2")), options};
            ASSERT_TRUE(WaitFor(game, "NewbieHelp"));
            const Vec3 button = Util::GetUIItemPosition(ObjectAt("BoosterSingle"));
            EXPECT_LT(glm::distance(ObjectAt("NewbieHelp/help_hand").Position(), button), 1e-4f);
            EXPECT_TRUE(CuffOnScreen()) << "on the booster's button";

            Click(game, "BoosterSingle/Content/ButtonBooster");
            EXPECT_TRUE(CuffOnScreen()) << "on the booster's cell";
        }
        TestGame game{rightEdge, options};
        ASSERT_TRUE(WaitFor(game, "NewbieHelp"));
        EXPECT_TRUE(CuffOnScreen()) << "at the right edge";
        game.Run(0.5);
        EXPECT_TRUE(CuffOnScreen()) << "on its way";
    }
}

TEST(Tutorial, LiftsTheSeahorsesAndSailsThatLieOnLitCellsOnly) {
    // The mask is read from the top row down, and 1 is lit. Columns 0, 1 and 3 are lit in rows 2
    // and 4, so what lies on columns 0 and 1 is fully lit, while what lies on 3 and 4 is half
    // dark.
    TestLevel level = Teaching("seahorse", Swap("4,2 3,2") +
                                               "[help_screen]00000\r\n00000\r\n11010\r\n00000\r\n11010"
                                               "[help_screen]");
    level.layers = {{"jelly", {"00000", "00000", "00000", "00000", "11011"}},
                    {"jelly_bear", {"00000", "00000", "00000", "00000", "a00a0"}},
                    {"covering", {"2,0,2,1,0,12", "2,3,2,1,0,12"}}};
    TestGame game{level, Newcomer()};
    ASSERT_TRUE(WaitFor(game, "NewbieHelp"));
    const Board& board = game.GetBoard();
    const std::vector<TargetBearData>& bears = board.Level().bearLayerData;
    // The order is row times five plus column: 4 * 5 + 0 = 20 and 4 * 5 + 3 = 23. An order asked
    // for must be in the data.
    const auto bearAt = [&bears](int order) {
        return std::ranges::find(bears, order, &TargetBearData::order)->bear;
    };
    EXPECT_TRUE(AllLifted(*bearAt(20)));
    EXPECT_FALSE(AllLifted(*bearAt(23))) << "half of it lies in the dark";
    EXPECT_TRUE(AllLifted(board.GetNode(2, 0)->covering->Object()));
    EXPECT_FALSE(AllLifted(board.GetNode(2, 3)->covering->Object()));

    MatchReds(game);
    game.Settle();
    EXPECT_FALSE(FindObject("NewbieHelp"));
    EXPECT_EQ(LiftedRenderers(), 0);
}

TEST(Tutorial, TakesNoPressBeforeItShows) {
    TestGame game{Newcomer()};
    const TestLevel level = Teaching("swap", Swap("4,2 3,2"));
    ASSERT_TRUE(game.EnterLevel(level.number, level.Text()));
    // Stops before the overlay is up, which the assertion below confirms. The swap must be
    // dropped, or a move would be missing at the end.
    game.Run(1.7);
    MatchReds(game);
    ASSERT_FALSE(FindObject("NewbieHelp"));
    ASSERT_TRUE(WaitFor(game, "NewbieHelp"));
    EXPECT_EQ(game.GetBoard().MoveLeft(), 20);
}

TEST(Tutorial, GivesTheBoosterThatItTeaches) {
    TestGame game{Teaching("hammer", Use("hammer", "4,2")), Newcomer()};
    ASSERT_TRUE(WaitFor(game, "NewbieHelp"));
    // The player came with none, so this one is a gift, and it is used up by the end.
    EXPECT_EQ(game.Player().SingleBoosterCount(), 1);
    EXPECT_FALSE(CanReach(ObjectAt("BoosterBomb/Content/ButtonBooster")));
    game.TapCell({0, 2});
    EXPECT_TRUE(game.GetBoard().inNewbieHelp) << "no booster is selected yet";

    Click(game, "BoosterSingle/Content/ButtonBooster");
    EXPECT_FALSE(CanReach(ObjectAt("BoosterSingle/Content/ButtonBooster"))) << "it cannot be put away again";
    // The tap on the wrong cell must neither hit nor use up the hammer.
    game.TapCell({3, 3});
    game.TapCell({0, 2});
    game.Settle();
    EXPECT_EQ(game.KindAt(0, 2), ItemType::None);
    EXPECT_NE(game.KindAt(3, 3), ItemType::None);
    EXPECT_EQ(game.Player().SingleBoosterCount(), 0);
    EXPECT_FALSE(FindObject("NewbieHelp"));
}

TEST(Tutorial, OneThatCannotBeCompletedIsSkipped) {
    const struct {
        const char* name;
        std::string lesson;
        /// What stands in the last cell, and its layers.
        char corner = '~';
        std::map<std::string, Rows> layers;
        // Used both for the level and for the player's progress.
        int number = 20;
    } cases[] = {
        {"one point", Swap("4,2")},
        {"no neighbours", Swap("4,2 1,1")},
        {"a swap with a hole", Swap("1,4 0,4"), '.'},
        {"a swap with a locked piece", Swap("1,4 0,4"), '~', {{"lock", kInTheCorner}}},
        {"no such booster", Use("anvil", "4,2")},
        {.name = "a locked booster", .lesson = Use("hammer", "4,2"), .number = 6},
        {"a hammer on a hole", Use("hammer", "0,4"), '.'},
        {"a colour clear on a stone", Use("same", "0,4"), 'A'},
        {"a bomb on a rainbow", Use("bomb", "0,4"), '8'},
    };
    for (const auto& [name, lesson, corner, layers, number] : cases) {
        SCOPED_TRACE(name);
        TestLevel level = Teaching("swap", lesson, number);
        // Overwrites the last cell, the one that lessons with "0,4" point to.
        level.rows.lines.back().back() = corner;
        level.layers = layers;
        TestGame game{level, Newcomer(number)};
        game.Run(1.5);
        EXPECT_FALSE(FindObject("NewbieHelp"));
        ExpectFreePlay(game);
    }
}

TEST(Tutorial, ASwapThatMakesNoMatchEndsItToo) {
    // Row 2 is the middle of five, so it has the same number counted from either end.
    TestGame game{Teaching("swap", Swap("2,0 2,1")), Newcomer()};
    ASSERT_TRUE(WaitFor(game, "NewbieHelp"));
    game.Swipe({2, 0}, {2, 1});
    game.Run(1);
    ExpectFreePlay(game);
}

TEST(Tutorial, ClosesWhenTheBoardTakesItsPieceAway) {
    TestGame game{Teaching("hammer", Use("hammer", "4,4")), Newcomer()};
    ASSERT_TRUE(WaitFor(game, "NewbieHelp"));
    // Takes away the piece in the lesson's cell, "4,4" from the bottom, before the hammer is used.
    game.ItemAt(0, 4)->Destroy(false, false);
    game.Run(3);
    ExpectFreePlay(game);

    EXPECT_FALSE(game.GetBoard().boosterUI->inHelp);
}

}  // namespace
}  // namespace Korvane::Vardelle
