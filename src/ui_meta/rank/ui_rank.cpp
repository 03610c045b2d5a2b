/*
 * Draws the leaderboard from rows kept in `GameDataManager` and asks the host for fresh ones. A
 * connected player's request goes out on start, and anyone else sends it with the connect button.
 * Asking and drawing are separate: `RefreshRank` reads only what is stored, so it can run again
 * whenever the stored rows change.
 */
#include "ui_meta/rank/ui_rank.h"

#include "engine/assets/assets.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "host/android_sdk_manager.h"
#include "host/sdk_json.h"
#include "shell/config/paths/prefab_paths.h"
#include "shell/player/game_data_manager.h"
#include "ui_meta/rank/ui_rank_item.h"

namespace Korvane::Vardelle {
namespace {

void RequestLeaderboard() {
    namespace SDKID = Pellorin::SDKID;
    const auto send = [](const SDKData& data) { AndroidSDKManager::Instance().CallSDK({data.ID, data}); };
    // The level goes out ahead of the two loads, so the host has been told of it before it is
    // asked for the lists.
    send({.ID = SDKID::submitHightLevelScore, .intValue = GameDataManager::Instance().LevelProgress()});
    send({.ID = SDKID::loadPlayerLeaderboard, .stringValue = std::string{kLevelLeaderboard}});
    send({.ID = SDKID::loadGoogleleaderboard, .stringValue = std::string{kLevelLeaderboard}});
}

void UseSampleLeaderboard() {
    GameDataManager& player = GameDataManager::Instance();
    player.isConnectedToGoogle = true;
    // Without the asset the earlier rows stay as they were. The player's own row is filled in
    // either way.
    if (const auto* sample = Load<TextAsset>("Config/TestLeaderboardData")) {
        player.RankDataList = SdkJson::ReadRankRows(sample->text);
    }
    player.PlayerRankData = {.userName = player.Username(),
                             .rank = "128",
                             .score = std::to_string(player.LevelProgress()),
                             .playerId = "sample-player"};
}

}  // namespace

void UIRank::FindComponents() {
    TransGoogleConnect = FindGameObject("GoogleConnect");
    btnConnect = DelegateButton("GoogleConnect/Button", &UIRank::OnConnectClick);
}

void UIRank::OnStart() {
    BaseUIPanel::OnStart();
    const GameDataManager& player = GameDataManager::Instance();
    // With ranks disabled the button stays in view but takes no clicks, and the "coming soon"
    // image is shown.
    btnConnect->SetInteractable(!player.disableRank);
    TransGoogleConnect->Find("ImageComingSoon")->SetActive(player.disableRank);
    if (!player.isConnectedToGoogle) return;
    RequestLeaderboard();
    // Draws what is already stored without waiting for the host. If there is no list yet, the
    // connect view stays up.
    RefreshRank();
}

void UIRank::OnConnectClick() {
    // A developer run goes on to the host request below as well, after the sample is drawn.
    if (IsDeveloperRun()) {
        UseSampleLeaderboard();
        RefreshRank();
    }
    // The button gives way to the loading image. Both are children of the connect view, so they
    // vanish together once `RefreshRank` has a list.
    btnConnect->Object().SetActive(false);
    TransGoogleConnect->Find("ImageLoading")->SetActive(true);
    RequestLeaderboard();
}

void UIRank::RefreshRank() {
    const GameDataManager& player = GameDataManager::Instance();
    // A list that is present but empty still replaces the connect view.
    if (player.RankDataList) {
        TransGoogleConnect->SetActive(false);
        FindGameObject("Scroll View")->SetActive(true);
        const Ref<SceneObject> list = FindGameObject("Scroll View/Viewport/Content");
        // Earlier rows go first, or each refresh would add the whole list again below them.
        for (const Ref<SceneObject>& row : list->Children()) DestroyImmediate(row);
        for (const RankItemData& entry : *player.RankDataList) {
            const Ref<SceneObject> row = Instantiate(Configure::UIRankItem, list);
            // The check is made by the row's own component, so the row must exist before its data
            // can be refused. A refused one is removed at once.
            if (!row->Get<UIRankItem>()->SetData(entry)) DestroyImmediate(row);
        }
    }
    // The player's row does not depend on the list. Data that cannot be read hides it, and good
    // data in a later refresh shows it again.
    if (player.PlayerRankData) {
        UIRankItem& playerRankItem = *FindGameObject<UIRankItem>("PlayerRankData");
        playerRankItem.Object().SetActive(playerRankItem.SetData(*player.PlayerRankData));
    }
}

}  // namespace Korvane::Vardelle
