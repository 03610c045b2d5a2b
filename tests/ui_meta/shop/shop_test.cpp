/*
 * Works the shop as a tab and as a panel, and checks what its cards show, what they ask of the
 * host and when an offer appears. Buying goes in two steps: a click only sends the request, and
 * the host's BuySuccess message completes the purchase. The tests therefore look at the recorded
 * calls after a click, and send the message themselves where the result matters.
 */
#include "content/meta_ui/home_widgets.h"
#include "engine/ui/controls/scroll_rect.h"
#include "shell/config/sku_id.h"
#include "ui_meta/ledger.h"
#include "ui_meta/shop/ui_store_item.h"
#include "ui_meta/stage.h"

namespace Korvane::Vardelle {
namespace {

namespace SKUID = Pellorin::SKUID;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Scrolls until the card's button can be clicked, and not at all if it already can.
void ScrollToAndBuy(TestGame& game, const SceneObject& card) {
    SceneObject& button = *card.Find("ButtonBuy");
    ScrollRect& list = *card.GetInParent<ScrollRect>();
    // Twenty steps of 0.05 may end slightly off 0 through rounding. The loop therefore runs a
    // little below it, and Clamp01 turns the overshoot into exactly 0, so the end of the list is
    // tried too.
    for (float place = 1; place > -0.05f && !CanReach(button); place -= 0.05f) {
        list.SetVerticalNormalizedPosition(Clamp01(place));
        game.Step();
    }
    Click(game, button);
}

TEST(Shop, EveryCardAsksTheHostOnceForItsOwnItemAndGrantsNothing) {
    for (const bool asPanel : {false, true}) {
        TestGame game;
        const Ledger ledger;
        asPanel ? OpenPanel(game, UIType::Store) : PlaceOnStage(game, "Tab", FillShopTab);
        const auto cards = FindComponents<UIStoreItem>();
        EXPECT_EQ(cards.size(), asPanel ? 15u : 16u);
        for (const Ref<UIStoreItem>& card : cards) {
            // Forgetting the calls before each card lets the exact match below prove one request
            // for one click.
            game.host.Forget();
            ScrollToAndBuy(game, card->Object());
            EXPECT_THAT(game.host.calls, ElementsAre("Pay(" + card->itemName + ")"));
            EXPECT_THAT(WordsIn(card->Object()), Contains(testing::MatchesRegex("\\$[0-9]+\\.99")));
        }
        EXPECT_THAT(ledger.Changes(), IsEmpty());
    }
}

TEST(Shop, ACardShowsWhatTheTableSays) {
    TestGame game;
    PlaceOnStage(game, "Tab", FillShopTab);
    EXPECT_THAT(WordsIn(ObjectAt(SKUID::coin0499)), UnorderedElementsAre("$4.99", "5500"));
    EXPECT_THAT(WordsIn(ObjectAt(SKUID::pack0199)),
                UnorderedElementsAre("$1.99", "Tide Pool Pack", "1500", "1h", "x1", "x1"));
    // The pack has no bombs, so that slot is hidden instead of showing zero. Endless life likewise
    // swaps the hours for a picture.
    EXPECT_FALSE(ObjectAt(SKUID::pack0199).Find("Props/Bomb")->IsActive());
    EXPECT_FALSE(ObjectAt(SKUID::pack8999).Find("Props/Life/Text")->IsActive());
    EXPECT_TRUE(ObjectAt(SKUID::pack8999).Find("Props/Life/ImageInfinite")->IsActive());
}

TEST(Shop, TheBeginnerBundleIsOfferedUntilItIsBought) {
    TestGame game;
    PlaceOnStage(game, "Tab", FillShopTab);
    // Another pack's purchase must leave the bundle on offer; only its own removes it, and that
    // has to hold after a restart.
    game.HostSends("BuySuccess", std::string{SKUID::pack0199});
    EXPECT_TRUE(FindObject(SKUID::beginnerBundle));
    game.HostSends("BuySuccess", std::string{SKUID::beginnerBundle});
    EXPECT_FALSE(FindObject(SKUID::beginnerBundle));

    game.Restart();
    PlaceOnStage(game, "Tab", FillShopTab);
    EXPECT_FALSE(FindObject(SKUID::beginnerBundle));
}

TEST(Shop, OffersFreeCoinsOnlyWithAVideo) {
    TestGame game;
    OpenPanel(game, UIType::Store);
    EXPECT_FALSE(FindObject("ButtonFreeCoin"));
    UIManager::Instance().HidePanel(UIType::Store, true);

    // The panel is opened anew after this, since the first opening found no video and showed no
    // button.
    game.host.hasVideo = true;
    const Ledger ledger;
    OpenPanel(game, UIType::Store);
    Click(game, "ButtonFreeCoin");
    EXPECT_THAT(game.host.calls, Contains("Use(video_store)"));
    game.LeaveFor(std::chrono::seconds{15});
    game.Run(2);
    EXPECT_EQ(ledger.Changes(), (Amounts{{"Coin", 30}}));
    // 1030 is the sum after the 30 coins, so the open panel has to refresh its own display.
    EXPECT_EQ(TextAt("PanelStore/Content/Coin/Text"), "1030");
}

}  // namespace
}  // namespace Korvane::Vardelle
