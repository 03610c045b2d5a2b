/*
 * Takes a lost level from the call for an offer to the player's answer. Show and ShowNoMoreTime
 * both go through OpenAfter, which stops the timer and opens the panel after a delay. A purchase
 * pays, hands out the moves or seconds and sets the flow to Idle at once, but the timer waits
 * until the panel has slid out. Closing leads to the fail panel instead. The count of offers sets
 * the price and decides whether bombs come with it.
 */
#include "ui_level/dialogs/ui_out_of_move.h"

#include <algorithm>

#include "board/board.h"
#include "board/core/flow/game_flow_controller.h"
#include "engine/ui/text.h"
#include "host/android_sdk_manager.h"
#include "level/model/level_data.h"
#include "shell/config/configure.h"
#include "shell/config/price.h"
#include "shell/events/messenger.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/player/init_script.h"
#include "ui_level/bars/ui_tip_word.h"
#include "ui_level/wares.h"
#include "ui_level/widget_helpers.h"
#include "ui_meta/tasks/item_destroy_data.h"

namespace Korvane::Vardelle {
namespace {

// Seconds until the offer opens, and from a purchase until it closes.
constexpr float kOfferDelay = 1.5f;
constexpr float kNoMoreTimeDelay = 2.5f;
constexpr float kCloseDelay = 0.1f;

constexpr int kExtraSeconds = 20;
/// The id under which the tasks count purchases of extra moves.
constexpr int kPurchaseTallyId = 16;
/// From the second offer on, play goes on with this many bombs.
constexpr int kBombCount = 2;

std::string_view TitleFor(UIOutOfMove::Cause cause) {
    using enum UIOutOfMove::Cause;
    switch (cause) {
        case Monster: return "It got away!";
        case Timebomb: return "A mine went off!";
        case Time: return "Out of time!";
        default: return "Out of moves!";
    }
}

}  // namespace

void UIOutOfMove::OnCreate() {
    contentGo = Object().Find("Content");
    textCoinCount = Object().Find<Text>("Content/ButtonCoin/Text");
    BindButton(this, "Content/ButtonClose", &UIOutOfMove::OnClose);
    BindButton(this, "Content/ButtonBuy", &UIOutOfMove::OnButtonBuyClick);
}

void UIOutOfMove::OnStart() {
    Messenger::AddListener(MessageEvents::UI_Refresh, this, &UIOutOfMove::RefreshView);
}

void UIOutOfMove::RefreshView() {
    ShowCoins(*textCoinCount);
}

void UIOutOfMove::Show(Cause why) {
    if (!std::exchange(board->alreadyAnalyticsLevelFailed, true)) {
        AndroidSDKManager::Instance().AnalyticsLevelFailed(board->Level().level);
    }
    OpenAfter(kOfferDelay, why);
}

void UIOutOfMove::ShowNoMoreTime() {
    board->tipWordUI->Show(Configure::WordNoMoreTime);
    OpenAfter(kNoMoreTimeDelay, Cause::Time);
}

void UIOutOfMove::OpenAfter(float seconds, Cause why) {
    // When two losses fall together, say a mine and the last move, the second ends here. The first
    // cause keeps the title, and no second Show2 is scheduled, which would count another offer and
    // could raise the price.
    if (std::exchange(lost, true)) return;
    cause = why;
    board->stopTimer = true;
    CallAfter(seconds, &UIOutOfMove::Show2);
}

void UIOutOfMove::Show2() {
    const int dearest = std::ssize(Price::OutOfMovePrice) - 1;
    // The price goes by the offers before this one, and the increment then counts this one. With
    // three prices the indexes run 0, 1, 2, 2, so the last price holds for all later offers. The
    // table must not be empty.
    price = Price::OutOfMovePrice[std::min(outOfMoveTime++, dearest)];
    answered = false;

    SlideIn(Object());
    ShowNumber(*textPirce, price);
    RefreshView();
    contentGo->Find<Text>("TextTitle")->SetText(TitleFor(cause));
    // The pictures follow the level's mode, not the cause: a mine in a timed level gets its own
    // title but the out-of-time picture.
    contentGo->Find("ImageContentOutOfMove")->SetActive(!board->timeMode);
    contentGo->Find("ImageContentOutOfTime")->SetActive(board->timeMode);
    // This offer is counted already, so the first one gives 1 and shows no bombs, the second gives
    // 2 and shows them. GoOn makes the same test, which keeps the picture and the gift in step.
    contentGo->Find("Bombs")->SetActive(outOfMoveTime > 1);
}

void UIOutOfMove::OnButtonBuyClick() {
    if (answered) return;
    GameDataManager& player = GameDataManager::Instance();
    // Too few coins leave `answered` false, so after the store the player can still buy or
    // decline.
    if (player.CoinCount() < price) return UIManager::Instance().ShowPanel(UIType::Store);

    // `answered` shuts both buttons while the panel leaves, and clearing `lost` lets a later loss
    // call for a new offer.
    answered = true;
    lost = false;
    InitScript::ItemDestroyCountPlusOne(ItemDestroyData::GetKey(kPurchaseTallyId, 0));
    player.AddCoins(-price);
    board->OnBuyFiveMove();
    // The seconds are added to what is left: a mine that went off with 12 on the clock leaves 32.
    if (board->timeMode) board->SetTimeLeft(board->TimeLeft() + kExtraSeconds);
    GameFlowController::FlowTransition(FlowState::Idle);
    AndroidSDKManager::Instance().BuyProp(Configure::PROP_FIVE_MOVE);
    After(kCloseDelay, [this] { SlideOut(Object(), [this] { GoOn(); }); });
}

void UIOutOfMove::GoOn() {
    // The level may have been won, or lost again, while the offer slid away.
    if (board->state >= GameState::BonusTime) return;
    board->stopTimer = false;
    if (outOfMoveTime > 1) board->RandomGenerateBeforeItem(kPreLevelBomb, kBombCount);
}

void UIOutOfMove::OnClose() {
    // After a purchase this returns at once, so a late tap on the close button can't fail a level
    // that was just paid for.
    if (std::exchange(answered, true)) return;
    SlideOut(Object(), [this] { board->ShowPanelFail(); });
}

}  // namespace Korvane::Vardelle
