#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Runs the map scene: it opens the home page, keeps the books of the day, follows up a win and lets the
/// teammates act.
class LevelSelectSceneController final : public Component {
public:
    /// Opens the daily reward and counts its day, if it is due. It never is before a level has been entered
    /// in this run.
    bool DailyReward();

    /// Offers the level that was loaded last once more.
    void ReplayLevel();
    /// Offers the level after that one, as far as it is open.
    void LoadNextLevel();
    /// After a win: opens the chapter of the level that was played and offers the next level.
    void AutoJumpScene();

    /// How the player came back from a level. Set them between the scene's creation and its start.
    bool win = false;
    bool onReplay = false;

private:
    void OnStart() override;
    void Update() override;
    void OnWin();
};

}  // namespace Korvane::Vardelle
