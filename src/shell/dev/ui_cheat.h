#pragma once

#include "shell/prelude.h"

namespace engine {
class Text;
}

namespace Korvane::Vardelle {

/// The developers' overlay of a level: the frame rate, and a button that wins at once. It shows only when
/// the flag `UseCheatUI` is on. Its controls for placing the host's native advert stay hidden.
class UICheat final : public Component {
public:
    /// For the level scene to place.
    static constexpr std::string_view kTemplatePath = "Prefabs/UI/CanvasCheat";

    Ref<Text> fpsText;
    Ref<Text> textAFPS;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void OnPassGame();
    void OnShowNative();
};

}  // namespace Korvane::Vardelle
