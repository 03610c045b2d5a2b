#pragma once

#include "board/core/booster_type.h"
#include "shell/prelude.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Korvane::Vardelle {

/// The popup that sells a booster in threes. It stays open after a purchase.
class UIBuyProps final : public Component {
public:
    void Show(BoosterType type);

    // Set by the scene.
    Ref<Image> imageBooster;
    const Sprite* spriteSingleBooster = nullptr;
    const Sprite* spriteBombBooster = nullptr;
    const Sprite* spriteSameBooster = nullptr;
    Ref<Text> textMagicPrice;

private:
    void OnCreate() override;
    void OnStart() override;
    void RefreshView();
    void OnBuy();
    void OnFree();
    void OnClose();

    Ref<SceneObject> contentGo;
    Ref<Button> btnFree;
    BoosterType currentBoosterType = BoosterType::None;
    bool closing = false;
};

}  // namespace Korvane::Vardelle
