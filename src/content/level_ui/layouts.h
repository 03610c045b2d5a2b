#pragma once

#include "content/kit/kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"

namespace engine {
class Catalog;
}  // namespace engine

namespace Korvane::Vardelle {

class Board;
class Booster;

/// The canvases of a level, back to front. The bars are at `SortingOrders::UI_Top` and the tutorial's
/// darkening at `UI_NewbieHelp`.
namespace LevelOrder {
inline constexpr int kWords = 20;
/// Over the cells that the tutorial lifts.
inline constexpr int kHelpCard = 48;
inline constexpr int kDialogs = 50;
inline constexpr int kLevelInfo = 60;
/// The panel manager's panels that have no order of their own.
inline constexpr int kPanels = 65;
}  // namespace LevelOrder

// The parts of the level scene. Each goes under a canvas and hands itself to the board.
void AddTopBar(SceneObject& canvas, Board& board);
void AddBottomBar(SceneObject& canvas, Board& board);
void AddWords(SceneObject& canvas, Board& board);
void AddStartBanner(SceneObject& canvas, Board& board);
void AddTutorial(SceneObject& canvas, Board& board);
void AddBoosterOffer(SceneObject& canvas, Booster& boosters);
void AddPausePanel(SceneObject& canvas, Board& board);
void AddContinueOffer(SceneObject& canvas, Board& board);
void AddFailPanel(SceneObject& canvas, Board& board);
void AddWinPanel(SceneObject& canvas, Board& board);

// The templates.
void BuildTargetItem(SceneObject& root);
void BuildLevelInfo(SceneObject& root);
void BuildBeforeItemOffer(SceneObject& root);
void AddHelpCards(Catalog& catalog);

// What several of them share.
/// A large target, "Image" over "Text", for a row of them.
void BuildGoal(SceneObject& root);
/// "Level" and the number, a label called `name`, side by side under `parent`, centred `y` from `anchor`.
Text& AddLevelNumber(Kit::Host parent, std::string name, Vec2 anchor, float y, const Kit::Lettering& look);

}  // namespace Korvane::Vardelle
