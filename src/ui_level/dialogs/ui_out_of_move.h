#pragma once

#include "shell/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

class Board;

/// The offer to go on for coins when a level is lost. Declining it fails the level.
///
/// There is one offer at a time, and the first answer to it counts. A timed level's clock stands from the
/// call for the offer until play goes on.
class UIOutOfMove final : public Component {
public:
    enum class Cause { Moves, Monster, Timebomb, Time };

    /// For every cause but the clock. The first call reports the level as failed, whatever comes of it.
    void Show(Cause why = Cause::Moves);
    /// The clock has run out.
    void ShowNoMoreTime();

    // Set by the scene.
    Ref<Board> board;
    Ref<Text> textPirce;

private:
    void OnCreate() override;
    void OnStart() override;
    void RefreshView();
    void OpenAfter(float seconds, Cause why);
    void Show2();
    void OnButtonBuyClick();
    void OnClose();
    void GoOn();

    Ref<SceneObject> contentGo;
    Ref<Text> textCoinCount;
    /// The offers that this level has seen.
    int outOfMoveTime = 0;
    int price = 0;
    Cause cause = Cause::Moves;
    /// From the call for an offer until a purchase.
    bool lost = false;
    bool answered = false;
};

}  // namespace Korvane::Vardelle
