// The scene of one level.

#include "board/board.h"
#include "board/core/flow/game_flow_controller.h"
#include "content/board/piece_clips.h"
#include "content/content.h"
#include "content/kit/kit.h"
#include "content/level_ui/level_interface.h"
#include "content/scenery/places.h"
#include "content/scenery/scenery.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "shell/config/configure.h"
#include "shell/dev/ui_cheat.h"
#include "shell/device/game_camera.h"

namespace Korvane::Vardelle {
namespace {

constexpr int kBackgroundOrder = -100;
/// Over all that lies on the board; effects are on a layer above it.
constexpr int kDimmingOrder = 20;
/// An emptied fishbowl is tossed out past the side of the widest board.
constexpr float kFishbowlExitX = 9;

/// A canvas that sorts among the board's sprites, not with the interface.
SceneObject& AddBoardCanvas(Scene& scene, std::string name, int order) {
    SceneObject& root = Kit::MakeCanvas(scene.Add(std::move(name)), order);
    Canvas& canvas = *root.Get<Canvas>();
    canvas.renderLayer = RenderLayer::Default;
    canvas.sortingLayer = SortingLayer::Default;
    return root;
}

void PlayScene(Scene& scene) {
    SceneObject& camera = scene.Add("Main Camera");
    camera.Add<Camera>();
    camera.Add<GameCamera>();

    scene.Add("GameFlowController").Add<GameFlowController>();
    Board& board = scene.Add("Board").Add<Board>();
    SetPieceClips(board);
    board.fishbowlTargetPos = scene.Add("FishbowlTarget");
    board.fishbowlTargetPos->SetPosition({kFishbowlExitX, 0, 0});

    SceneObject& background = AddBoardCanvas(scene, "CanvasBG", kBackgroundOrder);
    board.texturesBG = LevelBackdrops();
    board.rawImgBG = AddScenery(Kit::AddGroup(background, "BG"), board.texturesBG.front(), Mood::Calm);
    board.rawImgBG->takesPointer = false;

    board.canvasFX = AddBoardCanvas(scene, "CanvasFX", kDimmingOrder);
    Kit::AddGroup(*board.canvasFX, "Panel").Add<Image>().color = kClear;

    AddLevelInterface(scene, board);
    scene.Place(UICheat::kTemplatePath);
}

}  // namespace

void AddPlayScene(Catalog& catalog) {
    catalog.AddScene(Configure::LevelPlay, PlayScene);
}

}  // namespace Korvane::Vardelle
