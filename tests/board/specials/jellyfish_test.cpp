/*
 * Plays small boards to check where a jellyfish flies and what it does when it has nowhere useful
 * to go. The first test asks for a target again and again on a board at rest and collects the
 * answers; the others set a piece off and read the board, at once or after it settles. Targets,
 * rows and layers together decide which cells are worth a visit, so changing one of them in a case
 * can change the cells it expects.
 */
#include <set>

#include "board/board.h"
#include "board/specials/jellyfish_targets.h"
#include "level/cells/node.h"
#include "level/model/level_data.h"
#include "pieces/item.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;

TEST(Jellyfish, ChoosesACellThatServesAnOpenTarget) {
    const struct {
        std::string targets;
        Rows rows;
        std::map<std::string, Rows> layers;
        /// By their order on the board.
        std::set<int> cells;
    } cases[] = {
        {"[target_s1]9[target_s1]", {"0 1 1| 2"}, {}, {1}},
        {"[target_stone_0]9[target_stone_0]", {"0 B F J"}, {}, {1, 2}},
        {"[target_movestone]9[target_movestone]", {"0 B F J"}, {}, {3}},
        {"[target_chocolate]9[target_chocolate]", {"0 H A"}, {}, {1}},
        {"[target_oil]9[target_oil]", {"0 1 2"}, {{"oil", {"010"}}, {"lock", {"001"}}}, {1}},
        {"[target_lock]9[target_lock]", {"0 1 2"}, {{"oil", {"010"}}, {"lock", {"001"}}}, {2}},
        {"[target_firefly_auto]", {"0 1 2"}, {{"firefly", {"030"}}}, {1}},
        {"", {"0 Z 2 8"}, {{"jelly", {"0111"}}}, {1, 2}},
        {"", {"0 1 2 3"}, {{"jelly", {"0111"}}, {"jelly_bear", {"0a00"}}}, {1, 2}},
        {"", {"0 1 2"}, {{"footcloth", {"101"}}}, {1}},
        {"[target_s12]9[target_s12]", {"0 1", "X 2", "8 3", "A 1"}, {}, {6}},
        // With nothing that serves it, any plain piece will do.
        {"[target_s3]9[target_s3]", {"0 A 1| 2"}, {}, {0, 3}},
        {"[target_s3]9[target_s3]", {"A 1| A"}, {}, {}},
    };
    for (const auto& [targets, rows, layers, cells] : cases) {
        // The map sorts its layers by name, so the label ends with the last of them: the row with
        // "jelly" and "jelly_bear" is traced as "jelly_bear".
        SCOPED_TRACE(targets + (layers.empty() ? "" : layers.rbegin()->first));
        TestGame game{TestLevel{.rows = rows, .layers = layers, .targets = targets}};
        const Board& board = game.GetBoard();
        std::set<int> chosen;
        // One draw yields one cell at most. Repeating it lets a row with two answers show both,
        // and the exact comparison below also rejects a stray third.
        for (int draw = 0; draw < 40; ++draw) {
            // An empty answer adds nothing, which is how the last row ends with an empty set.
            if (const Ref<Node> cell = GetButterflyTarget(board, board.GetNodes())) {
                chosen.insert(cell->OrderOnBoard());
            }
        }
        EXPECT_EQ(chosen, cells);
    }
}

TEST(Jellyfish, FliesToEachCellWhenOnlyTwoAreLeft) {
    TestGame game{Rows{"0f . B . 1"}};
    game.DoubleTapCell({0, 0});
    // Both flights have to be in the air at the same moment; two in succession would not do.
    ASSERT_TRUE(game.RunUntil([&game] { return game.GetBoard().FlyingItem() == 2; }, 1));
    game.Settle();
    EXPECT_THAT(game.Picture(), ElementsAre("Z . A . Z"));
}

TEST(Jellyfish, StaysHomeWhenNoTargetIsOpen) {
    TestGame game{Rows{"0f 1 2 3 1"}};
    Board& board = game.GetBoard();
    board.Level().gameTargetData.front().amount = 0;
    board.DestroyButterfly(game.ItemAt(0, 0), ButterflyCargo::Nothing);
    // Read before any frame passes: the call itself strikes the neighbour, although nothing takes
    // off.
    EXPECT_TRUE(game.ItemAt(0, 1)->destroying);
    EXPECT_EQ(board.FlyingItem(), 0);
}

TEST(Jellyfish, WhosePieceIsGoneDropsItsBombOnlyOnJelly) {
    for (const bool jelly : {true, false}) {
        TestGame game{TestLevel{.rows = {"0f . B 1 B"},
                                .layers = {{"jelly", {jelly ? "00020" : "00000"}}},
                                .targets = "[target_s1]9[target_s1]"}};
        game.GetBoard().DestroyButterfly(game.ItemAt(0, 0), ButterflyCargo::Bomb);
        // Column 3 holds the only 1 and, in the first case, the jelly. Its piece goes before a
        // frame has run, so whether the two B neighbours are hit depends on the jelly alone.
        game.NodeAt({0, 3}).DestroyCurrentItemDirect();
        game.Settle();
        EXPECT_THAT(game.Picture(), ElementsAre(jelly ? "0f . A Z A" : "0f . B Z B"));
    }
}

}  // namespace
}  // namespace Korvane::Vardelle
