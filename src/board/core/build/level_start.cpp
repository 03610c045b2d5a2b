// From a loaded level to a board that takes moves.

#include <algorithm>

#include "board/board.h"
#include "board/core/build/board_builder.h"
#include "board/core/flow/game_flow_controller.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "fx/audio/audio_manager.h"
#include "fx/skeletons/sprite_spine_manager.h"
#include "level/model/level_data.h"
#include "pieces/tuning/eliminate_manager.h"
#include "shell/player/game_data_manager.h"
#include "shell/resources/res_mgr.h"
#include "ui_level/bars/ui_popup_target.h"
#include "ui_level/bars/ui_target.h"
#include "ui_level/tutorial/ui_newbie_help.h"
#include "ui_level/wares.h"
#include "ui_meta/chapters/big_level.h"
#include "ui_meta/tasks/item_destroy_data.h"

namespace Korvane::Vardelle {
namespace {

constexpr std::array kLevelTracks{1, 3};
constexpr float kStartDelay = 1.5f;
// Longer than the start delay plus the pause after pre-level items (1.5 + 0.2 seconds), so the
// tutorial is due after play has begun.
constexpr float kTutorialDelay = 2.6f;
constexpr float kPauseAfterPreLevelItems = 0.2f;

void ShowBackground(const Board& board) {
    const int last = static_cast<int>(board.texturesBG.size()) - 1;
    // Levels count from 1, hence the subtraction: the last level of a chapter still gets that
    // chapter's picture. Chapters beyond the last picture reuse it, so the list needs at least
    // one.
    const int chapter = (board.Level().level - 1) / BigLevel::LevelCountsInBig;
    board.rawImgBG->sprite = board.texturesBG.at(std::clamp(chapter, 0, last));
}

// The order matters. Cells and tiles carry the rest, bears look for jelly, oil depends on the kind
// of piece in the cell, and cake and bomb blocks are linked through pieces that must already be
// there.
void GenerateBoard(Board& board) {
    using namespace BoardBuilder;
    GenerateNodeLayer(board);
    GenerateTileLayer(board);
    GenerateTileBoard(board);
    GenerateBar(board);
    GenerateJellyLayer(board);
    GenerateFootclothLayer(board);
    GenerateRoadLayer(board);
    GenerateBearLayer(board);
    GenerateItemLayer(board);
    GenerateOilLayer(board);
    GenerateLockLayer(board);
    InitCakeBlock(board);
    GenerateCoveringLayer(board);
    InitFiveLayerBombBlock(board);
    GenerateMapExitSprite(board);
}

void InitProperties(Board& board) {
    // Portals are attached to cells, so this can only follow `GenerateBoard`.
    BoardBuilder::InitFromToData(board);
    board.targetScore = board.Level().TargetScore;
    board.itemDestroyData = std::make_shared<ItemDestroyData>();
}

/// A tutorial shows only on the player's newest level, and only when its card exists.
bool HasTutorial(const LevelData& level) {
    // The cheap tests come first, so the card is loaded only for a level that could show it.
    if (!level.hasHelp || level.level != GameDataManager::Instance().LevelProgress()) return false;
    return ResMgr::GetInstance().LoadAssetSync(level.HelpCardPath(), AssetType::Any) != nullptr;
}

}  // namespace

// Builds the whole board in one go, then leaves the start of play to timed calls. The flow stays
// in `Readying` until `StartGameCoroutine` asks for `Idle`.
void Board::OnEnterReadying() {
    AudioManager::Instance().PlayBGMGame(LookRandom().Pick(kLevelTracks));
    ShowBackground(*this);

    timeMode = level->timeMode;
    SetMoveLeft(level->moves);
    SetTimeLeft(level->timeTotal);
    MagicChargeNeed = level->magicChargePoint;

    SpriteSpineManager::Instance().InitializePool();
    GenerateBoard(*this);
    InitProperties(*this);
    BoardBuilder::GenerateNoMatches(*this);
    BoardBuilder::GenerateMovableOil(*this);
    // After the build, because placing bears and oil may change the level's targets.
    targetUI->Init();
    eliminate = CreateObject("eliminate").Add<EliminateManager>();

    // The clock can tick while the flow is still `Readying`; `TimeModeTimer` allows for this by
    // holding back a failure until play has begun.
    if (timeMode) CallRepeating(1, 1, &Board::TimeModeTimer);
    inNewbieHelp = HasTutorial(*level);
    if (inNewbieHelp) CallAfter(kTutorialDelay, &Board::StartNewbieHelp);
    CallAfter(kStartDelay, &Board::StartGame);
    popupTargetUI->Show();
}

void Board::StartGame() {
    StartRoutine(StartGameCoroutine());
}

Routine Board::StartGameCoroutine() {
    const GamePlayTempData& picks = GameDataManager::Instance().tempData;
    const std::vector<int>& chosen = picks.magicSelectList;
    // Taken by reference because the gift test compares addresses. Only the last entry counts as
    // the gift, even if the same kind was picked earlier too.
    for (const int& kind : chosen) {
        const bool isGift = picks.lastPickIsGift && &kind == &chosen.back();
        // A rainbow changes one piece, any other kind two. A rainbow followed by a gift of another
        // kind makes three changes, the last two marked as gift.
        for (int count = kind == kPreLevelRainbow ? 1 : 2; count > 0; --count) {
            ChangeToBeforeItem(GetItemCanBeChangeToBefore(), kind, isGift);
        }
    }
    if (!chosen.empty()) co_await WaitSeconds{kPauseAfterPreLevelItems};
    // From here the board takes moves and its frame step runs.
    GameFlowController::FlowTransition(FlowState::Idle);
}

void Board::StartNewbieHelp() {
    newbieHelpShown = true;
    newbieHelpUI->Show();
}

}  // namespace Korvane::Vardelle
