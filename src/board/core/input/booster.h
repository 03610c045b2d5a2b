#pragma once

#include <vector>

#include "board/core/booster_type.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

class Board;
class UIBoosterItem;
class UIBuyProps;

/// The booster bar: holds which booster is selected. Its buttons select one, the board's input applies it
/// to a cell, and only then is one taken from the stock.
class Booster final : public Component {
public:
    /// Selects the button's booster, or deselects it; with none in stock, offers to buy some.
    void OnBoosterClick(UIBoosterItem& button);
    /// The selected booster was applied.
    void BoostUsed() { DeselectAllBooster(); }
    void DeselectAllBooster();
    void RefreshView();

    /// Toggles for plain buttons, which show the selection by an effect. A running swap holds them.
    void OnSingleBoosterClick() { Toggle(BoosterType::SingleDestroy); }
    void OnBombBoosterClick() { Toggle(BoosterType::BombDestroy); }
    void OnSameBoosterClick() { Toggle(BoosterType::SameDestroy); }
    /// Selecting `None` also stops the effect of the previous selection.
    void SetBoosterType(BoosterType type);

    BoosterType boosterType = BoosterType::None;
    /// A tutorial waits for a booster to be pressed.
    bool inHelp = false;

    // Set by the scene. The effects are optional.
    Ref<Board> board;
    std::vector<Ref<UIBoosterItem>> boosterItems;
    Ref<UIBuyProps> buyPropsUI;
    Ref<SceneObject> fxHammer;
    Ref<SceneObject> fxBomb;
    Ref<SceneObject> fxSame;

private:
    void OnStart() override;

    void Toggle(BoosterType type);
    void AdvanceTutorial();
    Ref<SceneObject> EffectOf(BoosterType type) const;

    Ref<UIBoosterItem> currentOpenBooster;
};

}  // namespace Korvane::Vardelle
