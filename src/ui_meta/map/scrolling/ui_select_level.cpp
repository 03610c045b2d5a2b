/*
 * Runs the scrolling level screen: a long list of all levels, a field for typing a level number,
 * and a group view from which the return button steps back. OnCreate wires the buttons, and
 * OnStart fills the list, scrolls it to the player's row and subscribes to UI_Refresh for the coin
 * text. Taps on list cells are handled by the cells themselves, while a typed number enters its
 * level directly.
 */
#include "ui_meta/map/scrolling/ui_select_level.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "fx/audio/audio_manager.h"
#include "fx/skeletons/spine_manager.h"
#include "host/android_sdk_manager.h"
#include "shell/events/messenger.h"
#include "shell/panels/base_ui_panel.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/startup/game_driver.h"
#include "shell/widgets/wiring.h"
#include "ui_meta/map/free_coins_video.h"
#include "ui_meta/map/map_bars.h"
#include "ui_meta/map/progress.h"
#include "ui_meta/map/scrolling/level_group_view.h"
#include "ui_meta/map/scrolling/level_items.h"

namespace Korvane::Vardelle {
namespace {

/// The rows that the list shows above the player's own.
constexpr int kRowsAbove = 2;

}  // namespace

void UISelectLevel::OnCreate() {
    BindButton(this, "InputField/Button", &UISelectLevel::OnBtnGoClick);
    BindButton(this, "Top/ButtonReturn", &UISelectLevel::OnBtnReturn);
    BindButton(this, "Top/Coin/Button", UIBottomLevelSelect::OpenShop);
    // This button is optional, unlike the ones bound by path above.
    if (btnBuyLife) btnBuyLife->onClick.Add(this, [] { UIManager::Instance().ShowPanel(UIType::BuyLife); });

    const Ref<Button> btnFreeCoin = Object().Find<Button>("Top/ButtonFreeCoin");
    // Checked once, on creation. If the video is gone by the time of the tap, PlayFreeCoinsVideo
    // disables the button.
    btnFreeCoin->SetInteractable(AndroidSDKManager::Instance().HasVideo());
    btnFreeCoin->onClick.Add(this, [btnFreeCoin] {
        PlayFreeCoinsVideo(*btnFreeCoin, AndroidSDKManager::kUsualVideoCoins, CountVideo::No);
    });
}

void UISelectLevel::OnStart() {
    AudioManager::Instance().PlayBGMMenu();
    SetupLevelItems();
    Messenger::AddListener(MessageEvents::UI_Refresh, this, &UISelectLevel::RefreshView);
    RefreshView();
}

void UISelectLevel::SetupLevelItems() {
    SceneObject& gameLevelItemContainer = scrollRectLevelGroup->content->Object();
    for (int level = 1; level <= GameDataManager::totalLevelNum; ++level) {
        Instantiate("Level" + std::to_string(level), gameLevelItemPrefab, gameLevelItemContainer)
            ->Get<UILevelItem3>()
            ->Set(level);
    }

    // The new cells must be laid out before the scroll position is set, because that position is a
    // fraction of the content's final height.
    LayoutGroup::ArrangePending();
    constexpr int kScrolledRows = GameDataManager::totalLevelNum / kListColumns - kRowsAbove;
    const int row = (GameDataManager::Instance().LevelProgress() - 1) / kListColumns;
    // 1 is the top of the list. With 100 rows, kScrolledRows is 98, and a player in row 51 gets 1
    // - 49 / 98 = 0.5. In the first two rows the value would exceed 1, so it is clamped.
    const float position = Clamp01(1 - static_cast<float>(row - kRowsAbove) / kScrolledRows);
    scrollRectLevelGroup->SetVerticalNormalizedPosition(position);
    Log::Info("NormalizedPosition:{}", position);
}

void UISelectLevel::RefreshView() {
    ShowCoins(*Object().Find<Text>("Top/Coin/Text"));
}

void UISelectLevel::Update() {
    if (!Input().KeyPressed(Key::Back)) return;
    // The back key closes the pre-level panel if there is one, and does nothing otherwise.
    if (const auto offer = UIManager::Instance().GetPanelScript<BaseUIPanel>(UIType::LevelInfo, false)) {
        offer->OnClose();
    }
}

void UISelectLevel::OnBtnGoClick() {
    AudioManager::Instance().PlaySoundButtonClick();
    const std::optional<int> level = ParseInt(Object().Find<InputField>("InputField")->GetText());
    // Text that is not a number, or lies outside the range of levels, is ignored without a
    // message.
    if (level && *level >= 1 && *level <= GameDataManager::totalLevelNum) Progress::EnterLevelAtOnce(*level);
}

void UISelectLevel::OnBtnReturn() {
    // The first press leaves an open group; only a press with no group open leaves the screen.
    if (groupView->CloseGroup()) return;
    // Has to run before the scene changes, while the pictures that LevelGroupView got from
    // SpineManager still hang in this scene.
    SpineManager::Instance().RecircleAllUsingSpineObject();
    LoadScene(kSplashScene);
}

}  // namespace Korvane::Vardelle
