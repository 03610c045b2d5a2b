#pragma once

#include <array>

#include "engine/scene/scene.h"
#include "shell/prelude.h"

namespace engine {
class Button;
class Skeleton;
}  // namespace engine

namespace Korvane::Vardelle {

class Board;
class FloatCoin;

/// The panel of a won level: the stars one by one, a gift that opens on the level's coins, and fireworks.
/// Stars and coins are saved before it shows.
class UIWin final : public Component {
public:
    /// A star of the result with the effects of its landing, all hidden at first.
    struct StarSlot {
        Ref<SceneObject> star, fxCoinGlow, fxCoinStar;
    };

    void Show();
    /// The end of the show animation starts the stars.
    void OnFrameShowComplete();

    // Set by the scene.
    Ref<Board> board;
    std::array<StarSlot, 3> stars;
    Ref<Skeleton> goGiftbox;
    Ref<FloatCoin> floatCoin;
    Ref<SceneObject> fxSunShines;
    Builder fxFirework;
    /// Its children are the places at which fireworks go off.
    Ref<SceneObject> fireworkPositionsRoot;

private:
    void OnCreate() override;
    void OnStart() override;
    void PlayEffect();
    Routine Celebrate();
    Routine SetOffFireworks();
    void OnWatchVideo();
    void OnQuit();

    Ref<Button> btnQuit, btnQuitNoAD, btnWatchVideo;
    bool noAd = true;
};

}  // namespace Korvane::Vardelle
