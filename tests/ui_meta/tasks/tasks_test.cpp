/*
 * Drives the task tab as a player would. The tests raise counters through InitScript, then compare
 * the row texts with the expected progress and the ledger with the expected pay. Counters that
 * change while the tab is open are followed by AnnounceChange before the rows are read or clicked.
 */
#include "content/meta_ui/home_widgets.h"
#include "engine/ui/controls/button.h"
#include "shell/player/init_script.h"
#include "ui_meta/ledger.h"
#include "ui_meta/stage.h"
#include "ui_meta/tasks/ui_task.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One string a row, title before counter, such as "collect 500: 2/500".
std::vector<std::string> Progress() {
    std::vector<std::string> rows;
    for (const auto& row : ObjectAt("Tab").GetAllInChildren<UITaskItem>()) {
        rows.push_back(row->textContent->GetText() + ": " + row->sliderText->GetText());
    }
    return rows;
}

// Works for refused claims too: the popup is closed only if the click has opened one.
void ClaimFirstRow(TestGame& game) {
    Click(game, *ObjectAt("Tab").GetInChildren<UITaskItem>()->btnClaim);
    game.Run(kPanelSeconds);
    if (PanelExists(UIType::VideoReward)) ClickAndWait(game, "PanelVideoReward/Content/Button");
}

TEST(Tasks, EachFamilyReadsItsOwnCounter) {
    TestGame game;
    PlaceOnStage(game, "Tab", FillTaskTab);
    // Each key gets a different count, from 2 for "[0,0]" to 7 for "[10002,0]", so a row that read
    // a wrong counter would show it. The 8 under "[0,1]" must appear in no row.
    int count = 1;
    for (const char* key : {"[0,0]", "[8,0]", "[7,0]", "[16,0]", "[10001,0]", "[10002,0]", "[0,1]"}) {
        InitScript::AddItemDestroyCount(key, ++count);
    }
    InitScript::AddWatchVideoTotalTimes();
    for (int refill = 0; refill < 9; ++refill) InitScript::AddPayTimesForFullLifes();
    GameDataManager::AnnounceChange();

    EXPECT_THAT(Progress(), ElementsAre("collect 500: 2/500", "collect 100: 3/100", "collect 100: 4/100",
                                        "watch video: 1/10", "buy move: 5/1", "buy life: 9/1",
                                        "use magic: 6/1", "use magic: 7/1"));
}

TEST(Tasks, AStepPaysOnceAndForGoodAndItsTotalCarriesOver) {
    TestGame game;
    // One short of the 500 that the first step asks for, so the claim must pay nothing.
    InitScript::AddItemDestroyCount("[0,0]", 499);
    PlaceOnStage(game, "Tab", FillTaskTab);
    const Ledger ledger;
    ClaimFirstRow(game);
    EXPECT_THAT(ledger.Changes(), IsEmpty());

    // 499 + 141 = 640 pays the first step. The second claim meets the step of 2000 and must add
    // nothing.
    InitScript::AddItemDestroyCount("[0,0]", 141);
    GameDataManager::AnnounceChange();
    ClaimFirstRow(game);
    ClaimFirstRow(game);
    EXPECT_EQ(ledger.Changes(), (Amounts{{"Coin", 100}}));

    game.Restart();
    PlaceOnStage(game, "Tab", FillTaskTab);
    EXPECT_EQ(Progress().front(), "collect 2000: 640/2000");

    // Enough for steps 2 to 6 at once, yet each takes a claim of its own.
    InitScript::AddItemDestroyCount("[0,0]", 1000000);
    GameDataManager::AnnounceChange();
    for (int step = 2; step <= 6; ++step) ClaimFirstRow(game);
    EXPECT_EQ(ledger.Changes(), (Amounts{{"Coin", 100 + 200 + 300 + 500 + 300 + 1000}}));
    EXPECT_EQ(Progress().size(), 7u) << "a finished family has no row";
}

}  // namespace
}  // namespace Korvane::Vardelle
