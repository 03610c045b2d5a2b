#pragma once

#include "shell/prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

class Board;

/// The top bar: the level's number, the moves or seconds left, the score and the coins won in this level.
class UITop final : public Component {
public:
    void UpdateTime(int seconds);
    /// Shows the board's moves or seconds.
    void RefreshView();
    /// Counts the shown score up to `score`.
    void SetScore(int score);

    /// Fades the coin counter in.
    void ShowCoin() { showCoin = true; }
    /// One more coin, unless the level is won and its coins are paid out already.
    void CollectCoin();
    int CoinCount() const { return cointCount; }
    /// Where flying coins land.
    Vec3 GetCoinUIPosition() const { return coinUITransform->Position(); }

    // Set by the scene.
    Ref<Board> board;
    Ref<Text> textLevel, textMoves, textCoin;
    Ref<SceneObject> coinUITransform;
    Ref<CanvasGroup> coinCanvasGroup;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnPause();

    Ref<SceneObject> goMove, goTime;
    Ref<Text> textTime, textScore;
    /// Every win pays this much before its bonus time.
    int cointCount = 20;
    int mScore = 0;
    bool showCoin = false;
};

}  // namespace Korvane::Vardelle
