/*
 * Fills the pre-level panel from the level that the loader holds, and turns the player's choices
 * into entries of `tempData.magicSelectList`. `FindComponents` wires the buttons and empties
 * `tempData`, after which `Show` draws the targets and the locks, and slot clicks add or remove
 * picks. Both ways to play pass `MayStart` and end in `StartLevel`, which keeps the picks for the
 * level, while `OnClose` throws them away. Both of these exits set `leaving`, and from then on
 * clicks and closing have no effect.
 */
#include "ui_level/pre_level/ui_level_info.h"

#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "fx/skeletons/spine_manager.h"
#include "host/android_sdk_manager.h"
#include "host/wexley_event_manager.h"
#include "level/loader/level_loader.h"
#include "shell/config/configure.h"
#include "shell/panels/ui_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/scenes/loading_manager.h"
#include "shell/widgets/ex_panel.h"
#include "ui_level/pre_level/ui_buy_game_before_item.h"
#include "ui_level/wares.h"
#include "ui_level/widget_helpers.h"
#include "ui_meta/map/progress.h"

namespace Korvane::Vardelle {
namespace {

constexpr std::array kSlotNames{"ItemColRow", "ItemBomb", "ItemSame"};
/// Up to this level only the slots that the level names are open.
constexpr int kLastLevelWithLocks = 34;
// How long the object outlives `OnClose`, which leaves `ExPanel::Hide` time to play.
constexpr float kCloseSeconds = 0.5f;
constexpr TargetIconSizes kIconSizes{.firefly = Vec2{128, 128}, .bear = Vec2{45, 72}};

// A reference into `tempData`, so resetting `tempData` empties the picks as well. They stand in
// the order of picking.
std::vector<int>& Picks() {
    return GameDataManager::Instance().tempData.magicSelectList;
}

/// The item that a video brings: 70 % line breakers, 20 % bombs and 10 % rainbows.
int DrawVideoItem() {
    const int draw = PlayRandom().Range(0, 100);
    // A draw of 69 gives 0, 70 and 89 give 1, and 90 gives 2.
    if (draw < 70) return 0;
    return draw < 90 ? 1 : 2;
}

}  // namespace

void UILevelInfo::FindComponents() {
    textLevelNum = FindGameObject<Text>("Text");
    // Decides the layout once: with a video there are `ButtonPlay` and `ButtonAD`, without one
    // only `ButtonPlayNoAD`.
    const bool noAD = !AndroidSDKManager::Instance().HasVideo();
    DelegateButton("ButtonPlay", &UILevelInfo::OnPlay)->Object().SetActive(!noAD);
    btnWatchVideo = DelegateButton("ButtonAD", &UILevelInfo::OnBtnWatchVideoClick);
    btnWatchVideo->Object().SetActive(!noAD);
    DelegateButton("ButtonPlayNoAD", &UILevelInfo::OnPlay)->Object().SetActive(noAD);
    for (int index = 0; index < std::ssize(slots); ++index) {
        const std::string path = std::string{"SpecialItemContainer/"} + kSlotNames[index];
        slots[index] = DelegateButton(path, [this, index] { OnItemClick(index); });
    }
    // Picks left from an earlier level must be gone before `RefreshView` marks the slots, and
    // `RefreshView` needs the slots that the loop has just filled.
    GameDataManager::Instance().tempData = {};
    RefreshView();
}

void UILevelInfo::Show() {
    const LevelData& loaded = LevelLoader::Instance().Current();
    level = loaded.level;
    Object().SetActive(true);
    ShowNumber(*textLevelNum, level);

    const Ref<SceneObject> targetItemContainer = FindGameObject("TargetContainer");
    // Rows from an earlier call or from the template would otherwise stand beside the new ones.
    for (const Ref<SceneObject>& row : targetItemContainer->Children()) Destroy(row);
    for (const GameTarget& target : loaded.gameTargetData) {
        ShowTarget(*Instantiate("TargetItem", targetItemTemplate, targetItemContainer), "Image", target,
                   kIconSizes);
    }

    for (int index = 0; index < std::ssize(slots); ++index) {
        // At level 34 with a list of {1} only the bomb slot opens. At level 35 all three do,
        // whatever the list says.
        const bool open = level > kLastLevelWithLocks || Holds(loaded.magicSelectList, index);
        const SceneObject& slot = slots[index]->Object();
        slots[index]->SetInteractable(open);
        slot.Find("ImageLock")->SetActive(!open);
        slot.Find("ImageItem")->SetActive(open);
        slot.Find("ImageNumber")->SetActive(open);
    }
    Object().Get<ExPanel>()->Show();
}

// A picked slot shows the tick in place of its count. An unpicked one shows the count, and at a
// stock of 0 the plus as well. Picking does not lower the stock here.
void UILevelInfo::RefreshView() {
    for (int index = 0; index < std::ssize(slots); ++index) {
        const int stock = BeforeItemWare(index).Stock();
        const bool picked = Holds(Picks(), index);
        const SceneObject& slot = slots[index]->Object();
        Text& count = *slot.Find<Text>("ImageNumber/Text");
        ShowNumber(count, stock);
        count.Object().SetActive(!picked);
        slot.Find("ImageNumber/ImageGou")->SetActive(picked);
        slot.Find("ImageNumber/Image_Plus")->SetActive(!picked && stock <= 0);
    }
}

void UILevelInfo::OnItemClick(int index) {
    if (leaving) return;
    // Without stock the click only leads to the shop popup. Nothing is picked on this path.
    if (BeforeItemWare(index).Stock() <= 0) {
        UIManager::Instance().ShowAndGetPanel<UIBuyGameBeforeItem>(UIType::BuyBeforeItem)->Show(index);
        return;
    }
    // `std::erase` returns how many it removed, so 0 means that the item was not picked yet. From
    // {0, 2}, a click on 2 leaves {0}, and a click on 1 gives {0, 2, 1}.
    if (std::erase(Picks(), index) == 0) Picks().push_back(index);
    RefreshView();
}

void UILevelInfo::OnPlay() {
    if (MayStart()) StartLevel();
}

void UILevelInfo::OnBtnWatchVideoClick() {
    if (!MayStart()) return;
    AndroidSDKManager& bridge = AndroidSDKManager::Instance();
    if (bridge.HasVideo()) bridge.ShowVideo(false, btnWatchVideo);
    // The gift has to be the last entry, because `lastPickIsGift` tells it from the others by its
    // place: a pick of 0 and a draw of 1 leave {0, 1}. `StartLevel` then blocks further clicks, so
    // nothing can be added behind it.
    Picks().push_back(DrawVideoItem());
    GameDataManager::Instance().tempData.lastPickIsGift = true;
    StartLevel();
}

/// Offers lives to a player who has none.
bool UILevelInfo::MayStart() {
    // Tested before the lives, so that a late press cannot open the life popup over a panel that
    // is leaving.
    if (leaving) return false;
    if (Progress::HasLifeToPlay()) return true;
    UIManager::Instance().ShowPanel(UIType::BuyLife);
    return false;
}

void UILevelInfo::StartLevel() {
    // Set first, so that a second press cannot start the level twice and `OnClose` cannot wipe the
    // picks that the level is to read.
    leaving = true;
    WexleyEventManager::Instance().WexleyStartLevel(level);
    AndroidSDKManager::Instance().AnalyticsLevelStart(level);
    GameDataManager::Instance().lastPlayedLevelNumber = level;
    GameDataManager::Instance().LastedPlayedLevel = level;
    SpineManager::Instance().RecircleAllUsingSpineObject();
    LoadingManager::Instance().LoadScene(Configure::LevelPlay, [] {});
}

void UILevelInfo::OnClose() {
    // Sets the flag and tests its old value in one step: a second close, or one after
    // `StartLevel`, ends here.
    if (std::exchange(leaving, true)) return;
    GameDataManager::Instance().tempData = {};
    // The manager lets go of the panel at once, though the object stays for another half second.
    UIManager::Instance().ReleasePanel(*this);
    Object().Get<CanvasGroup>()->takesPointer = false;
    Object().Get<ExPanel>()->Hide();
    Destroy(Object(), kCloseSeconds);
    if (CurrentSceneName() == Configure::LevelPlay) {
        LoadingManager::Instance().LoadScene(Configure::LevelSelect, [] {});
    }
}

}  // namespace Korvane::Vardelle
