#pragma once

#include "board/core/booster_type.h"
#include "board/core/flow/game_state.h"
#include "shell/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

class Booster;

/// One button of the booster bar, with its stock, or with a lock in the levels before it is introduced.
class UIBoosterItem final : public Component {
public:
    /// The first level in which the booster can be used.
    static int UnlockLevel(BoosterType type);

    void Select() { effect->SetActive(true); }
    void Deselect() { effect->SetActive(false); }
    /// Shows the stock, or a plus when there is none.
    void RefreshView();
    bool IsLocked() const;

    // Set by the scene.
    BoosterType boosterType = BoosterType::None;
    Ref<Booster> boosterScript;
    /// Shown while the booster is selected.
    Ref<SceneObject> effect;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnBoost();
    void OnBuy();
    void OnGameFlowTransition(FlowState flow);

    Ref<Button> btnBoost, btnBuy;
    Ref<Text> textAmount;
    Ref<SceneObject> imageItem, imageLock;
};

}  // namespace Korvane::Vardelle
