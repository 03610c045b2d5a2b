/*
 * Runs a panel where a player short of lives can pay coins for a refill, watch a video, or turn to
 * the team. RefreshView shows the hearts and the full or unfull view, then RefreshButtons picks
 * the buttons by life count and video supply and has StackButtons lay them out. Closing takes two
 * stages: OnClose only starts the hide animation, and OnFrameCloseComplete runs the base class's
 * close.
 */
#include "ui_meta/lives/ui_buy_life.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "host/android_sdk_manager.h"
#include "shell/config/configure.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/player/init_script.h"
#include "shell/player/single_save.h"
#include "shell/scenes/session_mananger.h"
#include "ui_meta/home/game_main_page.h"
#include "ui_meta/lives/ui_bar_life.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kButtonGap = 8;
constexpr float kBottomMargin = 34;

bool IsOnMap() {
    return CurrentSceneName() == Configure::LevelSelect;
}

void JumpToTeam() {
    GameMainPage::JumpTo(HomeTab::Team);
}

}  // namespace

void UIBuyLife::FindComponents() {
    buttonStore = DelegateButton("ButtonBuy", &UIBuyLife::OnBuyLife);
    btnBuyNoAD = DelegateButton("ButtonBuyNoAD", &UIBuyLife::OnBuyLife);
    btnAD = DelegateButton("ButtonAD", &UIBuyLife::OnBtnADClick);
    btnFullOK = DelegateButton("ButtonFullOK", &UIBuyLife::OnClose);
    btnAskLives = DelegateButton("ButtonAskLife", &UIBuyLife::OnAskLivesBtnClick);
}

void UIBuyLife::OnStart() {
    BaseUIPanel::OnStart();
    ShowInAnim();
    RefreshView();
}

void UIBuyLife::Update() {
    RunLifeTimer(*textMainContent);
}

void UIBuyLife::RefreshView() {
    const GameDataManager& player = GameDataManager::Instance();
    for (int life = 0; life < std::ssize(hearts); ++life) hearts[life]->SetActive(life < player.LifeAmount());

    transFull->SetActive(player.IsLifeMax());
    transUnfull->SetActive(!player.IsLifeMax());
    RefreshButtons();
}

// At full lives only btnFullOK stays. Below that, HasVideo decides between the pair buttonStore
// and btnAD and the lone btnBuyNoAD, so just one buy button shows at a time. Stacking comes last
// because it skips inactive buttons.
void UIBuyLife::RefreshButtons() {
    const bool full = GameDataManager::Instance().IsLifeMax();
    const bool video = AndroidSDKManager::Instance().HasVideo();
    btnFullOK->Object().SetActive(full);
    buttonStore->Object().SetActive(!full && video);
    btnAD->Object().SetActive(!full && video);
    btnBuyNoAD->Object().SetActive(!full && !video);
    btnAskLives->Object().SetActive(!full && InitScript::CanAskLives());
    StackButtons();
}

void UIBuyLife::StackButtons() {
    float depth = buttonsTop;
    for (const Ref<Button>& button : {btnFullOK, buttonStore, btnBuyNoAD, btnAD, btnAskLives}) {
        if (!button->Object().ActiveSelf()) continue;
        RectTransform& rect = RectTransform::Of(button->Object());
        // The position marks the button's middle, hence the half height. With buttonsTop at 100
        // and two shown buttons 60 high, they sit at -130 and -198, depth ends at 236, and Fit
        // gets a height of 270.
        rect.SetAnchoredPosition({0, -depth - rect.Size().y / 2});
        depth += rect.Size().y + kButtonGap;
    }
    Object().Find<RectTransform>("Content")->Fit({0, depth + kBottomMargin}, false, true);
}

void UIBuyLife::OnBuyLife() {
    GameDataManager& player = GameDataManager::Instance();
    // Checked again at the tap, so that a player whose lives have filled up meanwhile pays
    // nothing.
    if (player.IsLifeMax()) return OnClose();

    if (player.CoinCount() >= kRefillPrice) {
        // Lives until the end of this block, so the coins taken and the lives given both fall
        // within its scope.
        const SingleSave priceAndLives;
        InitScript::AddPayTimesForFullLifes();
        player.AddCoins(-kRefillPrice);
        player.LifeFull();
        OnClose();
    } else if (IsOnMap()) {
        OnClose();
        GameMainPage::JumpTo(HomeTab::Shop);
    } else {
        UIManager::Instance().ShowPanel(UIType::Store);
    }
}

void UIBuyLife::OnBtnADClick() {
    AndroidSDKManager& bridge = AndroidSDKManager::Instance();
    if (!bridge.HasVideo()) return;
    bridge.Use(Configure::USE_VIDEO_MAIN);
    bridge.ShowVideo(false, btnAD);
    btnAD->SetInteractable(false);
    GameDataManager::Instance().LifeUp();
    OnClose();
}

void UIBuyLife::OnAskLivesBtnClick() {
    OnClose();
    if (IsOnMap()) return JumpToTeam();
    SessionMananger::QuitGame(JumpToTeam);
}

void UIBuyLife::OnClose() {
    // Keeps the buttons from taking another tap while the frame is still animating out.
    Object().Find<CanvasGroup>("Content")->takesPointer = false;
    HideInAnim();
}

}  // namespace Korvane::Vardelle
