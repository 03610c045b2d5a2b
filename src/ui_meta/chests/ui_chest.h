#pragma once

#include "shell/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

class GiftOpenPage;

/// A chest button of the home page. The blue one holds the next level gift; the red one fills with stars.
class UIChest final : public Component {
public:
    /// Redraws it from the player's record. The red chest shows `unsavedStars` on top of the record's.
    void Refresh(int unsavedStars = 0);
    /// Opens a full chest, and else tells what it takes.
    void OnClick();

    bool isBlueChest = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { Refresh(); }

    void ShowFull(bool full);
    void ShowTip() const;
    static void TakeLevelGift(GiftOpenPage& page);
    static void TakeStarChest(GiftOpenPage& page);

    Ref<SceneObject> TransUnComplete, TransComplete;
    Ref<Text> textChestTarget;
    Ref<Image> imageStarProgress;
    bool toBeClaimed = false;
};

}  // namespace Korvane::Vardelle
