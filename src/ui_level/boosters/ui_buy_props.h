#pragma once

#include <map>

#include "board/core/booster_type.h"
#include "shell/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

/// The popup that sells a booster in threes. It stays open after a purchase.
class UIBuyProps final : public Component {
public:
    void Show(BoosterType type);

    // Set by the scene.
    /// The picture and the words for each booster.
    std::map<BoosterType, Ref<SceneObject>> pages;
    Ref<Text> textMagicPrice;

private:
    void OnCreate() override;
    void OnStart() override;
    void RefreshView();
    void OnBuy();
    void OnFree();
    void OnClose();

    Ref<SceneObject> contentGo, startPosTrans;
    Ref<Button> btnFree;
    Ref<Text> txtCoinCount;
    BoosterType currentBoosterType = BoosterType::None;
};

}  // namespace Korvane::Vardelle
