// What the bridge does with the host's messages. A malformed one throws before it has changed anything, and
// the engine reports that.

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "host/android_sdk_manager.h"
#include "host/host_app.h"
#include "host/purchases.h"
#include "host/sdk_json.h"
#include "host/wexley_event_manager.h"
#include "shell/config/configure.h"
#include "shell/config/price.h"
#include "shell/events/messenger.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/startup/game_driver.h"
#include "ui_meta/rank/ui_rank.h"

namespace Korvane::Vardelle {
namespace {

/// The least seconds between a free coin and the last one, or the last video's reward.
constexpr double kFreeCoinGap = 15;

constexpr int kAnswerQuit = 0;
constexpr int kAnswerStay = 1;

void RefreshLeaderboard() {
    // The panel may not exist. The broadcast below goes out either way.
    if (const auto panel = UIManager::Instance().GetPanelScript<UIRank>(UIType::Rank, false)) {
        panel->RefreshRank();
    }
    Messenger::Broadcast(MessageEvents::UI_Refresh);
}

// Adds the coins directly, with no popup and no check of the time since the last reward.
void AddCoinAfter() {
    GameDataManager::Instance().AddCoins(CoinAward::WatchVideo);
}

}  // namespace

// Picks the handler by the exact method name. The last two messages carry no text that is used,
// and an unknown name is only logged.
void AndroidSDKManager::OnHostMessage(std::string_view method, std::string_view text) {
    if (method == HostMessages::kOnSDKMessage) return OnSDKMessage(text);
    if (method == HostMessages::kBuySuccess) return BuySuccess(text);
    if (method == HostMessages::kOnDialogPopUpCallBack) return OnDialogPopUpCallBack(text);
    if (method == HostMessages::kGenerateFreeCoin) return GenerateFreeCoin();
    if (method == HostMessages::kAddCoinAfter) return AddCoinAfter();
    Log::Warning("AndroidSDKManager: there is no message {}", method);
}

void AndroidSDKManager::OnSDKMessage(std::string_view jsonString) {
    SLog("OnSDKMessage");
    Log::Info("jsonString:{}", jsonString);
    const SDKData message = SdkJson::ReadData(jsonString);
    SLog(fmt::format("OnSDKMessage=>ID:{}", message.ID));

    // A missing text equals no board name, so a leaderboard message without one is ignored. The
    // purchase message below uses the same field for a text of its own.
    const bool ourBoard = message.stringValue == kLevelLeaderboard;
    const std::string rows = message.stringValue2.value_or("");
    if (message.ID == Pellorin::SDKID::loadGoogleleaderboard && ourBoard) {
        SLog(rows);
        // The rows are all read before the list is replaced, so a malformed one leaves the old
        // leaderboard standing.
        GameDataManager::Instance().RankDataList = SdkJson::ReadRankRows(rows);
        RefreshLeaderboard();
    } else if (message.ID == Pellorin::SDKID::loadPlayerLeaderboard && ourBoard) {
        GameDataManager::Instance().PlayerRankData = SdkJson::ReadRankRow(rows);
        RefreshLeaderboard();
    } else if (message.ID == Pellorin::SDKID::purchaseVerifySuccess) {
        WexleyEventManager::Instance().WexPurchaseVerifySuccess(message.stringValue.value_or(""));
    }
}

// Takes the answer as text. "0" quits, "1" closes the question and lets play go on, another number
// such as "2" does nothing, and text that is not a number is reported as a fault.
void AndroidSDKManager::OnDialogPopUpCallBack(std::string_view buttonIndex) {
    const std::optional<int> answer = ParseInt(buttonIndex);
    if (!answer) return ReportFault("the quit question's answer \"{}\" is no number", buttonIndex);

    if (answer == kAnswerQuit) Quit();
    if (answer == kAnswerStay) {
        GameDriver::State().quitNativeDialogShowing = false;
        HideNative();
    }
}

void AndroidSDKManager::GenerateFreeCoin() {
    // After a reward at game time 100, a message at 110 is dropped and one at 115 is accepted. The
    // field starts at -120, so the first free coin of a run need not wait.
    if (Time::Now() - lastVideoShowTime < kFreeCoinGap) return;
    lastVideoShowTime = Time::Now();
    Instantiate(Configure::AnimFreeCoin);
}

}  // namespace Korvane::Vardelle
