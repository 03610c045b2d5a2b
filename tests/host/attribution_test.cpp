/*
 * Checks which attribution events reach the host for levels, pages, purchases and login streaks.
 * WexleyEventManager turns an event name into a token by way of a table, and the fake host records
 * the tokens. TakeEvents turns them back into names, so the expectations stay readable. What was
 * sent or bought before is saved with the player, so the order of calls within a test matters.
 */
#include "engine/assets/assets.h"
#include "engine/core/text.h"
#include "host/wexley_event_manager.h"
#include "shell/config/sku_id.h"
#include "shell/player/init_script.h"
#include "support/game/test_game.h"

namespace Korvane::Vardelle {
namespace {

using testing::ElementsAre;

struct Attribution : testing::Test {
    static WexleyEventManager& Tracker() { return WexleyEventManager::Instance(); }

    /// The names of the events that the host has had since the last call.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> names;
        // The exchange empties the host's list, so that a later call sees only newer events.
        for (const std::string& token : std::exchange(game.host.attributionTokens, {})) {
            // Trimming drops the line end after the last row; an empty row would have no second
            // field for at(1).
            for (const auto line : Split(Trim(Load<TextAsset>(WexleyEventManager::configPath)->text), "\n")) {
                if (const auto fields = Split(line, ","); fields.at(1) == token) {
                    names.emplace_back(fields[0]);
                }
            }
        }
        return names;
    }

    TestGame game;
};

TEST_F(Attribution, AOnceOnlyEventStaysSentAfterARestart) {
    const auto send = [] {
        Tracker().WexleyStartLevel(2);
        // Level 21 is no milestone and adds no event to the lists below.
        Tracker().WexleyStartLevel(21);
        Tracker().WexleyEnterPage("shop");
    };
    send();
    EXPECT_THAT(TakeEvents(), ElementsAre("n_start_2", "n_buycoins_dialog"));
    // After the restart the level event is held back because it was already sent, while the one
    // for the dialog may repeat.
    game.Restart();
    send();
    EXPECT_THAT(TakeEvents(), ElementsAre("n_buycoins_dialog"));
}

TEST_F(Attribution, APurchaseIsNumberedByThoseBeforeIt) {
    const auto buy = [this] {
        game.HostSends(HostMessages::kBuySuccess, std::string{Pellorin::SKUID::pack0799});
        return TakeEvents();
    };
    EXPECT_THAT(buy(), ElementsAre("coinspack2_0799", "money_pay"));
    EXPECT_THAT(buy(), ElementsAre("coinspack2_0799", "money_pay", "money_pay_1"));
    // Two purchases are on record, and 13 more make 15 before the next one, which is where the
    // numbered event gives way to the one for 15 or more.
    InitScript::AddTotalPayTime(13);
    EXPECT_THAT(buy(), ElementsAre("coinspack2_0799", "money_pay", "money_pay_15more"));

    // Message 601 names the same pack but sends only its discount event, without those for a
    // payment. The doubled braces are how fmt writes single ones.
    game.HostSends(HostMessages::kOnSDKMessage,
                   fmt::format(R"({{"ID":601,"stringValue":"{}"}})", Pellorin::SKUID::pack0799));
    EXPECT_THAT(TakeEvents(), ElementsAre("buydiscount3"));
}

TEST_F(Attribution, AStreakSendsEachMilestoneOnItsDay) {
    const std::vector<std::string> byDay[] = {{},
                                              {"n_login_continue_2d"},
                                              {"n_login_continue_3d", "n_than_3d"},
                                              {"n_login_continue_4d"},
                                              {"n_login_continue_5d"}};
    for (const auto& events : byDay) {
        // The day has to be counted first, since the tracker looks at the count. The first day
        // sends nothing and the third sends two events.
        InitScript::AddContinuousLoginDays();
        Tracker().WexleyContinuousLoginDay();
        EXPECT_EQ(TakeEvents(), events);
    }
}

TEST_F(Attribution, ReadsRowsWithCarriageReturnsAndStopsAtABadOne) {
    // The bad row ends the reading, so `later` never gets into the table. The 2 in the third field
    // lets `again` be sent twice; `later` has it as well, so its silence comes only from the stop.
    Tracker().ReadMarkTable("again,t1,2\r\nshort,t2\r\nlater,t3,2\r\n");
    ExpectFault(game, "too short");
    for (const char* name : {"again", "again", "later"}) Tracker().SendEvent(name);
    EXPECT_THAT(game.host.attributionTokens, ElementsAre("t1", "t1"));
}

}  // namespace
}  // namespace Korvane::Vardelle
