#pragma once

#include <array>

#include "shell/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

class Board;
class GiftBox;
class UIPause;

/// The bottom bar: the score bar, the ring of the magic charge and the gift box's button. The board has
/// the stars that the score bar has reached, so they follow the score with a delay.
class UIBottom final : public Component {
public:
    /// The fill that the score bar grows to.
    void SetPercent(float percent) { progressBarShowPercent = percent; }
    /// A spark has reached the ring.
    void OnHit();
    void OnChargeFull();
    /// Lets the gift button open this box.
    void SetGiftbox(Ref<GiftBox> box);
    /// Pays the gift's coins and shows them.
    void ShowCoinTip();

    /// The part of a ring that is still to be shown. The board adds to it.
    float magicToolProgressFillAmountAdd = 0;

    // Set by the scene.
    Ref<Board> board;
    Ref<UIPause> pauseUI;
    Ref<Image> progressBarScore;
    /// Each star mark covers an empty star, which is its parent.
    std::array<Ref<Image>, 3> imageStars;
    /// The fill at which each star is reached.
    std::array<float, 3> starPercents{1, 1, 1};
    Ref<Image> imageMagicToolProgress;
    /// At the ring's centre; it turns while the ring fills.
    Ref<SceneObject> effectCenter;
    Ref<SceneObject> effectChargeHit, fxChargeFull, fxEnergeIdle;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void FillScoreBar();
    void FillChargeRing();
    void OnGiftbox();

    Ref<Button> btnGiftbox;
    Ref<Text> textTipCoin;
    Ref<Image> imageTipText;
    Ref<GiftBox> giftBox;
    float progressBarShowPercent = 0;
};

}  // namespace Korvane::Vardelle
